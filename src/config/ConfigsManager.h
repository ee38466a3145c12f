#pragma once
// Reads the three configuration documents of the current world when it is built and answers every
// lookup the game makes into them. Lookups out of bounds log a fixed message and return a safe
// fallback; none of them stops the game. The documents are read-only after construction.
//
// GameItems.json and Balance.json are required: when one is missing, malformed or holds a
// duplicate quest id, the error is logged, LoadError() tells why, IsConfigsLoaded() stays false
// and the documents read as empty. Rooms.json is optional: without it GetRoomItemsDto() is null.
#include "config/BalanceConfigDto.h"
#include "config/GameItemsDto.h"
#include "config/ITextAssetSource.h"
#include "config/RoomsConfigDto.h"
#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager
{
public:
    static constexpr std::string_view GameItemsConfigFileName = "GameItems.json";
    static constexpr std::string_view BalanceConfigFileName = "Balance.json";
    static constexpr std::string_view RoomItemsConfigFileName = "Rooms.json";

    // The source is only read here; it need not outlive the manager.
    explicit ConfigsManager(const ITextAssetSource& assetBundlesManager);

    ConfigsManager(const ConfigsManager&) = delete;
    ConfigsManager& operator=(const ConfigsManager&) = delete;

    // Raised at the end of a successful construction (so only handlers added by then hear it).
    Engine::Event<> OnConfigsLoaded;
    bool IsConfigsLoaded() const { return _isConfigsLoaded; }
    // Why the required documents could not be used; nothing when they loaded.
    const std::optional<std::string>& LoadError() const { return _loadError; }

    const GameItemsDto& GetGameItemsDto() const { return _gameItemsDto; }
    const BalanceConfigDto& GetBalanceConfigDto() const { return _balanceConfigDto; }
    // Null when the world ships no usable Rooms.json.
    const RoomsConfigDto* GetRoomItemsDto() const;

    // Null (with an error) for a level outside 1..count.
    const GameItemDto* GetGameItemConfigByLevel(int level) const;

    // 1.0 with an error outside the curve.
    float GetIncomeMultiplierFromUpgradeLevel(int level) const;
    // 0.0 with an error outside the curve.
    float GetShopDiscountMultiplierFromUpgradeLevel(int level) const;
    // 0.0 with an error outside the curve.
    float GetSpeedMultiplierFromUpgradeLevel(int level) const;

    float GetIncomeTimedBonusMultiplier() const { return _balanceConfigDto.IncomeTimedBonusMultiplier; }
    float GetSpeedTimedBonusMultiplier() const { return _balanceConfigDto.SpeedTimedBonusMultiplier; }
    float GetGameItemPricesMultiplierOnPurchase() const
    {
        return _balanceConfigDto.GameItemPricesMultiplierOnPurchase;
    }

    // Null for an unknown id.
    const QuestInfoEntryDto* GetQuestInfoById(int questId) const;

    // The reward share of the bracket holding this hour; 0.0 at or past the last bracket.
    float GetOfflineRewardPercentForHour(int hour) const;

    int GetPlayerMaxLevel() const;
    // Experience of the last level entry, 1 when there is none.
    int GetMaxPlayerExperience() const;
    // Levels below 1 warn and use 1; above the maximum log an error and use the maximum.
    // Null only when the document has no entry for the level it falls back to.
    const UserLevelsInfoEntryDto* GetPlayerLevelsInfoForLevel(int level) const;
    // 1 when there is no entry (see GetPlayerLevelsInfoForLevel).
    int GetPlayerExpRequiredForLevelUp(int level) const;
    // The level entries with a hard-currency reward, in document order.
    std::vector<const UserLevelsInfoEntryDto*> GetLevelsWithRewards() const;

    // Below 1 warns and gives the first entry, past the list warns and gives the last; null when
    // the list is empty or no entry serves the level.
    const RandomGameItemGenerationEntryDto*
    GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(int maxGameItemLevelReached) const;

private:
    bool LoadRequired(const ITextAssetSource& source);
    void LoadRooms(const ITextAssetSource& source);
    void Fail(std::string message);

    GameItemsDto _gameItemsDto;
    BalanceConfigDto _balanceConfigDto;
    std::optional<RoomsConfigDto> _roomItemsConfigDto;
    std::map<int, QuestInfoEntryDto> _cashedQuestsInfo;
    bool _isConfigsLoaded = false;
    std::optional<std::string> _loadError;
};

} // namespace ZembraClicker
