/*
 * Converts between wall-clock seconds and text stamps. The zone's offset is added once, in Now,
 * and from there the value is handled as if it were UTC: formatting and parsing use gmtime_r and
 * timegm, which apply no zone. Parsing splits the text into six fields and then checks that they
 * name a real date.
 */
#include "engine/platform/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace ember {
namespace {

constexpr int kCalendarBaseYear = 1900;
constexpr int kLargestField = 9999;

/// Takes a number and the separator after it off the front of `text`.
bool TakeField(std::string_view& text, int& field, std::string_view separator) {
    // from_chars skips no blanks and takes no plus sign, but one digit is enough, so 3 and 03 read
    // alike.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
    if (error != std::errc{} || field < 0 || field > kLargestField) return false;
    text.remove_prefix(end - text.data());
    if (!text.starts_with(separator)) return false;
    text.remove_prefix(separator.size());
    return true;
}

}  // namespace

LocalTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: two hours ahead adds 7200.
    return now + local.tm_gmtoff;
}

std::string FormatTimeStamp(LocalTime time) {
    const std::time_t seconds = time;
    std::tm date{};
    gmtime_r(&seconds, &date);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.tm_mon + 1, date.tm_mday,
                       date.tm_year + kCalendarBaseYear, date.tm_hour, date.tm_min, date.tm_sec);
}

std::optional<LocalTime> ParseTimeStamp(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, '-', '/');
    std::ranges::replace(plain, '_', ':');

    std::string_view rest = plain;
    std::tm date{};
    // The empty separator after the seconds matches anything, so rest.empty() is what refuses
    // trailing text.
    const bool isWhole = TakeField(rest, date.tm_mon, "/") && TakeField(rest, date.tm_mday, "/") &&
                         TakeField(rest, date.tm_year, " ") && TakeField(rest, date.tm_hour, ":") &&
                         TakeField(rest, date.tm_min, ":") && TakeField(rest, date.tm_sec, "") && rest.empty();
    if (!isWhole) return std::nullopt;
    date.tm_mon -= 1;
    date.tm_year -= kCalendarBaseYear;

    // timegm rolls 30 February over into March, so a real date is one that it leaves as it was.
    const std::tm written = date;
    const LocalTime time = timegm(&date);
    // Seconds need no comparison of their own, since 60 or more carry into the minute or hour:
    // 10:59:60 becomes 11:00:00.
    const bool isReal = date.tm_mon == written.tm_mon && date.tm_mday == written.tm_mday &&
                        date.tm_hour == written.tm_hour && date.tm_min == written.tm_min;
    return isReal ? std::optional(time) : std::nullopt;
}

}  // namespace ember
