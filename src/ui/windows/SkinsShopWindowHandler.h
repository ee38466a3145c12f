#pragma once
// The skins shop: a grid of platform skins and a carousel of backgrounds for the current world.
// Skins are bought for gems (or, for the free platform skin, unlocked by a video) and selected
// once owned; a selection re-skins the board at once and is saved with it. The first opening
// ever clears the shop's badges.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "foundation/GameEnvironment.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"
#include "ui/windows/PlatformSkinPanelHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace ZembraClicker
{

class AdsManager;
class GridController;
class InfoMessageWindowHandler;
class PlayerInfoController;
class SaveManager;

class SkinsShopWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "SkinsShopWindowHandler";
    static constexpr std::string_view PanelTransformName = "PlatformSkinPanel";
    // Enough tiles for the largest world's list.
    static constexpr int MaxPlatformTiles = 12;
    static constexpr int MaxBackgrounds = 3;

    static SkinsShopWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   GridController& grid, AdsManager* adsManager, InfoMessageWindowHandler* info,
                   std::function<GameEnvironment()> currentWorld, SaveManager* saves = nullptr);
    // Badges that go when the shop is first opened.
    void AddAttentionMarker(Engine::GameObject& marker) { _attentionMarkers.push_back(marker.GetHandle()); }

    void OpenWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    void ShowPlatformsTab();
    void ShowBackgroundsTab();
    void SelectPlatformSkinClicked(int id);
    void BuyPlatformSkinForHardCurrencyClicked(int id);
    void BuyPlatformSkinForAdsClicked(int id);
    void ChangeBackgroundSkinRight();
    void ChangeBackgroundSkinLeft();
    void OnSelectDisplayedBackgroundSkinClicked(int index);
    void BuyBackgroundSkinForHardCurrencyClicked();
    void SelectBackgroundSkinClicked();

    int DisplayedBackgroundIndex() const { return _currentBackgroundSkinIndexDisplayed; }
    PlatformSkinPanelHandler* Tile(int index) const;

protected:
    void OnOpening() override;
    std::string NotOpenedError() const override
    {
        return "Trying to close window SkinsShopWindowHandler, but it is not opened.";
    }

private:
    GameEnvironment World() const;
    void GeneratePlatformSkinsPanels();
    void UpdateDisplayedBackgroundSkin();
    void ShowMoreComingNote(int skinCount);
    // A finished video for a skin unlocks it; an owned skin is never unlocked twice.
    void PlatformSkinVideoWatched(int id);

    std::optional<UiBuilder> _ui;
    PlayerInfoController* _player = nullptr;
    // A skin paid for with gems or a video is written at once: a kill must not take it back.
    SaveManager* _saves = nullptr;
    Engine::Handle<GridController> _grid;
    Engine::Handle<AdsManager> _ads;
    Engine::Handle<InfoMessageWindowHandler> _info;
    std::function<GameEnvironment()> _currentWorld;

    std::vector<Engine::Handle<PlatformSkinPanelHandler>> _tiles;
    std::vector<int> _tileSkinIds;
    Engine::Handle<Engine::GameObject> _platformsTab;
    Engine::Handle<Engine::GameObject> _backgroundsTab;
    Engine::Handle<Engine::GameObject> _moreComing;
    Engine::Handle<Engine::Image> _platformsTabButton;
    Engine::Handle<Engine::Image> _backgroundsTabButton;
    Engine::Handle<Engine::Image> BackgroundSkinImage;
    Engine::Handle<Engine::Button> BuyBackgroundForHardCurrencyButton;
    Engine::Handle<Engine::Text> BuyBackgroundForHardCurrencyButtonText;
    Engine::Handle<Engine::Button> SelectBackgroundButton;
    Engine::Handle<Engine::LocalizedText> SelectBackgroundButtonTextLocalize;
    std::vector<Engine::Handle<Engine::Image>> _dots;
    std::vector<Engine::Handle<Engine::GameObject>> _arrows;
    std::vector<Engine::Handle<Engine::GameObject>> _attentionMarkers;
    int _currentBackgroundSkinIndexDisplayed = 0;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
