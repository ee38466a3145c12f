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
};

} // namespace ZembraClicker
