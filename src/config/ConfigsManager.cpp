/*
 * Loads the configuration once, in the constructor, and afterwards serves const lookups from the
 * stored documents. The required documents are parsed into locals and moved into the members
 * together, so a failure leaves those members at their defaults; the optional rooms document is
 * tried only after that succeeds. Lookups by level check their bounds before indexing and answer a
 * bad request with a fixed value, a nearby entry or null. Returned pointers refer to this object's
 * own containers, so they must not be used after it is destroyed.
 */
#include "config/ConfigsManager.h"

#include "config/ConfigFormatError.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace ZembraClicker
{

namespace
{
// What a lookup outside a curve answers: income stays unboosted, a discount or speed curve adds
// nothing.
constexpr float IncomeMultiplierOutsideCurve = 1.0f;
constexpr float MultiplierOutsideCurve = 0.0f;
// Experience needed when the document has no level entry: never zero, so progress stays a fraction.
constexpr int ExperienceWithoutLevelEntry = 1;

// A missing asset and one holding only whitespace count the same; all_of is true for an empty
// range, so empty text is blank too.
bool IsBlank(const std::optional<std::string>& text)
{
    // The lambda takes unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    return !text ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Parses one document; the error text names the file and the member at fault.
template <typename Document>
std::optional<Document> ParseDocument(std::string_view fileName, const std::string& text, std::string& error)
{
    // Syntax errors arrive as json exceptions and broken configuration rules as ConfigFormatError;
    // both end as text in error plus an empty result, while other exceptions pass through to the
    // caller.
    try
    {
        return Document::FromJson(nlohmann::json::parse(text), "");
    }
    catch (const nlohmann::json::exception& e)
    {
        error = fmt::format("Config file {0} is malformed: {1}", fileName, e.what());
    }
    catch (const ConfigFormatError& e)
    {
        error = fmt::format("Config file {0} is malformed: {1}", fileName, e.what());
    }
    return std::nullopt;
}

// The level is a zero-based index into the curve: with 3 entries, levels 0 to 2 read a multiplier,
// while -1 and 3 log an error and give the fallback.
template <typename Entry>
float MultiplierAt(const std::vector<Entry>& curve, int level, float fallback, std::string_view name)
{
    if (level < 0 || level >= static_cast<int>(curve.size()))
    {
        Engine::Log::Error("Trying to get {0} upgradeLevel info({1}) that is not in config. count({2});",
                           name, level, curve.size());
        return fallback;
    }
    return curve[static_cast<std::size_t>(level)].Multiplier;
}
} // namespace

ConfigsManager::ConfigsManager(const ITextAssetSource& assetBundlesManager)
{
    if (!LoadRequired(assetBundlesManager))
        return;
    LoadRooms(assetBundlesManager);
    // Reached even when the rooms document was unusable, since LoadRooms only logs. The flag is
    // set before the event so that a handler checking IsConfigsLoaded() sees true.
    _isConfigsLoaded = true;
    OnConfigsLoaded.Raise();
}

void ConfigsManager::Fail(std::string message)
{
    // Logging has to come before the move, which leaves message in an unspecified state.
    Engine::Log::Error(message);
    _loadError = std::move(message);
}

bool ConfigsManager::LoadRequired(const ITextAssetSource& source)
{
    auto gameItemsText = source.GetTextAsset(GameItemsConfigFileName);
    if (IsBlank(gameItemsText))
    {
        Fail("Can't find a config file for GameItems.");
        return false;
    }
    auto balanceText = source.GetTextAsset(BalanceConfigFileName);
    if (IsBlank(balanceText))
    {
        Fail("Can't find a config file for Balance.");
        return false;
    }

    std::string error;
    auto gameItems = ParseDocument<GameItemsDto>(GameItemsConfigFileName, *gameItemsText, error);
    if (!gameItems)
    {
        Fail(error);
        return false;
    }
    auto balance = ParseDocument<BalanceConfigDto>(BalanceConfigFileName, *balanceText, error);
    if (!balance)
    {
        Fail(error);
        return false;
    }

    std::map<int, QuestInfoEntryDto> quests;
    for (const auto& quest : balance->QuestsInfo)
    {
        // emplace refuses a key that is already present, so the second quest with the same id
        // rejects the whole load instead of being dropped quietly. The map holds its own copies of
        // the quest records.
        if (!quests.emplace(quest.Id, quest).second)
        {
            Fail(fmt::format("Quest id {0} is defined more than once in {1}.", quest.Id,
                             BalanceConfigFileName));
            return false;
        }
    }

    // Nothing is stored until both documents have parsed and the ids are known to be unique, so
    // one document is not left in place without the other.
    _gameItemsDto = std::move(*gameItems);
    _balanceConfigDto = std::move(*balance);
    _cashedQuestsInfo = std::move(quests);
    return true;
}

void ConfigsManager::LoadRooms(const ITextAssetSource& source)
{
    auto roomsText = source.GetTextAsset(RoomItemsConfigFileName);
    if (IsBlank(roomsText))
    {
        Engine::Log::Error("Can't find a config file for RoomItems.");
        return;
    }
    std::string error;
    // A failed parse assigns an empty optional here, which GetRoomItemsDto() hands out as null.
    _roomItemsConfigDto = ParseDocument<RoomsConfigDto>(RoomItemsConfigFileName, *roomsText, error);
    if (!_roomItemsConfigDto)
        Engine::Log::Error(error);
}

const RoomsConfigDto* ConfigsManager::GetRoomItemsDto() const
{
    return _roomItemsConfigDto ? &*_roomItemsConfigDto : nullptr;
}

const GameItemDto* ConfigsManager::GetGameItemConfigByLevel(int level) const
{
    const auto& items = _gameItemsDto.GameItems;
    if (level < 1 || level > static_cast<int>(items.size()))
    {
        Engine::Log::Error(
            "Trying to get GameItem config for an itemlevel({0}) that is not defined.(known items: {1}).",
            level, items.size());
        return nullptr;
    }
    // Levels count from 1 and the vector from 0, so with 10 items level 1 is items[0] and level 10
    // is items[9]. The entry's own Level is not consulted, which makes the document order matter.
    return &items[static_cast<std::size_t>(level - 1)];
}

float ConfigsManager::GetIncomeMultiplierFromUpgradeLevel(int level) const
{
    return MultiplierAt(_balanceConfigDto.IncomeUpgradeMultipliersByLevel, level,
                        IncomeMultiplierOutsideCurve, "income");
}

float ConfigsManager::GetShopDiscountMultiplierFromUpgradeLevel(int level) const
{
    return MultiplierAt(_balanceConfigDto.ShopDiscountUpgradeMultipliersByLevel, level,
                        MultiplierOutsideCurve, "discount");
}

float ConfigsManager::GetSpeedMultiplierFromUpgradeLevel(int level) const
{
    return MultiplierAt(_balanceConfigDto.SpeedUpgradeMultipliersByLevel, level, MultiplierOutsideCurve,
                        "speed");
}

const QuestInfoEntryDto* ConfigsManager::GetQuestInfoById(int questId) const
{
    auto it = _cashedQuestsInfo.find(questId);
    return it == _cashedQuestsInfo.end() ? nullptr : &it->second;
}

float ConfigsManager::GetOfflineRewardPercentForHour(int hour) const
{
    // Walked from the top bracket down so that the first bracket above the hour wins.
    float result = 0.0f;
    const auto& brackets = _balanceConfigDto.OfflineEarningsRewards;
    for (auto it = brackets.rbegin(); it != brackets.rend(); ++it)
    {
        // The upper limit is exclusive and the brackets must be in ascending order. With limits 2,
        // 4 and 8, hour 3 takes 8, then 4, and stops at 2, so the 4 bracket wins; hour 4 gets the
        // 8 bracket, and hour 8 stops at once with 0.
        if (it->HourUpperLimit <= hour)
            break;
        result = it->RewardMultiplier;
    }
    return result;
}

int ConfigsManager::GetPlayerMaxLevel() const
{
    // Entry 0 stands for level 0, so the maximum is the last index: 5 entries give 4, and an empty
    // list gives -1.
    return static_cast<int>(_balanceConfigDto.UserLevelsInfo.size()) - 1;
}

int ConfigsManager::GetMaxPlayerExperience() const
{
    const auto& levels = _balanceConfigDto.UserLevelsInfo;
    return levels.empty() ? ExperienceWithoutLevelEntry : levels.back().Experience;
}

const UserLevelsInfoEntryDto* ConfigsManager::GetPlayerLevelsInfoForLevel(int level) const
{
    if (level < 1)
    {
        Engine::Log::Warning("Trying to get playerLevelsinfo for level({0}) lower than 1.", level);
        level = 1;
    }
    const int maxLevel = GetPlayerMaxLevel();
    if (level > maxLevel)
    {
        Engine::Log::Error("Trying to get playerLevelsinfo for level({0}) larger than maximum({1}).", level,
                           maxLevel);
        level = maxLevel;
    }
    const auto& levels = _balanceConfigDto.UserLevelsInfo;
    // Needed for an empty list, where the maximum is -1 and the clamp above has just set level to
    // -1. With a single entry the maximum is 0, so a request for level 1 is lowered to 0 and still
    // finds that entry.
    if (level < 0 || level >= static_cast<int>(levels.size()))
        return nullptr;
    return &levels[static_cast<std::size_t>(level)];
}

int ConfigsManager::GetPlayerExpRequiredForLevelUp(int level) const
{
    // The callee already clamps the level, so null comes back only when the list is empty.
    const UserLevelsInfoEntryDto* entry = GetPlayerLevelsInfoForLevel(level);
    return entry == nullptr ? ExperienceWithoutLevelEntry : entry->Experience;
}

std::vector<const UserLevelsInfoEntryDto*> ConfigsManager::GetLevelsWithRewards() const
{
    std::vector<const UserLevelsInfoEntryDto*> levels;
    for (const auto& entry : _balanceConfigDto.UserLevelsInfo)
        if (entry.HardCurrencyReward > 0)
            levels.push_back(&entry);
    return levels;
}

const RandomGameItemGenerationEntryDto*
ConfigsManager::GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(int maxGameItemLevelReached) const
{
    const auto& entries = _balanceConfigDto.RandomGameItemGenerationInfo;
    if (maxGameItemLevelReached <= 0)
    {
        Engine::Log::Warning("Trying to get wrong informations from config. Requested GameItem random "
                             "generation level is too low: {0}",
                             maxGameItemLevelReached);
        return entries.empty() ? nullptr : &entries.front();
    }
    // The bound is the number of entries, not the highest level they name, so a request past the
    // count gets the last entry without a search.
    if (maxGameItemLevelReached > static_cast<int>(entries.size()))
    {
        Engine::Log::Warning("Trying to get wrong informations from config. Requested GameItem random "
                             "generation level is too high: {0}",
                             maxGameItemLevelReached);
        return entries.empty() ? nullptr : &entries.back();
    }
    // Within the bound, entries are matched by their own field instead of by position. With three
    // entries for levels 1, 2 and 4, a request for 3 finds nothing and gives null; when two
    // entries share a level, the earlier one wins.
    for (const auto& entry : entries)
        if (entry.MaxGameItemLevelReached == maxGameItemLevelReached)
            return &entry;
    return nullptr;
}

} // namespace ZembraClicker
