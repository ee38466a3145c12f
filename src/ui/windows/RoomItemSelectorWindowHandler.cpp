/*
 * Lets the player leaf through the skins of one room item, previewing each on the item itself, and
 * then place an owned one or buy a new one. Opening with an item stores its record and sprite, and
 * the arrows change only the looked-at skin and the sprite. SaveRoomItemState is the step that
 * selects a skin in the record. Closing puts the sprite back to the default skin, so a choice has
 * to be saved before the window closes.
 */
#include "ui/windows/RoomItemSelectorWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/RoomScreenController.h"
#include "meta/RoomsRecordRules.h"
#include "ui/MainScreenTopPanel.h"
#include "ui/MainUiCanvasHandler.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// A short sheet along the bottom, or along the top under the balances when the item stands in
// the lower half of the screen, so the item stays in sight while it changes.
constexpr Engine::Vec2 PanelSize{980.0f, 440.0f};
// Only the position the sheet is built at; PlaceSheetAwayFrom sets anchors and position anew when
// an item is opened.
constexpr Engine::Vec2 PanelOffset{0.0f, -610.0f};
constexpr float BottomMargin = 70.0f;
// The title ribbon stands half its height above the panel.
constexpr float RibbonOverhang = 75.0f;
constexpr float TopMargin = 30.0f;
constexpr Engine::Vec2 ArrowSize{150.0f, 150.0f};
constexpr float ArrowX = 340.0f;
constexpr float SkinTextY = 95.0f;
constexpr float ActionY = -35.0f;
constexpr Engine::Vec2 ActionSize{400.0f, 150.0f};
} // namespace

RoomItemSelectorWindowHandler& RoomItemSelectorWindowHandler::Build(const UiBuilder& ui,
                                                                    Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "RoomItemSelectorWindow", "RoomItemSelector_Title", PanelSize,
                           "RoomItemSelectorCloseButton", PanelOffset);
    auto& window = parts.root.AddComponent<RoomItemSelectorWindowHandler>();
    // Kept so that the sheet can be moved to the other edge for each item.
    window._panel = parts.panel.GetHandle<Engine::RectTransform>();
    auto& previous = ui.Button(parts.content, "RoomItemSelectorPrevButton", "ButtonBlue", "", {0.5f, 0.5f},
                               {-ArrowX, ActionY}, ArrowSize);
    ui.Image(previous.Object(), "Icon", "IconArrowLeft", {0.5f, 0.5f}, {0.0f, 4.0f}, {90.0f, 90.0f});
    auto& next = ui.Button(parts.content, "RoomItemSelectorNextButton", "ButtonBlue", "", {0.5f, 0.5f},
                           {ArrowX, ActionY}, ArrowSize);
    ui.Image(next.Object(), "Icon", "IconArrowRight", {0.5f, 0.5f}, {0.0f, 4.0f}, {90.0f, 90.0f});
    // The text here is a placeholder that RefreshButtons overwrites before the window is shown.
    window._skinText = UiBuilder::Label(parts.content, "SkinText", "1 / 4", 56.0f, {0.5f, 0.5f},
                                        {0.0f, SkinTextY}, {420.0f, 70.0f})
                           .GetHandle<Engine::Text>();
    // Stands in the same place as the buy button below; RefreshButtons shows one of the two, by
    // whether the skin is owned.
    auto& select = ui.TermButton(parts.content, "RoomItemSelectorSelectButton", "ButtonBlue",
                                 "RoomItemSelector_Place", {0.5f, 0.5f}, {0.0f, ActionY}, ActionSize);
    window._selectButton = select.Object().GetHandle();
    auto& buy = ui.Button(parts.content, "RoomItemSelectorBuyButton", "ButtonGreen", "", {0.5f, 0.5f},
                          {0.0f, ActionY}, ActionSize);
    ui.Image(buy.Object(), "Coin", "IconCoin", {0.0f, 0.5f}, {70.0f, 6.0f}, {86.0f, 86.0f});
    window._priceText =
        UiBuilder::Label(buy.Object(), "PriceText", "", 54.0f, {0.5f, 0.5f}, {40.0f, 6.0f}, {270.0f, 90.0f})
            .GetHandle<Engine::Text>();
    window._buyButton = buy.GetHandle<Engine::Button>();

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(previous.onClick, [&window] { window.PreviousSkin(); });
    window._clicks.emplace_back(next.onClick, [&window] { window.NextSkin(); });
    window._clicks.emplace_back(select.onClick, [&window] { window.SelectCurrent(); });
    window._clicks.emplace_back(buy.onClick, [&window] { window.BuyCurrent(); });
    return window;
}

void RoomItemSelectorWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                              PlayerInfoController& player, RoomScreenController& rooms)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
    // The room screen is held through a handle, and each use tests it, so the window still works
    // when that screen is gone.
    _rooms = rooms.GetHandle<RoomScreenController>();
}

void RoomItemSelectorWindowHandler::OpenWindow(RoomItemInfoSaveEntryDto& roomItemInfo,
                                               Engine::SpriteRenderer& currentRoomItemSprite)
{
    // Points into the caller's record, which later purchases and selections change directly. The
    // record therefore has to stay alive and in place while the window uses it.
    _currentRoomItemInfo = &roomItemInfo;
    _currentRoomItemId = roomItemInfo.RoomItemId;
    const auto* selected = RoomsRecordRules::SelectedSkin(roomItemInfo);
    // The default is the skin to go back to, the selected one is being looked at. Equal values
    // mean nothing to undo; an item without a selected skin starts at 0.
    _currentSkinIdSelected = _currentSkinIdDefault = selected ? selected->SkinId : 0;
    _currentRoomItemSprite = currentRoomItemSprite.GetHandle<Engine::SpriteRenderer>();
    // The earlier pulse is stopped first, otherwise two tweens could fight over the alpha when the
    // window is opened again for an item.
    _spriteTween.Kill();
    _spriteTween = Engine::Tweens::Fade(currentRoomItemSprite, PulseAlpha, PulseSeconds)
                       .SetEase(Engine::Ease::InOutSine)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
    PlaceSheetAwayFrom(currentRoomItemSprite);
    OpenWindow();
}

// Without a panel or a main camera the sheet stays where it was.
void RoomItemSelectorWindowHandler::PlaceSheetAwayFrom(const Engine::SpriteRenderer& item)
{
    Engine::RectTransform* panel = _panel.Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!panel || !camera)
        return;
    // Screen points count up from the bottom edge.
    const float itemY = camera->WorldToScreenPoint(item.Object().WorldPosition().XY()).y;
    // On a screen 1920 pixels high, an item at 700 is below the middle at 960 and sends the sheet
    // to the top; one at 1200 sends it to the bottom.
    if (itemY < camera->PixelSize().y * 0.5f)
    {
        panel->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Measured downwards from the top edge to the sheet's centre: the top panel's height, then
        // 75 for the ribbon, 30 of margin and 220 for half the sheet.
        panel->SetAnchoredPosition(
            {0.0f, -(MainScreenTopPanel::Height + RibbonOverhang + TopMargin + PanelSize.y * 0.5f)});
    }
    else
    {
        panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        // The centre lies 290 above the bottom edge: 70 of margin plus 220 for half the sheet.
        panel->SetAnchoredPosition({0.0f, BottomMargin + PanelSize.y * 0.5f});
    }
}

void RoomItemSelectorWindowHandler::OpenWindow()
{
    // Opening without an item does nothing; the overload that takes a record has to have run once.
    if (!_currentRoomItemInfo)
        return;
    RefreshButtons();
    if (auto* mainUi = MainUi())
        mainUi->ChangeTopPanelVisualState(true);
    // The room's own controls stay hidden until CloseWindow shows them again, so the two calls
    // have to stay paired.
    if (auto* rooms = _rooms.Get())
        rooms->RoomUiHide();
    PlaySound(SoundId::ClickBasic);
    Show();
    // The item is what the player looks at: keep the room bright behind the sheet.
    if (auto* mainUi = MainUi())
        if (auto* grey = mainUi->GetWidgets().GreyBackgroundWhenPopupWindowsAreUp.Get())
            grey->SetActive(false);
    OnWindowOpened.Raise();
}

void RoomItemSelectorWindowHandler::CloseWindow()
{
    // Returns before anything is undone, so a second close cannot show the room controls or play
    // the sound again.
    if (!IsOpen())
    {
        Engine::Log::Error(NotOpenedError());
        return;
    }
    // The skin looked at was only a preview. After SaveRoomItemState has succeeded both ids are
    // equal and the new sprite stays.
    if (_currentSkinIdSelected != _currentSkinIdDefault)
        if (auto* rooms = _rooms.Get())
            rooms->UpdateRoomItemSprite(_currentRoomItemId, _currentSkinIdDefault);
    // The pulse ends before the alpha is restored, or it could fade the sprite again and leave it
    // half transparent.
    _spriteTween.Kill();
    if (auto* sprite = _currentRoomItemSprite.Get())
        sprite->SetColor(sprite->GetColor().WithAlpha(1.0f));
    if (auto* mainUi = MainUi())
        mainUi->ChangeTopPanelVisualState(false);
    if (auto* rooms = _rooms.Get())
        rooms->RoomUiShow();
    PlaySound(SoundId::ClickCloseWindow);
    Hide();
}

void RoomItemSelectorWindowHandler::NextSkin()
{
    // The remainder wraps the last skin round to the first, so skin ids are taken to run from 0
    // without gaps.
    _currentSkinIdSelected = (_currentSkinIdSelected + 1) % RoomsRecordRules::SkinsCountForRoomItem;
    RefreshButtons();
    if (auto* rooms = _rooms.Get())
        rooms->UpdateRoomItemSprite(_currentRoomItemId, _currentSkinIdSelected);
}

void RoomItemSelectorWindowHandler::PreviousSkin()
{
    // The count is added before 1 is taken off, so the left side never goes negative. With four
    // skins, id 0 gives (0 + 4 - 1) % 4 = 3, the last one.
    _currentSkinIdSelected = (_currentSkinIdSelected + RoomsRecordRules::SkinsCountForRoomItem - 1) %
                             RoomsRecordRules::SkinsCountForRoomItem;
    RefreshButtons();
    if (auto* rooms = _rooms.Get())
        rooms->UpdateRoomItemSprite(_currentRoomItemId, _currentSkinIdSelected);
}

// Runs when the window opens, at each arrow press and when the money changes, so it must work from
// the current fields alone and be harmless to repeat.
void RoomItemSelectorWindowHandler::RefreshButtons()
{
    if (!_currentRoomItemInfo)
        return;
    const RoomItemSkinInfoConfigDto* skin =
        RoomsRecordRules::FindSkin(*_currentRoomItemInfo, _currentSkinIdSelected);
    const bool owned = skin && skin->Owned;
    if (auto* select = _selectButton.Get())
        select->SetActive(owned);
    if (auto* buy = _buyButton.Get())
    {
        buy->Object().SetActive(!owned);
        if (!owned && skin)
        {
            _currentItemPrice = skin->Price.Clone();
            // The button is greyed when the money falls short; an amount equal to the price is
            // enough.
            buy->SetInteractable(_player && _player->GetCurrentMoney() >= _currentItemPrice);
            if (auto* price = _priceText.Get())
                price->SetText(_currentItemPrice.ToString());
        }
    }
    if (auto* text = _skinText.Get())
        text->SetText(
            fmt::format("{0} / {1}", _currentSkinIdSelected + 1, RoomsRecordRules::SkinsCountForRoomItem));
}

// Gives a price only while the window is open on a skin that is known and not yet owned, so an
// empty result means there is nothing to save up for here.
std::optional<BigInt> RoomItemSelectorWindowHandler::LookedAtSkinPrice() const
{
    if (!IsOpen() || !_currentRoomItemInfo)
        return std::nullopt;
    const RoomItemSkinInfoConfigDto* skin =
        RoomsRecordRules::FindSkin(*_currentRoomItemInfo, _currentSkinIdSelected);
    if (!skin || skin->Owned)
        return std::nullopt;
    return skin->Price.Clone();
}

void RoomItemSelectorWindowHandler::SelectCurrent()
{
    const auto* skin = _currentRoomItemInfo
                           ? RoomsRecordRules::FindSkin(*_currentRoomItemInfo, _currentSkinIdSelected)
                           : nullptr;
    if (!skin || !skin->Owned)
    {
        Engine::Log::Error(
            fmt::format("Trying to select a skin({0}) that is not owned.", _currentSkinIdSelected));
        return;
    }
    // Saving comes first: CloseWindow would otherwise still see a difference from the default and
    // put the old sprite back.
    SaveRoomItemState();
    CloseWindow();
}

void RoomItemSelectorWindowHandler::SaveRoomItemState()
{
    if (!_currentRoomItemInfo || _currentSkinIdSelected == _currentSkinIdDefault)
        return;
    // On failure the default stays as it was, so the following close takes the preview back.
    if (!RoomsRecordRules::ApplySkin(*_currentRoomItemInfo, _currentSkinIdSelected))
    {
        Engine::Log::Error(
            fmt::format("Trying to apply room item skin but it is not owned roomItemId({0}), skinId({1}).",
                        _currentRoomItemId, _currentSkinIdSelected));
        return;
    }
    // From here on the chosen skin is the one to return to, which stops CloseWindow from reverting
    // it.
    _currentSkinIdDefault = _currentSkinIdSelected;
    // The collider is updated only for a skin that is really applied; the previews change the
    // sprite alone.
    if (auto* rooms = _rooms.Get())
        rooms->UpdateRoomItemCollider(_currentRoomItemId);
}

void RoomItemSelectorWindowHandler::BuyCurrent()
{
    if (!_currentRoomItemInfo || !_player)
        return;
    const int skinId = _currentSkinIdSelected;
    // The payment is handed over as a callback that reports whether the price could be taken, so
    // the rules decide when to charge.
    switch (RoomsRecordRules::TryBuySkin(*_currentRoomItemInfo, skinId,
                                         [this](const BigInt& price)
                                         { return _player->TryRemoveMoney(price); }))
    {
    // Nothing was bought, so the window stays open on the same skin.
    case RoomsRecordRules::BuyResult::NotEnoughMoney:
    case RoomsRecordRules::BuyResult::NoSuchSkin:
        return;
    case RoomsRecordRules::BuyResult::AlreadyOwned:
        Engine::Log::Error(fmt::format("Trying to buy skin({0}) that is already owned.", skinId));
        break;
    case RoomsRecordRules::BuyResult::Bought:
        PlaySound(SoundId::Purchase);
        break;
    }
    // A bought skin is also selected at once, with no separate press on the select button.
    SaveRoomItemState();
    const int itemId = _currentRoomItemId;
    CloseWindow();
    // Raised after the close, with ids copied beforehand, so listeners find the preview ended and
    // the room's controls shown again.
    if (auto* rooms = _rooms.Get())
        rooms->RoomItemBought.Raise(itemId, skinId);
}

void RoomItemSelectorWindowHandler::OnEnable()
{
    // Follows the money only while enabled, so the buy button lights up as soon as the price is
    // reached. Before Construct there is no player and nothing is subscribed.
    if (_player)
        _moneyChanged =
            Engine::Subscription(_player->OnMoneyChanged, [this](const BigInt&) { RefreshButtons(); });
}

void RoomItemSelectorWindowHandler::OnDisable()
{
    // Replacing the subscription with an empty one drops the listener, so a disabled window is not
    // refreshed at each change of money.
    _moneyChanged = {};
}

} // namespace ZembraClicker
