#include "config/BalanceConfigDto.h"

#include "config/ConfigJsonReader.h"
#include "config/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// One member list per record, read and written alike.
constexpr auto MultiplierFields = [](auto& entry, auto&& field) { field("Multiplier", entry.Multiplier); };

constexpr auto UserLevelFields = [](auto& entry, auto&& field)
{
    field("Level", entry.Level);
    field("Experience", entry.Experience);
    field("MoneyReward", entry.MoneyReward);
    field("HardCurrencyReward", entry.HardCurrencyReward);
};

constexpr auto OfflineRewardFields = [](auto& entry, auto&& field)
{
    field("HourUpperLimit", entry.HourUpperLimit);
    field("RewardMultiplier", entry.RewardMultiplier);
};

constexpr auto RandomGenerationFields = [](auto& entry, auto&& field)
{
    field("MaxGameItemLevelReached", entry.MaxGameItemLevelReached);
    field("LevelsToGenerate", entry.LevelsToGenerate);
    field("Weights", entry.Weights);
};

constexpr auto QuestFields = [](auto& quest, auto&& field)
{
    field("Id", quest.Id);
    field("Text", quest.Text);
    field("QuestType", EnumMember(quest.QuestType, &ParseQuestType, &QuestTypeName));
    field("UnlockedAtLevel", quest.UnlockedAtLevel);
    field("CompleteCriteria", quest.CompleteCriteria);
    field("QuestReward", quest.QuestReward);
};

constexpr auto BalanceFields = [](auto& document, auto&& field)
{
    field("IncomeUpgradeMultipliersByLevel", document.IncomeUpgradeMultipliersByLevel);
    field("ShopDiscountUpgradeMultipliersByLevel", document.ShopDiscountUpgradeMultipliersByLevel);
    field("SpeedUpgradeMultipliersByLevel", document.SpeedUpgradeMultipliersByLevel);
    field("UserLevelsInfo", document.UserLevelsInfo);
    field("OfflineEarningsRewards", document.OfflineEarningsRewards);
    field("RandomGameItemGenerationInfo", document.RandomGameItemGenerationInfo);
    field("QuestsInfo", document.QuestsInfo);
    field("SpeedTimedBonusMultiplier", document.SpeedTimedBonusMultiplier);
    field("IncomeTimedBonusMultiplier", document.IncomeTimedBonusMultiplier);
    field("GameItemPricesMultiplierOnPurchase", document.GameItemPricesMultiplierOnPurchase);
};
} // namespace

IncomeUpgradeConfigEntryDto IncomeUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                  const std::string& path)
{
    return ConfigJsonReader::ReadFields<IncomeUpgradeConfigEntryDto>(node, path, MultiplierFields);
}

ShopDiscountUpgradeConfigEntryDto ShopDiscountUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                              const std::string& path)
{
    return ConfigJsonReader::ReadFields<ShopDiscountUpgradeConfigEntryDto>(node, path, MultiplierFields);
}

SpeedUpgradeConfigEntryDto SpeedUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                const std::string& path)
{
    return ConfigJsonReader::ReadFields<SpeedUpgradeConfigEntryDto>(node, path, MultiplierFields);
}

UserLevelsInfoEntryDto::UserLevelsInfoEntryDto(const UserLevelsInfoEntryDto& other)
    : Level(other.Level), Experience(other.Experience), MoneyReward(other.MoneyReward.Clone()),
      HardCurrencyReward(other.HardCurrencyReward)
{
}

UserLevelsInfoEntryDto& UserLevelsInfoEntryDto::operator=(const UserLevelsInfoEntryDto& other)
{
    if (this != &other)
        *this = UserLevelsInfoEntryDto(other);
    return *this;
}

UserLevelsInfoEntryDto UserLevelsInfoEntryDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<UserLevelsInfoEntryDto>(node, path, UserLevelFields);
}

OfflineRewardConfigEntryDto OfflineRewardConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                  const std::string& path)
{
    return ConfigJsonReader::ReadFields<OfflineRewardConfigEntryDto>(node, path, OfflineRewardFields);
}

RandomGameItemGenerationEntryDto RandomGameItemGenerationEntryDto::FromJson(const nlohmann::json& node,
                                                                            const std::string& path)
{
    return ConfigJsonReader::ReadFields<RandomGameItemGenerationEntryDto>(node, path, RandomGenerationFields);
}

QuestInfoEntryDto QuestInfoEntryDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<QuestInfoEntryDto>(node, path, QuestFields);
}

BalanceConfigDto BalanceConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<BalanceConfigDto>(node, path, BalanceFields);
}

void from_json(const nlohmann::json& node, BalanceConfigDto& value)
{
    value = BalanceConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const IncomeUpgradeConfigEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, MultiplierFields);
}

void to_json(nlohmann::json& node, const ShopDiscountUpgradeConfigEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, MultiplierFields);
}

void to_json(nlohmann::json& node, const SpeedUpgradeConfigEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, MultiplierFields);
}

void to_json(nlohmann::json& node, const UserLevelsInfoEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, UserLevelFields);
}

void to_json(nlohmann::json& node, const OfflineRewardConfigEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, OfflineRewardFields);
}

void to_json(nlohmann::json& node, const RandomGameItemGenerationEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, RandomGenerationFields);
}

void to_json(nlohmann::json& node, const QuestInfoEntryDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, QuestFields);
}

void to_json(nlohmann::json& node, const BalanceConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, BalanceFields);
}

} // namespace ZembraClicker
