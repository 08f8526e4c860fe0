#pragma once

#include <fmt/core.h>

namespace ember {

void SetLogEnabled(bool enabled);
void WriteLog(fmt::string_view format, fmt::format_args args);

/// Writes one line to standard error, unless the log is switched off.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(format, fmt::make_format_args(args...));
}

}  // namespace ember
