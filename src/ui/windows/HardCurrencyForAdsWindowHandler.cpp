/*
 * Pays the player gems for watching rewarded videos and keeps the popup in step with the ladder
 * that decides each step's gems and the rest after the last one. Build lays out the widgets and
 * wires the two buttons, then Construct supplies the services and creates the ladder; until then
 * opening shows no reward data and a click on the watch button does nothing. A click goes through
 * the rewarded video request, whose success callback pays by way of the ladder and redraws. Update
 * runs the countdown and switches the button between its caption and its timer.
 */
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "meta/CountdownText.h"
#include "services/AdsManager.h"
#include "services/RotatingSpriteEffect.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 1080.0f};
// Shared by the turning rays, at 0.45 alpha, and the progress bar, so the two match.
constexpr Engine::Color LadderColor = Engine::Color::FromRgb(0x6fd3ff);
} // namespace

HardCurrencyForAdsWindowHandler& HardCurrencyForAdsWindowHandler::Build(const UiBuilder& ui,
                                                                        Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "HardCurrencyForAdsWindow", "HardCurrencyForAdsWindow_Title",
                           PanelSize, "FreeGemsCloseButton");
    auto& window = parts.root.AddComponent<HardCurrencyForAdsWindowHandler>();
    Engine::GameObject& content = parts.content;

    auto& text = UiBuilder::Label(content, "Text", "", UiBuilder::BodySize, {0.5f, 1.0f}, {0.0f, -70.0f},
                                  {760.0f, 100.0f});
    UiBuilder::Localize(text, "HardCurrencyForAdsWindow_Text");
    ui.Image(content, "Rays", "EffectRays", {0.5f, 0.5f}, {0.0f, 130.0f}, {520.0f, 520.0f},
             LadderColor.WithAlpha(0.45f))
        .Object()
        .AddComponent<RotatingSpriteEffect>();
    ui.Image(content, "Gem", "IconGem", {0.5f, 0.5f}, {0.0f, 150.0f}, {260.0f, 260.0f});
    // The "+1" is only a first text; UpdateDisplay replaces it with the ladder's own reward text
    // on opening.
    auto& reward = UiBuilder::Label(content, "CurrentRewardText", "+1", 96.0f, {0.5f, 0.5f}, {0.0f, -60.0f},
                                    {400.0f, 120.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto bar =
        ui.ProgressBar(content, "LadderBar", {0.5f, 0.5f}, {0.0f, -170.0f}, {640.0f, 64.0f}, LadderColor);
    auto& button = ui.Button(content, "FreeGemsWatchButton", "ButtonOrange", "", {0.5f, 0.0f}, {0.0f, 130.0f},
                             {520.0f, 150.0f});
    ui.Image(button.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {70.0f, 6.0f}, {96.0f, 96.0f});
    auto& caption = UiBuilder::Label(button.Object(), "DefaultText", "", UiBuilder::ButtonTextSize,
                                     {0.5f, 0.5f}, {40.0f, 6.0f}, {360.0f, 100.0f});
    UiBuilder::Localize(caption, "HardCurrencyForAdsWindow_Watch");
    auto& timer = UiBuilder::Label(button.Object(), "TimerText", "", 56.0f, {0.5f, 0.5f}, {40.0f, 6.0f},
                                   {360.0f, 100.0f});
    // The timer has the same place and size on the button as the caption, so only one of them may
    // be active. It starts hidden, and Update swaps the two.
    timer.Object().SetActive(false);
    window.Init({&reward, &timer, &caption.Object(), &button, &bar.fill});

    // The subscriptions are kept in the window itself, because their callbacks refer to it.
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(button.onClick, [&window] { window.GiveHardCurrencyForAds(); });
    return window;
}

void HardCurrencyForAdsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                                PlayerInfoController& player, AdsManager* adsManager,
                                                InfoMessageWindowHandler* info, const Engine::Clock& clock)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
    _adsManager = adsManager;
    _info = info;
    _ladder = std::make_unique<HardCurrencyAdLadder>(clock);
}

// Stores handles instead of the raw pointers, so later code can check whether a widget still
// exists. A null field is skipped and leaves its handle as it was.
void HardCurrencyForAdsWindowHandler::Init(const Widgets& widgets)
{
    if (widgets.currentRewardText)
        _currentRewardText = widgets.currentRewardText->GetHandle<Engine::Text>();
    if (widgets.buttonTimerText)
        _buttonTimerText = widgets.buttonTimerText->GetHandle<Engine::Text>();
    if (widgets.buttonDefaultText)
        _buttonDefaultText = widgets.buttonDefaultText->GetHandle();
    if (widgets.buttonAds)
        _buttonAds = widgets.buttonAds->GetHandle<Engine::Button>();
    if (widgets.progressBarImage)
        _progressBarImage = widgets.progressBarImage->GetHandle<Engine::Image>();
}

// The order matters: a rest that ran out while the window was closed is ended first, so that
// UpdateDisplay draws the fresh ladder. The last call sets the caption, timer and button at once
// instead of on the next frame.
void HardCurrencyForAdsWindowHandler::OpenWindow()
{
    if (_ladder)
        _ladder->ResetIfTimedOut();
    UpdateDisplay();
    GameWindow::OpenWindow();
    Update(0.0f);
}

std::string HardCurrencyForAdsWindowHandler::NotOpenedError() const
{
    return "Trying to close HardCurrencyForAdsWindowHandler window, but it is not opened.";
}

void HardCurrencyForAdsWindowHandler::UpdateDisplay()
{
    if (!_ladder)
        return;
    if (auto* text = _currentRewardText.Get())
        text->SetText(_ladder->RewardText());
    if (auto* bar = _progressBarImage.Get())
        bar->SetFillAmount(_ladder->ProgressFill());
}

// Refuses while the ladder rests, whatever the button's state, so the rule does not depend on the
// button being disabled in time.
void HardCurrencyForAdsWindowHandler::GiveHardCurrencyForAds()
{
    if (!_ladder || _ladder->IsResting())
        return;
    RewardedVideoRequest::ShowFor<HardCurrencyForAdsWindowHandler>(
        *this, _adsManager, _info, AdRewardName,
        [](HardCurrencyForAdsWindowHandler& window)
        {
            // Paying comes first because it moves the ladder on; the redraw after it then shows
            // the next step. The ladder and player are used here unchecked, which is why the last
            // callback tests both.
            window._ladder->RewardWatched(*window._player);
            window.UpdateDisplay();
            window._player->AnimateHardCurrencyReceivedDefault();
        },
        [](HardCurrencyForAdsWindowHandler& window) { return window._ladder && window._player; });
}

void HardCurrencyForAdsWindowHandler::Update(float)
{
    if (!_ladder)
        return;
    const bool resting = _ladder->IsResting();
    if (resting)
    {
        // Zero or less means the rest is over: with -0.2 seconds left the ladder is reset, and the
        // reward and bar are redrawn in this same call.
        const double left = _ladder->SecondsUntilReset();
        if (left <= 0.0)
        {
            Engine::Log::Info(fmt::format("timeUntilReset.TotalSeconds: {0}", left));
            _ladder->ResetIfTimedOut();
            UpdateDisplay();
        }
        if (auto* timer = _buttonTimerText.Get())
            timer->SetText(CountdownText::MinutesSeconds(left));
    }
    // Asked again instead of reusing the first answer, since the reset above may just have ended
    // the rest. The caption and the button then come back without waiting a frame.
    const bool stillResting = _ladder->IsResting();
    if (auto* timer = _buttonTimerText.Get())
        timer->Object().SetActive(stillResting);
    if (auto* caption = _buttonDefaultText.Get())
        caption->SetActive(!stillResting);
    if (auto* button = _buttonAds.Get())
        button->SetInteractable(!stillResting);
}

} // namespace ZembraClicker
