#pragma once
// The countdown formats of the reward timers: minutes and seconds for the short waits (free gold,
// the gem ladder), hours, minutes and seconds for the wheel's turns. Whole seconds, rounded down,
// two digits each; a wait that is over reads as zero.
#include <string>

namespace ZembraClicker
{

class CountdownText
{
public:
    // "mm:ss"; the minutes wrap at the hour, as the waits they show are shorter.
    static std::string MinutesSeconds(double seconds);
    // "hh:mm:ss" with the whole hours (a full day reads 24:00:00, never 00:00:00).
    static std::string HoursMinutesSeconds(double seconds);
};

} // namespace ZembraClicker
