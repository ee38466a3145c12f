/*
 * Shows the final tournament place with its gem reward and triggers the payment when the popup is
 * closed. OpenWindowWithReward hands the opening to the main UI's popup queue; once run, it fills
 * the texts through Init and shows the window. Both buttons lead to CloseWindow, which hides the
 * popup, asks the ranking manager to pay what is pending and then plays the gem effects. Construct
 * has to run before this, since it supplies the main UI and the ranking manager.
 */
#include "ui/windows/TournamentRewardWindowHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "meta/RankingTableManager.h"
#include "meta/TournamentScoring.h"
#include "services/RotatingSpriteEffect.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 1100.0f};
} // namespace

TournamentRewardWindowHandler& TournamentRewardWindowHandler::Build(const UiBuilder& ui,
                                                                    Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "TournamentRewardWindow", "TournamentRewardWindow_Title", PanelSize,
                           "TournamentRewardCloseButton");
    auto& window = parts.root.AddComponent<TournamentRewardWindowHandler>();
    Engine::GameObject& content = parts.content;
    ui.Image(content, "Rays", "EffectRays", {0.5f, 1.0f}, {0.0f, -200.0f}, {460.0f, 460.0f},
             UiBuilder::Gold.WithAlpha(0.55f))
        .Object()
        .AddComponent<RotatingSpriteEffect>();
    auto& medal =
        ui.Image(content, "Medal", "IconTournament", {0.5f, 1.0f}, {0.0f, -200.0f}, {260.0f, 260.0f});
    window._medal = medal.Object().GetHandle();
    window.RankText = UiBuilder::Label(content, "RankText", "", 120.0f, {0.5f, 1.0f}, {0.0f, -410.0f},
                                       {600.0f, 130.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
                          .GetHandle<Engine::Text>();
    auto& text = UiBuilder::Label(content, "Text", "", 46.0f, {0.5f, 1.0f}, {0.0f, -520.0f}, {760.0f, 80.0f});
    window._placeLine =
        UiBuilder::Localize(text, "TournamentRewardWindow_Text").GetHandle<Engine::LocalizedText>();
    auto& reward =
        UiBuilder::Rect(content, "HardCurrencyRewardRoot", {0.5f, 0.0f}, {0.0f, 300.0f}, {500.0f, 120.0f});
    ui.Image(reward.Object(), "Gem", "IconGem", {0.5f, 0.5f}, {-140.0f, 0.0f}, {110.0f, 110.0f});
    window.HardCurrencyRewardText =
        UiBuilder::Label(reward.Object(), "HardCurrencyRewardText", "+0", 90.0f, {0.5f, 0.5f}, {60.0f, 0.0f},
                         {280.0f, 110.0f}, Engine::TextAlignment::MiddleLeft, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    window.HardCurrencyRewardRoot = reward.Object().GetHandle();
    auto& collect =
        ui.TermButton(content, "TournamentRewardCollectButton", "ButtonGreen",
                      "OfflineEarningsWindow_Collect", {0.5f, 0.0f}, {0.0f, 90.0f}, {440.0f, 140.0f});
    // Close and collect do the same thing, so the player cannot dismiss the popup without the
    // reward being paid.
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(collect.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void TournamentRewardWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                              RankingTableManager& rankingTableManager)
{
    ConstructWindow(mainUi, sounds);
    _rankingTableManager = &rankingTableManager;
}

void TournamentRewardWindowHandler::OpenWindowWithReward(int rank, int tournamentHardCurrencyReward)
{
    // Rank and reward are captured by value because the queue may run this after the method has
    // returned. If the window is already open by then, only its texts change.
    auto open = [this, rank, tournamentHardCurrencyReward]
    {
        Init(rank, tournamentHardCurrencyReward);
        if (!IsOpen())
            OpenWindow();
    };
    // Without a main UI there is no queue to wait in, so the window opens at once.
    if (auto* mainUi = MainUi())
        mainUi->OpenWhenFree(*this, PopupQueue::Priority::TournamentReward, std::string(TypeName), open);
    else
        open();
}

void TournamentRewardWindowHandler::Init(int rank, int tournamentHardCurrencyReward)
{
    // Kept for display and for the getter. CloseWindow does not pass this number on; the ranking
    // manager decides what is paid.
    _currentHardCurrencyToAdd = tournamentHardCurrencyReward;
    const std::string place = TournamentScoring::PlaceText(rank, RankingTableManager::RankingTableLength);
    if (auto* text = RankText.Get())
        text->SetText(place);
    if (auto* text = HardCurrencyRewardText.Get())
        text->SetText("+" + std::to_string(tournamentHardCurrencyReward));
    // Fills the NUMBER placeholder of the localized sentence with the same text as the big rank
    // label, so the two cannot disagree.
    if (auto* line = _placeLine.Get())
        line->SetParameterValue("NUMBER", place);
}

void TournamentRewardWindowHandler::OpenWindow()
{
    // Shows whatever Init wrote last, so calling this without Init leaves the earlier texts in
    // place.
    PlaySound(SoundId::ClickBasic);
    Show();
}

void TournamentRewardWindowHandler::CloseWindow()
{
    // This guard also stops a second click from paying and playing the effects again once the
    // window is hidden.
    if (!IsOpen())
    {
        Engine::Log::Error("Trying to close Tournament Reward window, but it is not opened.");
        return;
    }
    PlaySound(SoundId::ClickCloseWindow);
    Engine::Vec2 from{};
    // The start point of the flying gems is read before Hide and before a following reward can
    // refill the window.
    if (auto* root = HardCurrencyRewardRoot.Get())
        from = root->WorldPosition().XY();
    Hide();
    // Paying may bring up the next reward still owed, which reopens this window.
    if (_rankingTableManager)
        _rankingTableManager->PayPendingReward();
    if (auto* mainUi = MainUi())
    {
        // Runs after the payment, using the point saved above, so it works even if the window has
        // been reopened by now.
        mainUi->AnimateFlyingHardCurrency(from, false);
        mainUi->ShowBonusSplash(GameRewardType::HardCurrency);
    }
}

} // namespace ZembraClicker
