#pragma once
// The local wall clock, read only where the game asks for real time (the welcome-back income).
// Times are written in one general date-and-time form, "MM/dd/yyyy HH:mm:ss", and parsed back
// the same way; instants kept across runs are ISO 8601 with their UTC offset. Tests may fix the
// clock.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
// Fixes Now() (tests); std::nullopt returns to the real clock.
void SetFixedNow(std::optional<TimePoint> now);
// Steady milliseconds since the program started, for the load's log lines only (never game logic).
double MillisecondsSinceStart();
// Local time, to the second.
std::string FormatLocal(TimePoint time);
// Local time to the second as file names carry it: "2024-03-05_14-07-09".
std::string FileStamp(TimePoint time);
// The local time that FormatLocal wrote, or nullopt when the text is not of that form.
std::optional<TimePoint> ParseLocal(std::string_view text);

// An instant as ISO 8601 local time to the second with its UTC offset, "2026-12-28T01:15:03+01:00":
// the same text whatever the locale, and one instant whatever time zone reads it back.
std::string FormatInstant(TimePoint time);
// The instant such a text names ("Z" for UTC is taken too), or nullopt for any other text.
std::optional<TimePoint> ParseInstant(std::string_view text);

}  // namespace engine::Clock
