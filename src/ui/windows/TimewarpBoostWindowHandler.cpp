/*
 * Builds one row per entry of Warps and sells the jumps for gems. The same table supplies the
 * label, the price shown, the price charged and the hours granted, so a row and its purchase can't
 * drift apart. Construct has to follow Build to provide the player; opening then refreshes the
 * income amounts, and a buy button leads to BuyTimeWarpForHardCurrency with the row's number.
 */
#include "ui/windows/TimewarpBoostWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{940.0f, 1260.0f};
constexpr Vec2 RowSize{840.0f, 270.0f};
constexpr float FirstRowY = -330.0f;
// 30 more than the row height, which is the gap between rows; they go at -330, -630 and so on
// down.
constexpr float RowSpacing = 300.0f;
constexpr Vec2 BuyButtonSize{240.0f, 130.0f};
} // namespace

TimewarpBoostWindowHandler& TimewarpBoostWindowHandler::Build(const UiBuilder& ui,
                                                              Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "TimewarpBoostWindow", "TimeWarpsWindow_Title", PanelSize,
                           "TimeWarpsCloseButton");
    auto& window = parts.root.AddComponent<TimewarpBoostWindowHandler>();
    Engine::GameObject& content = parts.content;
    auto& text =
        UiBuilder::Label(content, "Description", "", 44.0f, {0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 130.0f});
    text.SetWrap(true);
    UiBuilder::Localize(text, "TimeWarpsWindow_Description");
    for (int i = 0; i < int(Warps.size()); ++i)
    {
        const Warp& warp = Warps[std::size_t(i)];
        const std::string n = std::to_string(i + 1);
        auto& row = ui.Image(content, "TimeWarp" + n, "PanelRow", {0.5f, 1.0f},
                             {0.0f, FirstRowY - float(i) * RowSpacing}, RowSize);
        // The clock grows with the jump, so the three read apart at a glance.
        const float iconSize = 96.0f + 14.0f * float(i);
        ui.Image(row.Object(), "Clock", "IconTimeWarp", {0.0f, 0.5f}, {100.0f, 28.0f}, {iconSize, iconSize});
        UiBuilder::Localize(UiBuilder::Label(row.Object(), "Hours", "", 40.0f, {0.0f, 0.5f}, {112.0f, -72.0f},
                                             {200.0f, 56.0f}),
                            warp.Term);
        auto& coin =
            ui.Image(row.Object(), "CoinIcon" + n, "IconCoin", {0.5f, 0.5f}, {-175.0f, 0.0f}, {86.0f, 86.0f});
        // Kept as the starting point for the coins that fly after a purchase.
        window.CoinIcon[std::size_t(i)] = coin.Object().GetHandle();
        window.MoneyText[std::size_t(i)] =
            UiBuilder::Label(row.Object(), "MoneyText" + n, "+0", 46.0f, {0.5f, 0.5f}, {-15.0f, 0.0f},
                             {230.0f, 70.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
                .GetHandle<Engine::Text>();
        auto& buy = ui.Button(row.Object(), "TimeWarp" + n + "Button", "ButtonPurple", "", {1.0f, 0.5f},
                              {-140.0f, 0.0f}, BuyButtonSize);
        ui.Image(buy.Object(), "Gem", "IconGem", {0.5f, 0.5f}, {-70.0f, 4.0f}, {70.0f, 70.0f});
        UiBuilder::Label(buy.Object(), "Price", std::to_string(warp.HardCurrencyPrice), 46.0f, {0.5f, 0.5f},
                         {30.0f, 4.0f}, {140.0f, 70.0f});
        // i is captured by value because the loop variable is gone by the time of a click; warps
        // are numbered from 1, so the first row passes 1.
        window._clicks.emplace_back(buy.onClick, [&window, i] { window.BuyTimeWarpForHardCurrency(i + 1); });
    }
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void TimewarpBoostWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                           PlayerInfoController& player)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
}

// Records the first visit before the base class opens the window; once the flag is set, later
// openings leave it alone.
void TimewarpBoostWindowHandler::OpenWindow()
{
    if (_player && !_player->OpenedTimeWarpsWindow())
        _player->SetOpenedTimeWarpsWindow(true);
    GameWindow::OpenWindow();
}

// Replaces the +0 set in Build with what each jump would earn at this moment; nothing here
// refreshes the amounts while the window stays open.
void TimewarpBoostWindowHandler::OnOpening()
{
    if (!_player)
        return;
    for (std::size_t i = 0; i < Warps.size(); ++i)
        if (auto* text = MoneyText[i].Get())
            text->SetText("+" + _player->GetTimeWarpRewardForHours(Warps[i].Hours).ToString());
}

// Returns true only when the gems were taken and the reward given. A number outside 1 to
// Warps.size() is refused before the table is read.
bool TimewarpBoostWindowHandler::BuyTimeWarpForHardCurrency(int warp)
{
    if (!_player || warp < 1 || warp > int(Warps.size()))
        return false;
    const Warp& w = Warps[std::size_t(warp - 1)];
    MainUiCanvasHandler* mainUi = MainUi();
    if (!_player->TryRemoveHardCurrency(w.HardCurrencyPrice, w.Reason))
    {
        if (mainUi)
            mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
        return false;
    }
    // Reached only after payment. The reward doesn't depend on mainUi, which serves just the
    // warning, the animation and the splash.
    _player->GiveTimeWarpRewardForHours(w.Hours);
    PlaySound(SoundId::Purchase);
    if (mainUi)
    {
        // Without the coin icon only the flight is left out; the splash still shows.
        if (auto* coin = CoinIcon[std::size_t(warp - 1)].Get())
            mainUi->AnimateFlyingSoftCurrency(coin->WorldPosition().XY(), false);
        mainUi->ShowBonusSplash(GameRewardType::SoftCurrency);
    }
    return true;
}

} // namespace ZembraClicker
