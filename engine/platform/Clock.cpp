/*
 * Supplies the current time and turns time points into text and back. Wall time comes from one
 * replaceable source, while elapsed time uses a steady clock that a fixed time does not touch. The
 * formatters all break a time point down through the same local-time helper, which drops fractions
 * of a second, so a round trip through text is exact only to the second. Both parsers answer
 * nullopt instead of throwing.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine::Clock {

namespace {
// Empty means the real clock is in use. Being a function-local static, it is built on first call,
// so other statics may ask for the time while they start.
std::optional<TimePoint>& Fixed() {
    static std::optional<TimePoint> fixed;
    return fixed;
}
std::tm LocalTime(TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // The _r form fills the caller's own tm rather than a buffer shared by the whole process.
    localtime_r(&t, &local);
    return local;
}
// Read when the program's statics start, which is about when the process did.
const std::chrono::steady_clock::time_point PROGRAM_START = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROGRAM_START)
        .count();
}

TimePoint Now() {
    return Fixed() ? *Fixed() : std::chrono::system_clock::now();
}

void SetFixedNow(std::optional<TimePoint> now) {
    Fixed() = now;
}

std::string FormatLocal(TimePoint time) {
    const std::tm local = LocalTime(time);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Has no slash or colon, and runs from year to second with fixed widths, so names sort by local
// time. Two calls within one second give the same stamp; KeepCorrupt adds a counter for that case.
std::string FileStamp(TimePoint time) {
    const std::tm local = LocalTime(time);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d_%H-%M-%S", &local);
    return stamp;
}

std::optional<TimePoint> ParseLocal(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string s(text);
    // The final %c is there to catch trailing text: "03/05/2024 14:07:09" converts six fields, the
    // same with an "x" after it converts seven and is refused.
    if (std::sscanf(s.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second,
                    &tail) != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 ||
        year < 1900)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Negative asks mktime to work out whether daylight saving applied on that date; a fixed 0
    // would shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

std::string FormatInstant(TimePoint time) {
    const std::tm local = LocalTime(time);
    const int offset = static_cast<int>(local.tm_gmtoff / 60);  // minutes east of UTC, within a day
    // The sign is printed apart from the size, so the division works on a positive number: -210
    // minutes gives 210, then 3 and 30, written "-03:30".
    const int magnitude = (offset < 0 ? -offset : offset) % (24 * 60);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

std::optional<TimePoint> ParseInstant(std::string_view text) {
    // Fixed width: "yyyy-MM-ddTHH:mm:ss" then "Z" or "+HH:mm" / "-HH:mm".
    const auto digits = [&](size_t at, size_t count, int& out) {
        // The length is tested before any character is read, so a short text fails here instead of
        // being indexed past its end.
        if (at + count > text.size()) return false;
        out = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    const auto is = [&](size_t at, char c) { return at < text.size() && text[at] == c; };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offsetHours = 0, offsetMinutes = 0;
    if (!digits(0, 4, year) || !is(4, '-') || !digits(5, 2, month) || !is(7, '-') || !digits(8, 2, day) ||
        !is(10, 'T') || !digits(11, 2, hour) || !is(13, ':') || !digits(14, 2, minute) || !is(16, ':') ||
        !digits(17, 2, second))
        return std::nullopt;
    int sign = 0;
    // The exact sizes refuse anything after the zone. With "Z" both offset fields stay 0, so the
    // sign has no effect.
    if (text.size() == 20 && is(19, 'Z')) {
        sign = 1;
    } else if (text.size() == 25 && (is(19, '+') || is(19, '-')) && digits(20, 2, offsetHours) &&
               is(22, ':') && digits(23, 2, offsetMinutes)) {
        sign = is(19, '-') ? -1 : 1;
    } else {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused. Unlike ParseLocal, a
    // second of 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetHours > 18 || offsetMinutes > 59)
        return std::nullopt;
    // The text holds local time, so the offset is taken away to reach UTC: 01:15:03+01:00 becomes
    // 00:15:03, and 01:15:03-03:30 becomes 04:45:03.
    const sys_seconds instant = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) -
                                sign * (hours(offsetHours) + minutes(offsetMinutes));
    // The clock counts in units so fine that it spans only some centuries round 1970: an instant
    // beyond them (a year 9999) is not one it can hold, and converting it would overflow.
    constexpr auto LIMIT = duration_cast<seconds>(system_clock::duration::max()) - hours(24);
    if (instant.time_since_epoch() > LIMIT || instant.time_since_epoch() < -LIMIT) return std::nullopt;
    return time_point_cast<system_clock::duration>(instant);
}

}  // namespace engine::Clock
