#pragma once
// One world's progress in the save document: balances, upgrades, timers, prices, quests and the
// board. The document holds one entry per world.
#include "engine/base/DateTimeOffset.h"
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"
#include "foundation/JsonEnumMember.h"
#include "save/RoomsSaveEntryDto.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace ZembraClicker
{

// The selected and owned skins of one world's platforms and background.
struct GameEnvironmentOptionsV2
{
    GameEnvironmentOptionsV2() = default;
    GameEnvironmentOptionsV2(int platformSkinId, std::set<int> platformSkinsBought, int backgroundSkinId,
                             std::set<int> backgroundSkinsBought)
        : PlatformSkinId(platformSkinId), PlatformSkinsBought(std::move(platformSkinsBought)),
          BackgroundSkinId(backgroundSkinId), BackgroundSkinsBought(std::move(backgroundSkinsBought))
    {
    }

    // Every world ships this skin for its platforms and its background.
    static constexpr int StartingSkinId = 1;

    // A world nobody has decorated: the starting skin selected and the only one owned.
    static GameEnvironmentOptionsV2 Starting()
    {
        return GameEnvironmentOptionsV2(StartingSkinId, {StartingSkinId}, StartingSkinId, {StartingSkinId});
    }

    int PlatformSkinId = 0;
    std::set<int> PlatformSkinsBought;
    int BackgroundSkinId = 0;
    std::set<int> BackgroundSkinsBought;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("PlatformSkinId", self.PlatformSkinId);
        field("PlatformSkinsBought", self.PlatformSkinsBought);
        field("BackgroundSkinId", self.BackgroundSkinId);
        field("BackgroundSkinsBought", self.BackgroundSkinsBought);
    }

    bool operator==(const GameEnvironmentOptionsV2&) const = default;
};

struct GameItemSaveEntryDto
{
    int Level = 0;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Level", self.Level);
    }

    bool operator==(const GameItemSaveEntryDto&) const = default;
};

struct ParkingPlatformSaveEntryDto
{
    // Nothing for an empty platform.
    std::optional<GameItemSaveEntryDto> ParkedItem;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("ParkedItem", self.ParkedItem);
    }

    bool operator==(const ParkingPlatformSaveEntryDto&) const = default;
};

// An item granted while the board was full, waiting for a free platform. Tier is the loot box
// tier's number.
struct GameItemSpawnQueueSaveEntryDto
{
    int Level = 0;
    int Tier = 0;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Level", self.Level);
        field("Tier", self.Tier);
    }

    bool operator==(const GameItemSpawnQueueSaveEntryDto&) const = default;
};

struct PlayerQuestInfo
{
    int QuestId = 0;
    int QuestProgress = 0;
    bool QuestRewardClaimed = false;
    std::optional<Engine::DateTimeOffset> NextQuestAvailableTime;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("QuestId", self.QuestId);
        field("QuestProgress", self.QuestProgress);
        field("QuestRewardClaimed", self.QuestRewardClaimed);
        field("NextQuestAvailableTime", self.NextQuestAvailableTime);
    }
};

struct PlayerInfoSaveEntryDtoV2
{
    ZembraClicker::GameEnvironment GameEnvironment = ZembraClicker::GameEnvironment::Dragons;
    int Level = 1;
    int Experience = 0;
    int MaxGameItemLevelReached = 0;
    // The highest player level whose rewards were paid, kept only while a level's rewards are owed;
    // nothing (every other document, older ones too) means every level up to Level was paid.
    std::optional<int> LevelRewardsPaidUpTo;
    BigInt Money;
    BigInt MoneyEarnedAllTime;
    // Written for analytics and tools; the game recomputes it on load.
    BigInt Income;
    int IncomeUpgradeLevel = 0;
    int ShopDiscountUpgradeLevel = 0;
    int SpeedUpgradeLevel = 0;
    Engine::DateTimeOffset IncomeTimedBonusFinishTime = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset SpeedTimedBonusFinishTime = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset TimeWhenGameItemForAdsAvailable = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset TimeWhenGameItemUpgradeAvailable = Engine::DateTimeOffset::MinValue();
    // Entry i is the price of item level i + 1.
    std::vector<BigInt> CurrentGameItemsPrices;
    std::vector<Engine::DateTimeOffset> SpinAttemptsAvailabilityTimes;
    Engine::DateTimeOffset FreeLuckySpinAvailabilityTime = Engine::DateTimeOffset::MinValue();
    std::vector<PlayerQuestInfo> QuestsProgress;
    std::optional<GameEnvironmentOptionsV2> GameEnvironmentOptions;
    // One entry per board platform, in board order.
    std::vector<ParkingPlatformSaveEntryDto> PlatformInfoDtos;
    // Oldest grant first.
    std::vector<GameItemSpawnQueueSaveEntryDto> GameItemsSpawnQueue;
    // This world's rooms; nothing until its room screen first loads (see RoomsSaveSlot).
    std::optional<ZembraClicker::RoomsSaveEntryDto> RoomsSaveEntryDto;
    Engine::DateTimeOffset SaveTime = Engine::DateTimeOffset::MinValue();

    // A world that does not exist would leave the player with no board at all.
    static bool IsStoredWorldNumber(int number)
    {
        return number >= 0 && number < static_cast<int>(AllGameEnvironments.size());
    }

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("GameEnvironment", EnumMember(self.GameEnvironment, &ParseGameEnvironment, &GameEnvironmentName,
                                            &IsStoredWorldNumber));
        field("Level", self.Level);
        field("Experience", self.Experience);
        field("MaxGameItemLevelReached", self.MaxGameItemLevelReached);
        field("LevelRewardsPaidUpTo", self.LevelRewardsPaidUpTo);
        field("Money", self.Money);
        field("MoneyEarnedAllTime", self.MoneyEarnedAllTime);
        field("Income", self.Income);
        field("IncomeUpgradeLevel", self.IncomeUpgradeLevel);
        field("ShopDiscountUpgradeLevel", self.ShopDiscountUpgradeLevel);
        field("SpeedUpgradeLevel", self.SpeedUpgradeLevel);
        field("IncomeTimedBonusFinishTime", self.IncomeTimedBonusFinishTime);
        field("SpeedTimedBonusFinishTime", self.SpeedTimedBonusFinishTime);
        field("TimeWhenGameItemForAdsAvailable", self.TimeWhenGameItemForAdsAvailable);
        field("TimeWhenGameItemUpgradeAvailable", self.TimeWhenGameItemUpgradeAvailable);
        field("CurrentGameItemsPrices", self.CurrentGameItemsPrices);
        field("SpinAttemptsAvailabilityTimes", self.SpinAttemptsAvailabilityTimes);
        field("FreeLuckySpinAvailabilityTime", self.FreeLuckySpinAvailabilityTime);
        field("QuestsProgress", self.QuestsProgress);
        field("GameEnvironmentOptions", self.GameEnvironmentOptions);
        field("PlatformInfoDtos", self.PlatformInfoDtos);
        field("GameItemsSpawnQueue", self.GameItemsSpawnQueue);
        field("RoomsSaveEntryDto", self.RoomsSaveEntryDto);
        field("SaveTime", self.SaveTime);
    }
};

} // namespace ZembraClicker
