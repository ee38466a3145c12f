#pragma once
// A date-time with a UTC offset, in 100-nanosecond ticks since 0001-01-01T00:00:00 of its own
// local time. Comparisons are by the instant (UTC), so 10:00+02:00 equals 08:00+00:00. The text
// form is ISO 8601 with the offset kept: 2024-03-04T00:00:01+00:00, fractions as needed.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class DateTimeOffset
{
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    constexpr DateTimeOffset() = default;
    constexpr DateTimeOffset(std::int64_t localTicks, int offsetMinutes)
        : _localTicks(localTicks), _offsetMinutes(offsetMinutes)
    {
    }

    static DateTimeOffset MinValue() { return DateTimeOffset(0, 0); }
    static DateTimeOffset MaxValue();
    // Midnight of 1970-01-01 UTC.
    static DateTimeOffset UnixEpoch();
    static DateTimeOffset FromUnixSeconds(double seconds, int offsetMinutes = 0);
    static DateTimeOffset FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                    int second = 0, int offsetMinutes = 0);

    // Parses ISO 8601 with a "Z" or ±hh:mm offset; a missing offset reads as UTC.
    static std::optional<DateTimeOffset> Parse(std::string_view text);
    std::string ToString() const;

    std::int64_t LocalTicks() const { return _localTicks; }
    std::int64_t UtcTicks() const { return _localTicks - std::int64_t(_offsetMinutes) * 60 * TicksPerSecond; }
    int OffsetMinutes() const { return _offsetMinutes; }
    double ToUnixSeconds() const;

    // The same instant seen at another offset.
    DateTimeOffset ToOffset(int offsetMinutes) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(0); }

    // Saturates at the minimum and maximum values instead of overflowing.
    DateTimeOffset AddSeconds(double seconds) const;
    // Seconds from other to this (positive when this is later).
    double SecondsSince(const DateTimeOffset& other) const;

    // Midnight at the start of this date in its own offset, and the next one.
    DateTimeOffset Date() const;
    DateTimeOffset NextMidnight() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday … 6 = Saturday, of the local date.
    int DayOfWeek() const;

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const
    {
        return UtcTicks() <=> other.UtcTicks();
    }

private:
    std::int64_t _localTicks = 0;
    int _offsetMinutes = 0;
};

} // namespace Engine
