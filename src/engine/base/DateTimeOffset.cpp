/*
 * Converts between calendar fields, ISO 8601 text, Unix seconds and local 100-nanosecond ticks
 * with an offset. Dates pass through a day number counted from 0001-01-01, made and undone by two
 * integer routines. Calendar getters, Date and NextMidnight work on local ticks, while differences
 * and offset changes go through UTC ticks. ToOffset, AddSeconds and NextMidnight clamp at the ends
 * of the range; FromCivil checks nothing, so Parse validates every field before calling it.
 */
#include "engine/base/DateTimeOffset.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Engine
{
namespace
{
// Days since 0001-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm, shifted).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. 1970-01-01 is worked out in year 1969.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year, from 0; every five months from March span 153 days. January 1
    // gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 +
    // 135080 - 719468 = 0.
    const std::int64_t daysFromUnix = era * 146097 + std::int64_t(doe) - 719468;
    return daysFromUnix + 719162; // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil
{
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Inverse of DaysFromCivil; the two must keep the same March-based year and the same shifts.
Civil CivilFromDays(std::int64_t days)
{
    // The net shift of 306 days moves the origin back to 0000-03-01, the start of an era.
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Leap days are taken out before dividing by 365: doe 135080 gives (135080 - 92 + 3 - 0) / 365
    // = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February return to the next calendar year: mp 10 is month 1, so 1969 becomes
    // 1970.
    return {y + (m <= 2), m, d};
}

constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL; // 9999-12-31T23:59:59.9999999

// Reads exactly count digits. On failure pos and value are left part way, so the caller has to
// give up.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
            return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return true;
}
} // namespace

DateTimeOffset DateTimeOffset::MaxValue()
{
    return DateTimeOffset(MaxTicks, 0);
}

DateTimeOffset DateTimeOffset::UnixEpoch()
{
    return FromCivil(1970, 1, 1);
}

DateTimeOffset DateTimeOffset::FromUnixSeconds(double seconds, int offsetMinutes)
{
    return UnixEpoch().AddSeconds(seconds).ToOffset(offsetMinutes);
}

// The fields are local time at the given offset, which is stored and not added: 10:00 with 120
// minutes is 08:00 UTC. Month and day must already be valid.
DateTimeOffset DateTimeOffset::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                         int offsetMinutes)
{
    std::int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    std::int64_t ticks = days * TicksPerDay +
                         (std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + second) * TicksPerSecond;
    return DateTimeOffset(ticks, offsetMinutes);
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text)
{
    std::size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    // Each length check comes before the character is read, so text that ends early is refused
    // without reading past its end.
    if (!ReadDigits(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, day))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // A day past the month's end would silently become a date of the next month.
    static constexpr int DaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table allows 29 days in February, leaving just that day to the leap rule: 2000-02-29
    // passes, 1900-02-29 does not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > DaysInMonth[month - 1] || (month == 2 && day == 29 && !leap))
        return std::nullopt;
    std::int64_t fraction = 0;
    // The time is optional; a date alone means midnight.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' '))
    {
        ++pos;
        if (!ReadDigits(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':' ||
            !ReadDigits(text, pos, 2, minute))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':')
        {
            ++pos;
            if (!ReadDigits(text, pos, 2, second))
                return std::nullopt;
        }
        if (pos < text.size() && text[pos] == '.')
        {
            ++pos;
            int digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            {
                // Seven digits make one tick, so further digits are consumed but dropped, not
                // rounded.
                if (digits < 7)
                {
                    fraction = fraction * 10 + (text[pos] - '0');
                    ++digits;
                }
                ++pos;
            }
            if (digits == 0)
                return std::nullopt;
            // Scales short fractions to ticks: ".5" becomes 5000000.
            for (; digits < 7; ++digits)
                fraction *= 10;
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int offset = 0;
    if (pos < text.size())
    {
        char sign = text[pos++];
        if (sign == 'Z' || sign == 'z')
        {
            offset = 0;
        }
        else if (sign == '+' || sign == '-')
        {
            int oh, om = 0;
            if (!ReadDigits(text, pos, 2, oh))
                return std::nullopt;
            // The colon and the minutes are optional, so +02:00, +0200 and +02 all give 120.
            if (pos < text.size() && text[pos] == ':')
                ++pos;
            if (pos < text.size() && !ReadDigits(text, pos, 2, om))
                return std::nullopt;
            if (oh > 14 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * (sign == '-' ? -1 : 1);
        }
        else
        {
            return std::nullopt;
        }
    }
    // Leftover text, such as anything after a "Z", makes the whole value invalid.
    if (pos != text.size())
        return std::nullopt;
    DateTimeOffset value = FromCivil(year, month, day, hour, minute, second, offset);
    // FromCivil takes whole seconds, so the fraction is added to its ticks here.
    return DateTimeOffset(value._localTicks + fraction, offset);
}

std::string DateTimeOffset::ToString() const
{
    std::int64_t days = _localTicks / TicksPerDay;
    std::int64_t rest = _localTicks % TicksPerDay;
    Civil civil = CivilFromDays(days);
    std::int64_t secondsOfDay = rest / TicksPerSecond;
    std::int64_t fraction = rest % TicksPerSecond;
    char buffer[64];
    int n = std::snprintf(
        buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(civil.year),
        civil.month, civil.day, static_cast<long long>(secondsOfDay / 3600),
        static_cast<long long>(secondsOfDay / 60 % 60), static_cast<long long>(secondsOfDay % 60));
    std::string out(buffer, std::size_t(n));
    if (fraction != 0)
    {
        char frac[16];
        std::snprintf(frac, sizeof frac, ".%07lld", static_cast<long long>(fraction));
        std::string digits(frac);
        // The fraction is not zero, so this stops at a digit before reaching the point: .5000000
        // becomes .5.
        while (digits.back() == '0')
            digits.pop_back();
        out += digits;
    }
    // The sign is printed separately, so the split uses the magnitude: -330 becomes -05:30.
    int offset = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    out += buffer;
    return out;
}

double DateTimeOffset::ToUnixSeconds() const
{
    return double(UtcTicks() - UnixEpoch().UtcTicks()) / double(TicksPerSecond);
}

DateTimeOffset DateTimeOffset::ToOffset(int offsetMinutes) const
{
    // Goes through UTC, so the old offset drops out: 10:00+02:00 at offset -60 becomes 07:00.
    std::int64_t local = UtcTicks() + std::int64_t(offsetMinutes) * 60 * TicksPerSecond;
    if (local < 0)
        local = 0;
    if (local > MaxTicks)
        local = MaxTicks;
    return DateTimeOffset(local, offsetMinutes);
}

DateTimeOffset DateTimeOffset::AddSeconds(double seconds) const
{
    double delta = std::round(seconds * double(TicksPerSecond));
    double target = double(_localTicks) + delta;
    // Written as a negated test so that NaN also lands here and gives the minimum.
    if (!(target > 0.0))
        return DateTimeOffset(0, _offsetMinutes);
    // Has to precede the cast below: converting a double too large for a 64-bit integer is
    // undefined.
    if (target >= double(MaxTicks))
        return DateTimeOffset(MaxTicks, _offsetMinutes);
    // Adds in integers because target has lost precision: doubles near present-day tick counts are
    // 128 ticks apart.
    return DateTimeOffset(_localTicks + static_cast<std::int64_t>(delta), _offsetMinutes);
}

double DateTimeOffset::SecondsSince(const DateTimeOffset& other) const
{
    // Subtracting whole ticks first keeps small differences exact; converting each side to double
    // would round them.
    return double(UtcTicks() - other.UtcTicks()) / double(TicksPerSecond);
}

DateTimeOffset DateTimeOffset::Date() const
{
    return DateTimeOffset(_localTicks - _localTicks % TicksPerDay, _offsetMinutes);
}

DateTimeOffset DateTimeOffset::NextMidnight() const
{
    // On 9999-12-31 the next midnight is one tick past MaxTicks, hence the clamp.
    std::int64_t next = _localTicks - _localTicks % TicksPerDay + TicksPerDay;
    return DateTimeOffset(next > MaxTicks ? MaxTicks : next, _offsetMinutes);
}

int DateTimeOffset::Year() const
{
    return int(CivilFromDays(_localTicks / TicksPerDay).year);
}
int DateTimeOffset::Month() const
{
    return int(CivilFromDays(_localTicks / TicksPerDay).month);
}
int DateTimeOffset::Day() const
{
    return int(CivilFromDays(_localTicks / TicksPerDay).day);
}
int DateTimeOffset::Hour() const
{
    return int(_localTicks % TicksPerDay / TicksPerSecond / 3600);
}
int DateTimeOffset::Minute() const
{
    return int(_localTicks % TicksPerDay / TicksPerSecond / 60 % 60);
}
int DateTimeOffset::Second() const
{
    return int(_localTicks % TicksPerDay / TicksPerSecond % 60);
}
int DateTimeOffset::DayOfWeek() const
{
    // Day 719162, 1970-01-01, gives 719163 % 7 = 4, a Thursday.
    return int((_localTicks / TicksPerDay + 1) % 7);
} // 0001-01-01 was a Monday

} // namespace Engine
