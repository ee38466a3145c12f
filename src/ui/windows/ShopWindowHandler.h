#pragma once
// The shop: a scrolling list of every creature level of the world, each row offering the one
// way to get it that the player's progress allows, and an upgrades tab. It builds its rows from
// the item configuration each time it is shown, keeps prices and money buttons current while
// open, and hands every purchase to the player state. The start-up opens it once behind the
// loading screen so the list is built and scrolled before the player first sees it.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/motion/Routine.h"
#include "engine/skeleton/SkeletonData.h"
#include "ui/GameWindow.h"
#include "ui/ItemArtSource.h"
#include "ui/UiBuilder.h"
#include "ui/windows/GameItemShopPanelHandler.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine
{
class ScrollRect;
}

namespace ZembraClicker
{

class AdsManager;
class ConfigsManager;
struct GameItemDto;
class IGameItemsBoard;
class InfoMessageWindowHandler;
class PlayerInfoController;
class RoutineRunner;
class UpgradeItemShopPanelHandler;

class ShopWindowHandler : public GameWindow
{
public:
    using State = GameItemShopPanelHandler::GameItemShopPanelState;
    static constexpr std::string_view TypeName = "ShopWindowHandler";
    static constexpr std::string_view RowPrefix = "GameItemPanel";
    static constexpr const char* AdRewardName = "game_item";

    // Lays the window out under the popup parent and returns it, not yet constructed.
    static ShopWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);

    // board, ads and info may be null.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, ConfigsManager& configsManager,
                   PlayerInfoController& playerInfoController, IGameItemsBoard* board, AdsManager* adsManager,
                   InfoMessageWindowHandler* infoMessageWindowHandler, RoutineRunner& routineRunner,
                   ItemArtSource art);

    // The state of a level's row: L the row's level, m the highest level reached.
    static State StateForLevel(int level, int maxLevelReached, bool freeItemForAdsAvailable);

    void GenerateGameItemPanels();
    void SetBuyButtonStatesIfEnoughMoney();
    void BuyGameItemForAdsClicked(int level);
    void ShowItemsTab();
    void ShowUpgradesTab();

    // The list and its first automatic scroll, built without a sound or a registry entry.
    void WarmUp();
    void EndWarmUp();
    bool WindowNeverOpenedBefore = true;

    std::string_view WindowTypeName() const override { return TypeName; }
    // The row of a level (1 up), or nothing before it was built.
    GameItemShopPanelHandler* RowForLevel(int level) const;
    int RowCount() const { return static_cast<int>(_rows.size()); }
    Engine::ScrollRect* ScrollBarGameList() const { return _scroll.Get(); }
    // Scrolls a row into view (as a finger would before tapping it).
    void ScrollToLevel(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine ScrollOnceAfterLayout(Engine::Handle<ShopWindowHandler> self);
    GameItemShopPanelHandler& GetOrCreateRow(int index);
    GameItemShopPanelHandler& CreateRow(int index);
    void RefreshUpgradeRows();

    std::optional<UiBuilder> _ui;
    Engine::Handle<Engine::GameObject> ParentForGameItemsList;
    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Engine::GameObject> _itemsTab;
    Engine::Handle<Engine::GameObject> _upgradesTab;
    Engine::Handle<Engine::Image> _itemsTabButton;
    Engine::Handle<Engine::Image> _upgradesTabButton;
    std::vector<Engine::Handle<UpgradeItemShopPanelHandler>> _upgradeRows;
    std::vector<Engine::Handle<GameItemShopPanelHandler>> _rows;

    ConfigsManager* _configsManager = nullptr;
    PlayerInfoController* _player = nullptr;
    IGameItemsBoard* _board = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _infoMessageWindowHandler = nullptr;
    Engine::Handle<RoutineRunner> _routineRunner;
    ItemArtSource _art;
    std::vector<Engine::Subscription> _whileShown;
    Engine::Subscription _tabItemsClicked;
    Engine::Subscription _tabUpgradesClicked;
    Engine::Subscription _closeClicked;
};

} // namespace ZembraClicker
