/*
 * Formats and throws fatal errors, and turns one that escapes the body of main into an exit
 * status; exceptions of other types pass through.
 */
#include "engine/base/fatal.h"

#include <cstdlib>

namespace ember {

void ThrowFatal(fmt::string_view format, fmt::format_args args) { throw FatalError(fmt::vformat(format, args)); }

int ExitStatusOf(const char* program, const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const FatalError& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace ember
