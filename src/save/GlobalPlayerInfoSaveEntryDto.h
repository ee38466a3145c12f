#pragma once
// The part of the player's progress that all worlds share, with one entry per world inside.
#include "foundation/BigInt.h"
#include "save/PlayerInfoSaveEntryDtoV2.h"
#include "engine/base/DateTimeOffset.h"

#include <optional>
#include <vector>

namespace ZembraClicker
{

// Which windows the player has opened at least once; unopened ones carry an attention badge.
struct NotificationsStatus
{
    bool OpenedAchievementsWindow = false;
    bool OpenedLuckySpinWindow = false;
    bool OpenedTimeWarpsWindow = false;
    bool OpenedCrossPromoWindow = false;
    bool OpenedSkinsWindow = false;
    bool OpenedMapWindow = false;
    bool OpenedRoomWindow = false;

    bool operator==(const NotificationsStatus&) const = default;
};

struct GlobalPlayerInfoSaveEntryDto
{
    int HardCurrency = 0;
    BigInt MoneyEarnedAllTimeGlobal;
    bool RateUsCompleted = false;
    // Local time.
    std::optional<Engine::DateTimeOffset> NextDailyBonusAvailableTime;
    Engine::DateTimeOffset NextFreeGoldAvailableTime = Engine::DateTimeOffset::MinValue();
    NotificationsStatus NotificationsStatuses;
    std::vector<PlayerInfoSaveEntryDtoV2> PlayerInfoSaveEntrysList;
};

} // namespace ZembraClicker
