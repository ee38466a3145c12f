/*
 * Runs a two-tab skin shop: a grid of platform tiles and a carousel that shows one background at a
 * time. Build creates a fixed pool of tiles and dots once, and Construct then connects the player,
 * board, ads and saves. Refreshing reads the skin tables of the current world and fills, moves or
 * hides the pooled widgets. Taps turn a tile index or the displayed background index into a skin
 * id, pass it to the player or the board, and then refresh so the buttons match the new ownership
 * and selection. The displayed index must fit the current world's list, which
 * UpdateDisplayedBackgroundSkin restores before using it.
 */
#include "ui/windows/SkinsShopWindowHandler.h"

#include "board/BoardSkinTables.h"
#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "save/SaveManager.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

#include <algorithm>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{980.0f, 1580.0f};
constexpr Vec2 TabSize{400.0f, 116.0f};
constexpr float TabsHeight = 130.0f;
// Sets the grid width, and through ShowMoreComingNote also the largest skin count that still shows
// the note. The column formula in Build, i % Columns - 1, is centred only for three columns.
constexpr int Columns = 3;
constexpr Vec2 TileSize{280.0f, 290.0f};
// Spacing is the distance between tile positions, so with tiles 280 by 290 it leaves a gap of 12
// both ways.
constexpr float TileSpacingX = 292.0f;
constexpr float TileSpacingY = 302.0f;
constexpr float FirstTileY = -170.0f;
constexpr Vec2 PreviewBox{210.0f, 118.0f};
constexpr Vec2 TileButtonSize{240.0f, 92.0f};
constexpr Vec2 BackgroundPreviewSize{450.0f, 800.0f};
constexpr float BackgroundPreviewY = -560.0f;
constexpr float ArrowX = 360.0f;
constexpr float ArrowDiameter = 130.0f;
constexpr float DotsY = -1010.0f;
constexpr float DotSpacing = 70.0f;
constexpr Vec2 DotSize{44.0f, 44.0f};
constexpr Vec2 BackgroundButtonSize{400.0f, 130.0f};
constexpr float BackgroundButtonY = 110.0f;

// A gem and a price on a purple button.
Engine::Button& GemButton(const UiBuilder& ui, Engine::GameObject& parent, const std::string& name,
                          Vec2 anchor, Vec2 position, Vec2 size, Engine::Text*& price)
{
    // Offsets scale with the button width: on a 240 wide tile button the gem sits at -52.8 and the
    // price at 28.8, on the 400 wide background button at -88 and 48. The price label is handed
    // back through the reference so the caller can keep a handle to it.
    auto& button = ui.Button(parent, name, "ButtonPurple", "", anchor, position, size);
    ui.Image(button.Object(), "Gem", "IconGem", {0.5f, 0.5f}, {-size.x * 0.22f, 4.0f}, {64.0f, 64.0f});
    price = &UiBuilder::Label(button.Object(), "Price", "0", 44.0f, {0.5f, 0.5f}, {size.x * 0.12f, 4.0f},
                              {size.x * 0.5f, 70.0f});
    return button;
}

// Makes a tab from a plain image, so the raycast target, the button and the control registration
// have to be added by hand here. The sprite passed in is only the starting look; the Show methods
// swap it later.
Engine::Image& Tab(const UiBuilder& ui, Engine::GameObject& parent, const std::string& name, float anchorX,
                   const char* sprite, const char* term)
{
    auto& tab = ui.Image(parent, name, sprite, {anchorX, 1.0f}, {0.0f, -60.0f}, TabSize);
    tab.SetRaycastTarget(true);
    tab.Object().AddComponent<Engine::Button>().SetTargetGraphic(&tab);
    ui.RegisterControl(name, tab.Object());
    UiBuilder::Localize(
        UiBuilder::Label(tab.Object(), "Label", "", 44.0f, {0.5f, 0.5f}, {0.0f, 4.0f}, {360.0f, 80.0f}),
        term);
    return tab;
}
} // namespace

// Creates the whole window with both tabs and wires its clicks. The handlers only capture the shop
// and an index, so nothing about a particular world is fixed at this point.
SkinsShopWindowHandler& SkinsShopWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "SkinsShopWindow", "SkinsShop_Title", PanelSize,
                           "SkinsShopCloseButton", {0.0f, -40.0f});
    auto& shop = parts.root.AddComponent<SkinsShopWindowHandler>();
    // Keeps a builder in the shop, because sprites are still looked up by name on later refreshes
    // and tab changes.
    shop._ui.emplace(ui);
    Engine::GameObject& content = parts.content;

    // Platforms starts as the active tab, matching the carousel that is deactivated near the end
    // of Build. Keep the two in step, as no Show method is called here.
    auto& platformsTab =
        Tab(ui, content, "SkinsShopTabPlatforms", 0.25f, "TabActive", "SkinsShop_TabPlatforms");
    auto& backgroundsTab =
        Tab(ui, content, "SkinsShopTabBackgrounds", 0.75f, "TabInactive", "SkinsShop_TabBackgrounds");
    shop._platformsTabButton = platformsTab.GetHandle<Engine::Image>();
    shop._backgroundsTabButton = backgroundsTab.GetHandle<Engine::Image>();
    shop._clicks.emplace_back(platformsTab.Object().GetComponent<Engine::Button>()->onClick,
                              [&shop] { shop.ShowPlatformsTab(); });
    shop._clicks.emplace_back(backgroundsTab.Object().GetComponent<Engine::Button>()->onClick,
                              [&shop] { shop.ShowBackgroundsTab(); });

    // The platforms: a grid of tiles, one per skin of the world (the surplus stays hidden).
    // A world with few skins says more are coming rather than leaving an empty sheet.
    auto& grid = Engine::RectTransform::Of(content.CreateChild("ParentForPlatformSkinsList"));
    grid.Stretch();
    // Leaves a strip of TabsHeight free at the top of the content for the tab buttons.
    grid.SetOffsetMax({0.0f, -TabsHeight});
    grid.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelInner"));
    shop._platformsTab = grid.Object().GetHandle();
    auto& moreComing =
        UiBuilder::Label(grid.Object(), "MoreSkinsComing", "", 44.0f, {0.5f, 0.5f}, {0.0f, 0.0f},
                         {760.0f, 140.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Ink);
    moreComing.SetWrap(true);
    UiBuilder::Localize(moreComing, "SkinsShop_MoreComing");
    shop._moreComing = moreComing.Object().GetHandle();
    // The pool is made once at its largest size, so a refresh never creates or destroys tiles.
    // Tile 4, for example, gets column 1 and row 1, so x is 0 and y is -170 - 302 = -472 before
    // the small shift of 8.
    for (int i = 0; i < MaxPlatformTiles; ++i)
    {
        const float x = float(i % Columns - 1) * TileSpacingX;
        const float y = FirstTileY - float(i / Columns) * TileSpacingY;
        const std::string suffix = std::to_string(i);
        auto& tile = ui.Image(grid.Object(), std::string(PanelTransformName) + suffix, "PanelRow",
                              {0.5f, 1.0f}, {x, y + 8.0f}, TileSize);
        auto& panel = tile.Object().AddComponent<PlatformSkinPanelHandler>();
        // Handles to the tile's parts are collected here and moved into the panel in one go, after
        // the last of them exists.
        PlatformSkinPanelHandler::Widgets w;
        auto& preview =
            ui.Image(tile.Object(), "PlatformSkinPreview", "", {0.5f, 1.0f}, {0.0f, -78.0f}, PreviewBox);
        preview.SetPreserveAspect(true);
        w.PlatformSkinPreview = preview.GetHandle<Engine::Image>();
        w.PlatformSkinNameText = UiBuilder::Label(tile.Object(), "PlatformSkinName", "", 38.0f, {0.5f, 0.5f},
                                                  {0.0f, -14.0f}, {250.0f, 44.0f})
                                     .GetHandle<Engine::Text>();
        // The select, gem and video buttons of a tile share one anchor and position. Which of them
        // applies follows from the state that GeneratePlatformSkinsPanels passes to Init.
        auto& select = ui.TermButton(tile.Object(), "SkinsPlatformSelect" + suffix, "ButtonGreen",
                                     "SkinsShop_Select", {0.5f, 0.0f}, {0.0f, 54.0f}, TileButtonSize);
        w.SelectButton = select.GetHandle<Engine::Button>();
        // The localized component is kept, not the raw text, so the caption can be changed by
        // term. If the child or component is absent the handle simply stays empty.
        if (auto* label = select.Object().FindChild("Label"))
            if (auto* localize = label->GetComponent<Engine::LocalizedText>())
                w.SelectButtonTextLocalize = localize->GetHandle<Engine::LocalizedText>();
        Engine::Text* price = nullptr;
        auto& buy = GemButton(ui, tile.Object(), "SkinsPlatformBuy" + suffix, {0.5f, 0.0f}, {0.0f, 54.0f},
                              TileButtonSize, price);
        w.BuyHardCurrencyButton = buy.GetHandle<Engine::Button>();
        w.PriceHardCurrency = price->GetHandle<Engine::Text>();
        auto& ad = ui.TermButton(tile.Object(), "SkinsPlatformAd" + suffix, "ButtonOrange",
                                 "SkinsShop_WatchVideo", {0.5f, 0.0f}, {0.0f, 54.0f}, TileButtonSize);
        ui.Image(ad.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {38.0f, 4.0f}, {62.0f, 62.0f});
        // The label moves over to leave the video icon its own room.
        if (auto* label = ad.Object().FindChild("Label"))
        {
            auto& rect = Engine::RectTransform::Of(*label);
            rect.SetAnchoredPosition({26.0f, rect.AnchoredPosition().y});
        }
        w.BuyFreeAdsButton = ad.GetHandle<Engine::Button>();
        panel.SetWidgets(std::move(w));
        shop._tiles.push_back(panel.GetHandle<PlatformSkinPanelHandler>());
        // The tile's skin is looked up when pressed: the list differs between worlds.
        shop._clicks.emplace_back(select.onClick,
                                  [&shop, i]
                                  {
                                      // Only skins given a tile by the last refresh have an id in
                                      // this list, so an index past its end is ignored.
                                      if (i < int(shop._tileSkinIds.size()))
                                          shop.SelectPlatformSkinClicked(shop._tileSkinIds[std::size_t(i)]);
                                  });
        shop._clicks.emplace_back(buy.onClick,
                                  [&shop, i]
                                  {
                                      if (i < int(shop._tileSkinIds.size()))
                                          shop.BuyPlatformSkinForHardCurrencyClicked(
                                              shop._tileSkinIds[std::size_t(i)]);
                                  });
        shop._clicks.emplace_back(ad.onClick,
                                  [&shop, i]
                                  {
                                      if (i < int(shop._tileSkinIds.size()))
                                          shop.BuyPlatformSkinForAdsClicked(
                                              shop._tileSkinIds[std::size_t(i)]);
                                  });
    }

    // The backgrounds: one big picture with arrows, page dots and its buy or select button.
    auto& carousel = Engine::RectTransform::Of(content.CreateChild("BackgroundsCarousel"));
    carousel.Stretch();
    carousel.SetOffsetMax({0.0f, -TabsHeight});
    carousel.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelInner"));
    shop._backgroundsTab = carousel.Object().GetHandle();
    // A plain dark mount: the picture is the world's whole screen, it needs no decoration.
    auto& frame = UiBuilder::Rect(carousel.Object(), "BackgroundFrame", {0.5f, 1.0f},
                                  {0.0f, BackgroundPreviewY}, BackgroundPreviewSize + Vec2{16.0f, 16.0f});
    frame.Object().AddComponent<Engine::Image>().SetColor(UiBuilder::Ink);
    auto& picture = ui.Image(frame.Object(), "BackgroundSkinImage", "", {0.5f, 0.5f}, {0.0f, 0.0f},
                             BackgroundPreviewSize);
    shop.BackgroundSkinImage = picture.GetHandle<Engine::Image>();
    auto& left = ui.IconButton(carousel.Object(), "SkinsBackgroundLeft", "IconArrowLeft", "", {0.5f, 1.0f},
                               {-ArrowX, BackgroundPreviewY}, ArrowDiameter);
    auto& right = ui.IconButton(carousel.Object(), "SkinsBackgroundRight", "IconArrowRight", "", {0.5f, 1.0f},
                                {ArrowX, BackgroundPreviewY}, ArrowDiameter);
    // Both arrows are kept so they can be hidden together when the world has a single background.
    shop._arrows = {left.Object().GetHandle(), right.Object().GetHandle()};
    shop._clicks.emplace_back(left.onClick, [&shop] { shop.ChangeBackgroundSkinLeft(); });
    shop._clicks.emplace_back(right.onClick, [&shop] { shop.ChangeBackgroundSkinRight(); });
    auto& indicator = UiBuilder::Rect(carousel.Object(), "BackgroundToggleIndicator", {0.5f, 1.0f},
                                      {0.0f, DotsY}, {DotSpacing * MaxBackgrounds, 60.0f});
    // Dots are also pooled at their maximum count. They spread evenly around the centre of the
    // strip: the first lies (MaxBackgrounds - 1) / 2 spacings to the left and the last equally far
    // to the right.
    for (int i = 0; i < MaxBackgrounds; ++i)
    {
        const std::string name = "SkinsBackgroundDot" + std::to_string(i);
        auto& dot = ui.Image(indicator.Object(), name, "DotOff", {0.5f, 0.5f},
                             {(float(i) - float(MaxBackgrounds - 1) / 2.0f) * DotSpacing, 0.0f}, DotSize);
        dot.SetRaycastTarget(true);
        auto& button = dot.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&dot);
        ui.RegisterControl(name, dot.Object());
        shop._clicks.emplace_back(button.onClick,
                                  [&shop, i] { shop.OnSelectDisplayedBackgroundSkinClicked(i); });
        shop._dots.push_back(dot.GetHandle<Engine::Image>());
    }
    Engine::Text* price = nullptr;
    // This button and the select button below occupy the same spot. UpdateDisplayedBackgroundSkin
    // hides both and then shows the one that fits.
    auto& buyBackground = GemButton(ui, carousel.Object(), "SkinsBackgroundBuy", {0.5f, 0.0f},
                                    {0.0f, BackgroundButtonY}, BackgroundButtonSize, price);
    shop.BuyBackgroundForHardCurrencyButton = buyBackground.GetHandle<Engine::Button>();
    shop.BuyBackgroundForHardCurrencyButtonText = price->GetHandle<Engine::Text>();
    auto& selectBackground =
        ui.TermButton(carousel.Object(), "SkinsBackgroundSelect", "ButtonGreen", "SkinsShop_Select",
                      {0.5f, 0.0f}, {0.0f, BackgroundButtonY}, BackgroundButtonSize);
    shop.SelectBackgroundButton = selectBackground.GetHandle<Engine::Button>();
    if (auto* label = selectBackground.Object().FindChild("Label"))
        if (auto* localize = label->GetComponent<Engine::LocalizedText>())
            shop.SelectBackgroundButtonTextLocalize = localize->GetHandle<Engine::LocalizedText>();
    shop._clicks.emplace_back(buyBackground.onClick,
                              [&shop] { shop.BuyBackgroundSkinForHardCurrencyClicked(); });
    shop._clicks.emplace_back(selectBackground.onClick, [&shop] { shop.SelectBackgroundSkinClicked(); });
    // Hidden only after its children are built and wired; ShowBackgroundsTab activates it.
    carousel.Object().SetActive(false);

    shop._clicks.emplace_back(parts.closeButton.onClick, [&shop] { shop.CloseWindow(); });
    return shop;
}

// Ads, info and saves may be null. The player and the save manager are kept as plain pointers and
// must outlive the window, while the board, ads and info are held through handles that are checked
// on use.
void SkinsShopWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                       PlayerInfoController& player, GridController& grid,
                                       AdsManager* adsManager, InfoMessageWindowHandler* info,
                                       std::function<GameEnvironment()> currentWorld, SaveManager* saves)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
    _saves = saves;
    _grid = grid.GetHandle<GridController>();
    if (adsManager)
        _ads = adsManager->GetHandle<AdsManager>();
    if (info)
        _info = info->GetHandle<InfoMessageWindowHandler>();
    _currentWorld = std::move(currentWorld);
}

// Asks the callback on each call and stores nothing, so a change of world takes effect at the next
// refresh. Without a callback the shop falls back to the dragon world.
GameEnvironment SkinsShopWindowHandler::World() const
{
    return _currentWorld ? _currentWorld() : GameEnvironment::Dragons;
}

void SkinsShopWindowHandler::OpenWindow()
{
    // The attention markers are hidden only the first time. The flag belongs to the player, not to
    // this window, and without a player the window still opens but the markers stay as they are.
    if (_player && !_player->OpenedSkinsWindow)
    {
        _player->OpenedSkinsWindow = true;
        for (const auto& marker : _attentionMarkers)
            if (auto* object = marker.Get())
                object->SetActive(false);
    }
    GameWindow::OpenWindow();
}

// Refreshes both tabs whichever is showing, since the world or the owned skins may differ from the
// last time. It does not switch tabs, so the one left active stays active.
void SkinsShopWindowHandler::OnOpening()
{
    GeneratePlatformSkinsPanels();
    UpdateDisplayedBackgroundSkin();
}

// Returns null both for an index outside the pool and for a tile that no longer exists, so callers
// need one check only.
PlatformSkinPanelHandler* SkinsShopWindowHandler::Tile(int index) const
{
    return index >= 0 && index < int(_tiles.size()) ? _tiles[std::size_t(index)].Get() : nullptr;
}

// Only switches visibility and tab sprites; the tiles keep what the last
// GeneratePlatformSkinsPanels gave them.
void SkinsShopWindowHandler::ShowPlatformsTab()
{
    if (auto* tab = _platformsTab.Get())
        tab->SetActive(true);
    if (auto* tab = _backgroundsTab.Get())
        tab->SetActive(false);
    if (auto* image = _platformsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabActive"));
    if (auto* image = _backgroundsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabInactive"));
    PlaySound(SoundId::ClickBasic);
}

void SkinsShopWindowHandler::ShowBackgroundsTab()
{
    if (auto* tab = _platformsTab.Get())
        tab->SetActive(false);
    if (auto* tab = _backgroundsTab.Get())
        tab->SetActive(true);
    if (auto* image = _platformsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabInactive"));
    if (auto* image = _backgroundsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabActive"));
    PlaySound(SoundId::ClickBasic);
    // Brings the picture, dots and buttons up to date after the tab becomes visible.
    UpdateDisplayedBackgroundSkin();
}

// Fills the tile pool from the current world's list. It is run again after a selection or
// purchase, because one change can alter several tiles, such as the old and the new selected one.
void SkinsShopWindowHandler::GeneratePlatformSkinsPanels()
{
    GridController* grid = _grid.Get();
    const auto& skins = BoardSkinTables::PlatformSkins(World());
    // Emptied before refilling, or the click handlers would go on finding ids from the previous
    // list.
    _tileSkinIds.clear();
    ShowMoreComingNote(int(skins.size()));
    for (int i = 0; i < int(_tiles.size()); ++i)
    {
        PlatformSkinPanelHandler* tile = _tiles[std::size_t(i)].Get();
        if (!tile)
            continue;
        // Tiles beyond the list are only hidden, ready for a world with more skins.
        if (i >= int(skins.size()))
        {
            tile->Object().SetActive(false);
            continue;
        }
        const PlatformSkin& skin = skins[std::size_t(i)];
        _tileSkinIds.push_back(skin.SkinId);
        tile->Object().SetActive(true);
        // A short last row is centred.
        const int rowStart = i / Columns * Columns;
        // With five skins, tiles 3 and 4 have rowStart 3 and inRow 2, so they stand at -146 and
        // 146. A full row gives -292, 0 and 292. The y from Build is kept.
        const int inRow = std::min(Columns, int(skins.size()) - rowStart);
        auto& rect = Engine::RectTransform::Of(tile->Object());
        rect.SetAnchoredPosition(
            {(float(i - rowStart) - float(inRow - 1) / 2.0f) * TileSpacingX, rect.AnchoredPosition().y});
        // Without a board a skin counts as neither owned nor selected.
        const bool owned = grid && grid->IsPlatofrmSkinOwned(skin.SkinId);
        const bool selected = grid && grid->IsPlatofrmSkinSelected(skin.SkinId);
        tile->Init(skin, PlatformSkinPanelHandler::StateFor(owned, selected, skin.HardCurrencyPrice),
                   _ui ? _ui->Sprite(skin.SpriteName) : Engine::Sprite());
    }
}

void SkinsShopWindowHandler::ShowMoreComingNote(int skinCount)
{
    // The note shows while the skins fit in one row: three skins keep it, a fourth starts a second
    // row and hides it.
    if (auto* note = _moreComing.Get())
        note->SetActive(skinCount <= Columns);
}

// The tiles are rebuilt after the board has applied the skin, so the states are read from the new
// selection.
void SkinsShopWindowHandler::SelectPlatformSkinClicked(int id)
{
    if (auto* grid = _grid.Get())
        grid->ApplyPlatformsSkin(id);
    PlaySound(SoundId::ClickBasic);
    GeneratePlatformSkinsPanels();
}

void SkinsShopWindowHandler::BuyPlatformSkinForHardCurrencyClicked(int id)
{
    // The purchase call comes before the save check, so a missing save manager does not prevent
    // buying. A save starts only when the player reports success.
    if (_player && _player->BuyPlatformSkinForHardCurrency(id) && _saves)
        _saves->SaveInBackground();
    PlaySound(SoundId::Purchase);
    GeneratePlatformSkinsPanels();
}

// The request name carries the skin id, so id 7 gives "platformSkin_7". The callback captures only
// the id and receives the shop as an argument, so it does not hold a pointer to the window while
// the video plays.
void SkinsShopWindowHandler::BuyPlatformSkinForAdsClicked(int id)
{
    RewardedVideoRequest::ShowFor<SkinsShopWindowHandler>(
        *this, _ads.Get(), _info.Get(), "platformSkin_" + std::to_string(id),
        [id](SkinsShopWindowHandler& shop) { shop.PlatformSkinVideoWatched(id); });
}

void SkinsShopWindowHandler::PlatformSkinVideoWatched(int id)
{
    GridController* grid = _grid.Get();
    // Ownership is checked again because it can have changed between the tap and the end of the
    // video. An already owned skin is not added a second time and triggers no save.
    if (!grid || grid->IsPlatofrmSkinOwned(id))
        return;
    // Adds the skin without applying it; selecting stays a separate tap on the tile. The save
    // follows the change so that it includes the new skin.
    grid->AddPlatformSkinToBoughtList(id);
    if (_saves)
        _saves->SaveInBackground();
    PlaySound(SoundId::Purchase);
    GeneratePlatformSkinsPanels();
}

// Redraws the carousel from the displayed index: picture, arrows, dots and the one button that
// applies. With no backgrounds it returns early and leaves the widgets untouched.
void SkinsShopWindowHandler::UpdateDisplayedBackgroundSkin()
{
    const auto& backgrounds = BoardSkinTables::BackgroundSkins(World());
    const int count = int(backgrounds.size());
    if (count == 0)
        return;
    // The index survives a change of world, so it may be too large for the new list. Index 3 in a
    // world with two backgrounds goes back to 0.
    if (_currentBackgroundSkinIndexDisplayed >= count || _currentBackgroundSkinIndexDisplayed < 0)
        _currentBackgroundSkinIndexDisplayed = 0;
    // One background needs neither arrows nor dots.
    for (const auto& arrow : _arrows)
        if (auto* object = arrow.Get())
            object->SetActive(count > 1);
    for (int i = 0; i < int(_dots.size()); ++i)
        if (auto* dot = _dots[std::size_t(i)].Get())
        {
            // Hides dots past the end of the list, and all of them when there is only one
            // background.
            dot->Object().SetActive(count > 1 && i < count);
            if (_ui)
                dot->SetSprite(_ui->Sprite(i == _currentBackgroundSkinIndexDisplayed ? "DotOn" : "DotOff"));
        }
    const BackgroundSkin& skin = backgrounds[std::size_t(_currentBackgroundSkinIndexDisplayed)];
    if (auto* image = BackgroundSkinImage.Get(); image && _ui)
        image->SetSprite(_ui->Sprite(skin.SpriteName));
    // Both buttons are hidden first, so each branch below only has to show its own and they can
    // never overlap.
    auto* buy = BuyBackgroundForHardCurrencyButton.Get();
    auto* select = SelectBackgroundButton.Get();
    if (buy)
        buy->Object().SetActive(false);
    if (select)
        select->Object().SetActive(false);
    GridController* grid = _grid.Get();
    // A missing board takes the other branch, so the background is then shown with its price.
    if (grid && grid->IsBackgroundSkinOwned(skin.SkinId))
    {
        const bool selected = grid->IsBackgroundSkinSelected(skin.SkinId);
        if (select)
        {
            select->Object().SetActive(true);
            // A selected background keeps its button visible but disabled, with the caption saying
            // it is selected.
            select->SetInteractable(!selected);
        }
        if (auto* label = SelectBackgroundButtonTextLocalize.Get())
            label->SetTerm(selected ? "SkinsShop_Selected" : "SkinsShop_Select");
    }
    else
    {
        if (buy)
            buy->Object().SetActive(true);
        if (auto* price = BuyBackgroundForHardCurrencyButtonText.Get())
            price->SetText(std::to_string(skin.HardCurrencyPrice));
    }
}

// Steps forward and wraps around: with four backgrounds, index 3 becomes (3 + 1) % 4 = 0. The
// early return also avoids a modulo by zero.
void SkinsShopWindowHandler::ChangeBackgroundSkinRight()
{
    const int count = int(BoardSkinTables::BackgroundSkins(World()).size());
    if (count == 0)
        return;
    _currentBackgroundSkinIndexDisplayed = (_currentBackgroundSkinIndexDisplayed + 1) % count;
    UpdateDisplayedBackgroundSkin();
}

void SkinsShopWindowHandler::ChangeBackgroundSkinLeft()
{
    const int count = int(BoardSkinTables::BackgroundSkins(World()).size());
    if (count == 0)
        return;
    // Adding count - 1 steps back without going below zero, as % would give a negative result for
    // -1 in C++. With four backgrounds, index 0 becomes 3 and index 2 becomes 1.
    _currentBackgroundSkinIndexDisplayed = (_currentBackgroundSkinIndexDisplayed + count - 1) % count;
    UpdateDisplayedBackgroundSkin();
}

void SkinsShopWindowHandler::OnSelectDisplayedBackgroundSkinClicked(int index)
{
    // A tap on the dot already shown changes nothing, so the redraw is skipped.
    if (index == _currentBackgroundSkinIndexDisplayed)
        return;
    // The index comes from the dot pool, which is sized by MaxBackgrounds and not by the current
    // world's list, so it is checked before being stored.
    if (index < 0 || index >= int(BoardSkinTables::BackgroundSkins(World()).size()))
    {
        Engine::Log::Error("Carousel toggle activated index is out of bounds of BackgroundSkins list.");
        return;
    }
    _currentBackgroundSkinIndexDisplayed = index;
    UpdateDisplayedBackgroundSkin();
}

void SkinsShopWindowHandler::BuyBackgroundSkinForHardCurrencyClicked()
{
    const auto& backgrounds = BoardSkinTables::BackgroundSkins(World());
    // Also covers an empty list, where index 0 is already out of range.
    if (_currentBackgroundSkinIndexDisplayed >= int(backgrounds.size()))
        return;
    const int id = backgrounds[std::size_t(_currentBackgroundSkinIndexDisplayed)].SkinId;
    // As with the platforms, buying does not depend on a save manager, and only a successful
    // purchase is saved.
    if (_player && _player->BuyBackgroundSkinForHardCurrency(id) && _saves)
        _saves->SaveInBackground();
    PlaySound(SoundId::Purchase);
    UpdateDisplayedBackgroundSkin();
}

void SkinsShopWindowHandler::SelectBackgroundSkinClicked()
{
    const auto& backgrounds = BoardSkinTables::BackgroundSkins(World());
    if (_currentBackgroundSkinIndexDisplayed >= int(backgrounds.size()))
        return;
    // The skin is applied before the refresh below, which then reads it back as selected and
    // disables the button.
    if (auto* grid = _grid.Get())
        grid->ApplyBackgroundSkin(backgrounds[std::size_t(_currentBackgroundSkinIndexDisplayed)].SkinId);
    PlaySound(SoundId::ClickBasic);
    UpdateDisplayedBackgroundSkin();
}

} // namespace ZembraClicker
