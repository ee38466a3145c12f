/*
 * Keeps three reward times, each starting at the minimum date until something sets it, and passes
 * them by name to a visitor.
 */
#pragma once
// When each of the speed-boost window's three rewards can be taken again.
#include "engine/base/DateTimeOffset.h"

namespace ZembraClicker
{

struct SpeedBoostRewardsSaveEntryDto
{
    Engine::DateTimeOffset Reward1NextAvailableTime = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset Reward2NextAvailableTime = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset Reward3NextAvailableTime = Engine::DateTimeOffset::MinValue();

    // Self may be const or not, so the same list serves visitors that read and visitors that
    // assign.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Reward1NextAvailableTime", self.Reward1NextAvailableTime);
        field("Reward2NextAvailableTime", self.Reward2NextAvailableTime);
        field("Reward3NextAvailableTime", self.Reward3NextAvailableTime);
    }
};

} // namespace ZembraClicker
