/*
 * Plain records whose defaults describe a fresh game, handed member by member to whatever visitor
 * Fields is given. The outer record passes the window flags and the world list as single values,
 * so what lies inside them is described by their own Fields.
 */
#pragma once
// The part of the player's progress that all worlds share, with one entry per world inside.
#include "engine/base/DateTimeOffset.h"
#include "foundation/BigInt.h"
#include "save/PlayerInfoSaveEntryDtoV2.h"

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

    // Self can bind to a const or a mutable record, so one list can serve both writing and
    // reading. A flag missing from it never reaches the visitor.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("OpenedAchievementsWindow", self.OpenedAchievementsWindow);
        field("OpenedLuckySpinWindow", self.OpenedLuckySpinWindow);
        field("OpenedTimeWarpsWindow", self.OpenedTimeWarpsWindow);
        field("OpenedCrossPromoWindow", self.OpenedCrossPromoWindow);
        field("OpenedSkinsWindow", self.OpenedSkinsWindow);
        field("OpenedMapWindow", self.OpenedMapWindow);
        field("OpenedRoomWindow", self.OpenedRoomWindow);
    }

    // Takes in a newly added flag by itself, unlike Fields.
    bool operator==(const NotificationsStatus&) const = default;
};

struct GlobalPlayerInfoSaveEntryDto
{
    int HardCurrency = 0;
    // Held separately from each world's MoneyEarnedAllTime; nothing in this record keeps the two
    // in step.
    BigInt MoneyEarnedAllTimeGlobal;
    bool RateUsCompleted = false;
    // Local time.
    std::optional<Engine::DateTimeOffset> NextDailyBonusAvailableTime;
    // Starts at the earliest time, whereas the daily bonus starts with no time at all.
    Engine::DateTimeOffset NextFreeGoldAvailableTime = Engine::DateTimeOffset::MinValue();
    NotificationsStatus NotificationsStatuses;
    // Each entry names its world in its own GameEnvironment member; the vector itself does not
    // stop a world from appearing twice.
    std::vector<PlayerInfoSaveEntryDtoV2> PlayerInfoSaveEntrysList;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("HardCurrency", self.HardCurrency);
        field("MoneyEarnedAllTimeGlobal", self.MoneyEarnedAllTimeGlobal);
        field("RateUsCompleted", self.RateUsCompleted);
        field("NextDailyBonusAvailableTime", self.NextDailyBonusAvailableTime);
        field("NextFreeGoldAvailableTime", self.NextFreeGoldAvailableTime);
        field("NotificationsStatuses", self.NotificationsStatuses);
        field("PlayerInfoSaveEntrysList", self.PlayerInfoSaveEntrysList);
    }
};

} // namespace ZembraClicker
