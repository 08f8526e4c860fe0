#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>

namespace ember {

/// A fault in the program or its shipped data.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFatal(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    ThrowFatal(format, fmt::make_format_args(args...));
}

/// For `main`: runs `body`, and turns a `FatalError` into one line on standard error and a failing status.
int ExitStatusOf(const char* program, const std::function<void()>& body);

}  // namespace ember
