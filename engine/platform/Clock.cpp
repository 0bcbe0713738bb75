#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine::Clock {

namespace {
std::optional<TimePoint>& Fixed() {
    static std::optional<TimePoint> fixed;
    return fixed;
}
std::tm LocalTime(TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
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
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace engine::Clock
