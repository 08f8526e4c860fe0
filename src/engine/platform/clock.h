#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// What the device's wall clock reads, as seconds since it read midnight on 1 January 1970.
using LocalTime = std::int64_t;

inline constexpr LocalTime kSecondsPerHour = 3600;
inline constexpr LocalTime kSecondsPerDay = 24 * kSecondsPerHour;

/// The date and time of day. The game is handed one, so that a test can choose what day it is.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

/// The device's own clock.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
};

/// A clock that stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(LocalTime now) : now_(now) {}

    LocalTime Now() const override { return now_; }
    void Advance(LocalTime seconds) { now_ += seconds; }

private:
    LocalTime now_;
};

/// Writes `MM/dd/yyyy HH:mm:ss`, whatever the locale.
std::string FormatTimeStamp(LocalTime time);

/// Reads a time stamp, taking "-" for "/" and "_" for ":". Anything but a real date and time gives nothing.
std::optional<LocalTime> ParseTimeStamp(std::string_view text);

}  // namespace ember
