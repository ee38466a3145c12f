#pragma once
// The records of Balance.json: upgrade curves, player levels, offline-earnings brackets, random
// item generation, quests and the boost and price-growth factors.
#include "foundation/BigInt.h"
#include "config/GameReward.h"
#include "config/LogicCriteria.h"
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
    static IncomeUpgradeConfigEntryDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct ShopDiscountUpgradeConfigEntryDto
{
    float Multiplier = 0.0f;
    static ShopDiscountUpgradeConfigEntryDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct SpeedUpgradeConfigEntryDto
{
    float Multiplier = 0.0f;
    static SpeedUpgradeConfigEntryDto FromJson(const nlohmann::json& node, const std::string& path);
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

    static UserLevelsInfoEntryDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct OfflineRewardConfigEntryDto
{
    // The bracket applies to hours below this value.
    int HourUpperLimit = 0;
    // Share of the full hourly income paid for each hour in this bracket.
    float RewardMultiplier = 0.01f;
    static OfflineRewardConfigEntryDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct RandomGameItemGenerationEntryDto
{
    int MaxGameItemLevelReached = 0;
    // Item levels separated by ",", for example "1,2,3".
    std::string LevelsToGenerate;
    // Integer weights in the same order, separated by ",".
    std::string Weights;
    static RandomGameItemGenerationEntryDto FromJson(const nlohmann::json& node, const std::string& path);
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
    static QuestInfoEntryDto FromJson(const nlohmann::json& node, const std::string& path);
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

    static BalanceConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

void from_json(const nlohmann::json& node, BalanceConfigDto& value);
void to_json(nlohmann::json& node, const BalanceConfigDto& value);
void to_json(nlohmann::json& node, const IncomeUpgradeConfigEntryDto& value);
void to_json(nlohmann::json& node, const ShopDiscountUpgradeConfigEntryDto& value);
void to_json(nlohmann::json& node, const SpeedUpgradeConfigEntryDto& value);
void to_json(nlohmann::json& node, const UserLevelsInfoEntryDto& value);
void to_json(nlohmann::json& node, const OfflineRewardConfigEntryDto& value);
void to_json(nlohmann::json& node, const RandomGameItemGenerationEntryDto& value);
void to_json(nlohmann::json& node, const QuestInfoEntryDto& value);

} // namespace ZembraClicker
