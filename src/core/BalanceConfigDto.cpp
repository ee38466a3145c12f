/*
 * Moves the game's balance tables between JSON and typed records. Reading starts at
 * BalanceConfigDto::FromJson, which wraps the root node in a ConfigJsonReader and fills a
 * default-constructed document member by member; the entry types follow the same pattern in their
 * own FromJson. Writing runs through the to_json overloads, which nlohmann finds by
 * argument-dependent lookup, so the document's lists convert entry by entry. The key strings
 * appear once for each direction and must stay identical for a written document to read back.
 */
#include "core/BalanceConfigDto.h"

#include "core/ConfigJsonReader.h"
#include "core/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// One body serves the three upgrade tables because their entries share a single JSON member. Entry
// must be default-constructible and have a Multiplier the reader can fill; an entry type that
// gains a second member needs a FromJson body of its own.
template <typename Entry> Entry ReadMultiplierEntry(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    Entry entry;
    reader.Read("Multiplier", entry.Multiplier);
    return entry;
}
} // namespace

IncomeUpgradeConfigEntryDto IncomeUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                  const std::string& path)
{
    // The template argument is spelled out because Entry appears only in the return type and
    // cannot be deduced.
    return ReadMultiplierEntry<IncomeUpgradeConfigEntryDto>(node, path);
}

ShopDiscountUpgradeConfigEntryDto ShopDiscountUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                              const std::string& path)
{
    return ReadMultiplierEntry<ShopDiscountUpgradeConfigEntryDto>(node, path);
}

SpeedUpgradeConfigEntryDto SpeedUpgradeConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                const std::string& path)
{
    return ReadMultiplierEntry<SpeedUpgradeConfigEntryDto>(node, path);
}

// Money is copied with an explicit Clone, the other fields by plain copy. As this constructor is
// written by hand, a field added to the class must be added here too, or copies will not carry the
// source's value.
UserLevelsInfoEntryDto::UserLevelsInfoEntryDto(const UserLevelsInfoEntryDto& other)
    : Level(other.Level), Experience(other.Experience), MoneyReward(other.MoneyReward.Clone()),
      HardCurrencyReward(other.HardCurrencyReward)
{
}

UserLevelsInfoEntryDto& UserLevelsInfoEntryDto::operator=(const UserLevelsInfoEntryDto& other)
{
    // The temporary finishes cloning before this object changes, so an exception during the copy
    // leaves the old value in place. Assigning from a temporary needs the class's move assignment;
    // without one, this line would call the same operator again and recurse without end.
    if (this != &other)
        *this = UserLevelsInfoEntryDto(other);
    return *this;
}

UserLevelsInfoEntryDto UserLevelsInfoEntryDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    UserLevelsInfoEntryDto entry;
    reader.Read("Level", entry.Level);
    reader.Read("Experience", entry.Experience);
    reader.Read("MoneyReward", entry.MoneyReward);
    reader.Read("HardCurrencyReward", entry.HardCurrencyReward);
    return entry;
}

OfflineRewardConfigEntryDto OfflineRewardConfigEntryDto::FromJson(const nlohmann::json& node,
                                                                  const std::string& path)
{
    ConfigJsonReader reader(node, path);
    OfflineRewardConfigEntryDto entry;
    reader.Read("HourUpperLimit", entry.HourUpperLimit);
    reader.Read("RewardMultiplier", entry.RewardMultiplier);
    return entry;
}

RandomGameItemGenerationEntryDto RandomGameItemGenerationEntryDto::FromJson(const nlohmann::json& node,
                                                                            const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RandomGameItemGenerationEntryDto entry;
    reader.Read("MaxGameItemLevelReached", entry.MaxGameItemLevelReached);
    reader.Read("LevelsToGenerate", entry.LevelsToGenerate);
    reader.Read("Weights", entry.Weights);
    return entry;
}

QuestInfoEntryDto QuestInfoEntryDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    QuestInfoEntryDto quest;
    reader.Read("Id", quest.Id);
    reader.Read("Text", quest.Text);
    // ParseQuestType yields nullopt for a name outside its table, and the match is exact: "daily"
    // does not match "Daily".
    reader.ReadEnum("QuestType", quest.QuestType, &ParseQuestType);
    reader.Read("UnlockedAtLevel", quest.UnlockedAtLevel);
    reader.ReadRecord("CompleteCriteria", quest.CompleteCriteria);
    reader.ReadRecord("QuestReward", quest.QuestReward);
    return quest;
}

BalanceConfigDto BalanceConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    BalanceConfigDto document;
    reader.ReadList("IncomeUpgradeMultipliersByLevel", document.IncomeUpgradeMultipliersByLevel);
    reader.ReadList("ShopDiscountUpgradeMultipliersByLevel", document.ShopDiscountUpgradeMultipliersByLevel);
    reader.ReadList("SpeedUpgradeMultipliersByLevel", document.SpeedUpgradeMultipliersByLevel);
    reader.ReadList("UserLevelsInfo", document.UserLevelsInfo);
    reader.ReadList("OfflineEarningsRewards", document.OfflineEarningsRewards);
    reader.ReadList("RandomGameItemGenerationInfo", document.RandomGameItemGenerationInfo);
    reader.ReadList("QuestsInfo", document.QuestsInfo);
    reader.Read("SpeedTimedBonusMultiplier", document.SpeedTimedBonusMultiplier);
    reader.Read("IncomeTimedBonusMultiplier", document.IncomeTimedBonusMultiplier);
    reader.Read("GameItemPricesMultiplierOnPurchase", document.GameItemPricesMultiplierOnPurchase);
    return document;
}

void from_json(const nlohmann::json& node, BalanceConfigDto& value)
{
    // The assignment happens after FromJson returns, so a read that throws leaves value as it was.
    value = BalanceConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const IncomeUpgradeConfigEntryDto& value)
{
    // Handing the float straight to nlohmann would widen it to double and write the noise digits:
    // 0.1f would come out as 0.10000000149011612, while Number gives 0.1.
    node = nlohmann::json{{"Multiplier", ConfigJsonWriter::Number(value.Multiplier)}};
}

void to_json(nlohmann::json& node, const ShopDiscountUpgradeConfigEntryDto& value)
{
    node = nlohmann::json{{"Multiplier", ConfigJsonWriter::Number(value.Multiplier)}};
}

void to_json(nlohmann::json& node, const SpeedUpgradeConfigEntryDto& value)
{
    node = nlohmann::json{{"Multiplier", ConfigJsonWriter::Number(value.Multiplier)}};
}

void to_json(nlohmann::json& node, const UserLevelsInfoEntryDto& value)
{
    // MoneyReward goes out as text because a BigInt can outgrow what a JSON number holds exactly.
    node = nlohmann::json{{"Level", value.Level},
                          {"Experience", value.Experience},
                          {"MoneyReward", ConfigJsonWriter::Money(value.MoneyReward)},
                          {"HardCurrencyReward", value.HardCurrencyReward}};
}

void to_json(nlohmann::json& node, const OfflineRewardConfigEntryDto& value)
{
    node = nlohmann::json{{"HourUpperLimit", value.HourUpperLimit},
                          {"RewardMultiplier", ConfigJsonWriter::Number(value.RewardMultiplier)}};
}

void to_json(nlohmann::json& node, const RandomGameItemGenerationEntryDto& value)
{
    node = nlohmann::json{{"MaxGameItemLevelReached", value.MaxGameItemLevelReached},
                          {"LevelsToGenerate", value.LevelsToGenerate},
                          {"Weights", value.Weights}};
}

void to_json(nlohmann::json& node, const QuestInfoEntryDto& value)
{
    // QuestTypeName gives an empty view for a value outside its table, and EnumValue then writes
    // the number instead of a name. CompleteCriteria and QuestReward convert through to_json
    // overloads of their own.
    node = nlohmann::json{
        {"Id", value.Id},
        {"Text", value.Text},
        {"QuestType", ConfigJsonWriter::EnumValue(value.QuestType, QuestTypeName(value.QuestType))},
        {"UnlockedAtLevel", value.UnlockedAtLevel},
        {"CompleteCriteria", value.CompleteCriteria},
        {"QuestReward", value.QuestReward}};
}

void to_json(nlohmann::json& node, const BalanceConfigDto& value)
{
    // The seven lists rely on a to_json for their entry type; adding a list of a new type without
    // one stops this initializer from compiling.
    node = nlohmann::json{
        {"IncomeUpgradeMultipliersByLevel", value.IncomeUpgradeMultipliersByLevel},
        {"ShopDiscountUpgradeMultipliersByLevel", value.ShopDiscountUpgradeMultipliersByLevel},
        {"SpeedUpgradeMultipliersByLevel", value.SpeedUpgradeMultipliersByLevel},
        {"UserLevelsInfo", value.UserLevelsInfo},
        {"OfflineEarningsRewards", value.OfflineEarningsRewards},
        {"RandomGameItemGenerationInfo", value.RandomGameItemGenerationInfo},
        {"QuestsInfo", value.QuestsInfo},
        {"SpeedTimedBonusMultiplier", ConfigJsonWriter::Number(value.SpeedTimedBonusMultiplier)},
        {"IncomeTimedBonusMultiplier", ConfigJsonWriter::Number(value.IncomeTimedBonusMultiplier)},
        {"GameItemPricesMultiplierOnPurchase",
         ConfigJsonWriter::Number(value.GameItemPricesMultiplierOnPurchase)}};
}

} // namespace ZembraClicker
