#pragma once
// The records of Balance.json: upgrade curves, player levels, offline-earnings brackets, random
// item generation, quests and the boost and price-growth factors.
#include "config/GameReward.h"
#include "config/LogicCriteria.h"
#include "foundation/BigInt.h"
#include "foundation/JsonEnumMember.h"
#include "foundation/QuestType.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ZembraClicker
{

// Entry i of an upgrade curve is the multiplier at upgrade level i (level 0 = no upgrade).
struct IncomeUpgradeConfigEntryDto
{
    float Multiplier = 0.0f;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Multiplier", self.Multiplier);
    }
};

struct ShopDiscountUpgradeConfigEntryDto
{
    float Multiplier = 0.0f;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Multiplier", self.Multiplier);
    }
};

struct SpeedUpgradeConfigEntryDto
{
    float Multiplier = 0.0f;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Multiplier", self.Multiplier);
    }
};

struct UserLevelsInfoEntryDto
{
    int Level = 0;
    // Experience from this level to the next; the last entry's value is also the experience cap.
    int Experience = 0;
    // Paid when this level is reached. Zero when the document gives none.
    BigInt MoneyReward;
    int HardCurrencyReward = 0;

    UserLevelsInfoEntryDto() = default;
    UserLevelsInfoEntryDto(const UserLevelsInfoEntryDto& other);
    UserLevelsInfoEntryDto& operator=(const UserLevelsInfoEntryDto& other);
    UserLevelsInfoEntryDto(UserLevelsInfoEntryDto&&) noexcept = default;
    UserLevelsInfoEntryDto& operator=(UserLevelsInfoEntryDto&&) noexcept = default;
    ~UserLevelsInfoEntryDto() = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Level", self.Level);
        field("Experience", self.Experience);
        field("MoneyReward", self.MoneyReward);
        field("HardCurrencyReward", self.HardCurrencyReward);
    }
};

struct OfflineRewardConfigEntryDto
{
    // The bracket applies to hours below this value.
    int HourUpperLimit = 0;
    // Share of the full hourly income paid for each hour in this bracket.
    float RewardMultiplier = 0.01f;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("HourUpperLimit", self.HourUpperLimit);
        field("RewardMultiplier", self.RewardMultiplier);
    }
};

struct RandomGameItemGenerationEntryDto
{
    int MaxGameItemLevelReached = 0;
    // Item levels separated by ",", for example "1,2,3".
    std::string LevelsToGenerate;
    // Integer weights in the same order, separated by ",".
    std::string Weights;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("MaxGameItemLevelReached", self.MaxGameItemLevelReached);
        field("LevelsToGenerate", self.LevelsToGenerate);
        field("Weights", self.Weights);
    }
};

struct QuestInfoEntryDto
{
    int Id = 0;
    // Localization term; the text takes the parameters CRITERIAVALUE and ADDITIONAL.
    std::string Text;
    ZembraClicker::QuestType QuestType = ZembraClicker::QuestType::Unknown;
    // Highest item level reached that unlocks the quest.
    int UnlockedAtLevel = 0;
    LogicCriteria CompleteCriteria;
    GameReward QuestReward;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Id", self.Id);
        field("Text", self.Text);
        field("QuestType", EnumMember(self.QuestType, &ParseQuestType, &QuestTypeName));
        field("UnlockedAtLevel", self.UnlockedAtLevel);
        field("CompleteCriteria", self.CompleteCriteria);
        field("QuestReward", self.QuestReward);
    }
};

struct BalanceConfigDto
{
    std::vector<IncomeUpgradeConfigEntryDto> IncomeUpgradeMultipliersByLevel;
    std::vector<ShopDiscountUpgradeConfigEntryDto> ShopDiscountUpgradeMultipliersByLevel;
    std::vector<SpeedUpgradeConfigEntryDto> SpeedUpgradeMultipliersByLevel;
    // Entry i is player level i; entry 0 is a placeholder for level 0.
    std::vector<UserLevelsInfoEntryDto> UserLevelsInfo;
    // Ascending by HourUpperLimit.
    std::vector<OfflineRewardConfigEntryDto> OfflineEarningsRewards;
    // One entry for each highest item level from 1 to the number of entries.
    std::vector<RandomGameItemGenerationEntryDto> RandomGameItemGenerationInfo;
    std::vector<QuestInfoEntryDto> QuestsInfo;
    float SpeedTimedBonusMultiplier = 2.0f;
    float IncomeTimedBonusMultiplier = 5.0f;
    float GameItemPricesMultiplierOnPurchase = 1.175f;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("IncomeUpgradeMultipliersByLevel", self.IncomeUpgradeMultipliersByLevel);
        field("ShopDiscountUpgradeMultipliersByLevel", self.ShopDiscountUpgradeMultipliersByLevel);
        field("SpeedUpgradeMultipliersByLevel", self.SpeedUpgradeMultipliersByLevel);
        field("UserLevelsInfo", self.UserLevelsInfo);
        field("OfflineEarningsRewards", self.OfflineEarningsRewards);
        field("RandomGameItemGenerationInfo", self.RandomGameItemGenerationInfo);
        field("QuestsInfo", self.QuestsInfo);
        field("SpeedTimedBonusMultiplier", self.SpeedTimedBonusMultiplier);
        field("IncomeTimedBonusMultiplier", self.IncomeTimedBonusMultiplier);
        field("GameItemPricesMultiplierOnPurchase", self.GameItemPricesMultiplierOnPurchase);
    }

    // Throws ConfigFormatError naming the member at fault.
    static BalanceConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

void to_json(nlohmann::json& node, const BalanceConfigDto& value);

} // namespace ZembraClicker
