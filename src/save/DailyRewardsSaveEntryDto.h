#pragma once
// Where the player is in the seven-day reward calendar; shared by all worlds.
#include "engine/base/DateTimeOffset.h"

namespace ZembraClicker
{

struct DailyRewardsSaveEntryDto
{
    DailyRewardsSaveEntryDto() = default;
    // A new record is due at once: it holds the local time of its creation.
    explicit DailyRewardsSaveEntryDto(Engine::DateTimeOffset localNow)
        : NextDailyRewardAvailableTime(localNow)
    {
    }

    int CurrentDayOfRewards = 0;
    Engine::DateTimeOffset NextDailyRewardAvailableTime = Engine::DateTimeOffset::MinValue();

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("CurrentDayOfRewards", self.CurrentDayOfRewards);
        field("NextDailyRewardAvailableTime", self.NextDailyRewardAvailableTime);
    }
};

} // namespace ZembraClicker
