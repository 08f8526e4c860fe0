#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace ember {

/// A fault in the program or its shipped data. Each program's `main` prints it and fails.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFatal(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    ThrowFatal(format, fmt::make_format_args(args...));
}

}  // namespace ember
