/*
 * Formats log lines and writes them to standard error, or skips both while logging is off.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace ember {
namespace {
bool logEnabled = true;
}

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

void WriteLog(fmt::string_view format, fmt::format_args args) {
    if (logEnabled) fmt::print(stderr, "{}\n", fmt::vformat(format, args));
}

}  // namespace ember
