/*
 * Shows the gold on offer and switches the collect button between its ready and waiting looks.
 * FreeGoldTimer decides whether gold is due; the window caches the last answer in _canCollect and
 * compares it in Update to catch the moment it changes. Construct must supply the timer before the
 * window opens, otherwise OnOpening, Update and Collect return at once. Collecting runs through
 * the same refresh, so the button, captions and countdown follow one flag.
 */
#include "ui/windows/FreeGoldTimedWindow.h"

#include "engine/scene/GameObject.h"
#include "meta/FreeGoldTimer.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 1080.0f};
} // namespace

FreeGoldTimedWindow& FreeGoldTimedWindow::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "FreeGoldTimedWindow", "FreeGoldWindow_Title", PanelSize,
                           "FreeGoldCloseButton");
    auto& window = parts.root.AddComponent<FreeGoldTimedWindow>();
    Engine::GameObject& content = parts.content;

    auto& text = UiBuilder::Label(content, "Text", "", UiBuilder::BodySize, {0.5f, 1.0f}, {0.0f, -70.0f},
                                  {760.0f, 100.0f});
    UiBuilder::Localize(text, "FreeGoldWindow_Text");
    ui.Image(content, "Rays", "EffectRays", {0.5f, 0.5f}, {0.0f, 120.0f}, {560.0f, 560.0f},
             UiBuilder::Gold.WithAlpha(0.55f));
    ui.Image(content, "Gold", "IconFreeGold", {0.5f, 0.5f}, {0.0f, 150.0f}, {300.0f, 300.0f});
    auto& amount = UiBuilder::Label(content, "GoldAmountText", "+0", 90.0f, {0.5f, 0.5f}, {0.0f, -70.0f},
                                    {760.0f, 120.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto& collect = ui.Button(content, "FreeGoldCollectButton", "ButtonGreen", "", {0.5f, 0.0f},
                              {0.0f, 130.0f}, {480.0f, 150.0f});
    auto& caption = UiBuilder::Label(collect.Object(), "CollectText", "", UiBuilder::ButtonTextSize,
                                     {0.5f, 0.5f}, {0.0f, 6.0f}, {420.0f, 100.0f});
    UiBuilder::Localize(caption, "FreeGoldWindow_Collect");
    auto& timerGroup =
        UiBuilder::Rect(collect.Object(), "TimerGroup", {0.5f, 0.5f}, {0.0f, 6.0f}, {440.0f, 120.0f});
    auto& nextIn = UiBuilder::Label(timerGroup.Object(), "NextIn", "", 34.0f, {0.5f, 0.5f}, {0.0f, 26.0f},
                                    {420.0f, 50.0f});
    UiBuilder::Localize(nextIn, "FreeGoldWindow_NextIn");
    auto& timer = UiBuilder::Label(timerGroup.Object(), "TimerText", "10:00", 48.0f, {0.5f, 0.5f},
                                   {0.0f, -24.0f}, {420.0f, 60.0f});
    // The values are matched to the Widgets fields by position, so their order here must follow
    // the struct. The caption and both other groups are passed as objects because they are
    // switched on and off whole.
    window.Init({&collect, &amount, &caption.Object(), &text.Object(), &timerGroup.Object(), &timer});

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(collect.onClick, [&window] { window.Collect(); });
    return window;
}

void FreeGoldTimedWindow::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, FreeGoldTimer& timer)
{
    ConstructWindow(mainUi, sounds);
    _timer = &timer;
}

// A null widget leaves its handle as it was, and the code that uses the handles skips empty ones,
// so a partial set of widgets is accepted.
void FreeGoldTimedWindow::Init(const Widgets& widgets)
{
    if (widgets.collectButton)
        _collectButton = widgets.collectButton->GetHandle<Engine::Button>();
    if (widgets.goldAmountText)
        _goldAmountText = widgets.goldAmountText->GetHandle<Engine::Text>();
    if (widgets.collectText)
        _collectText = widgets.collectText->GetHandle();
    if (widgets.fullText)
        _fullText = widgets.fullText->GetHandle();
    if (widgets.timerGroup)
        _timerGroup = widgets.timerGroup->GetHandle();
    if (widgets.timerText)
        _timerText = widgets.timerText->GetHandle<Engine::Text>();
}

void FreeGoldTimedWindow::OnOpening()
{
    if (!_timer)
        return;
    // Read before RefreshButton, which sets the button from this flag. Update alone would not do:
    // it refreshes the button just on a change, and the cached value may already match while the
    // button was never set.
    _canCollect = _timer->CanCollect();
    RefreshButton();
    if (auto* amount = _goldAmountText.Get())
        amount->SetText("+" + _timer->RewardAmount().ToString());
    // Sets the captions and the countdown during opening instead of waiting for the next frame's
    // update.
    Update(0.0f);
}

void FreeGoldTimedWindow::Update(float)
{
    if (!_timer)
        return;
    // The two values differ, so flipping the cached one makes it equal to the timer's answer. The
    // button and timer are thus refreshed once per change, not on every frame.
    if (_timer->CanCollect() != _canCollect)
    {
        _canCollect = !_canCollect;
        RefreshButton();
    }
    if (auto* caption = _collectText.Get())
        caption->SetActive(_canCollect);
    if (auto* full = _fullText.Get())
        full->SetActive(_canCollect);
    if (auto* group = _timerGroup.Get())
        group->SetActive(!_canCollect);
    // The countdown is rewritten on each update while waiting, since the time left keeps moving;
    // once gold is due its group is hidden and the text is left alone.
    if (!_canCollect)
        if (auto* timer = _timerText.Get())
            timer->SetText(_timer->GetTimeLeftForNextReward());
}

void FreeGoldTimedWindow::RefreshButton()
{
    if (auto* button = _collectButton.Get())
        button->SetInteractable(_canCollect);
    if (_timer)
        _timer->Refresh();
}

void FreeGoldTimedWindow::Collect()
{
    // Asks the timer itself rather than _canCollect, which is only as fresh as the last update, so
    // a tap is judged by the state at that moment and a repeated one pays nothing while the wait
    // runs.
    if (!_timer || !_timer->CanCollect())
        return;
    PlaySound(SoundId::ClickBasic);
    _timer->Collect();
    if (auto* mainUi = MainUi())
    {
        mainUi->AnimateFlyingSoftCurrency({0.0f, 0.0f}, true);
        mainUi->ShowBonusSplash(GameRewardType::SoftCurrency);
    }
    // Collecting changes the timer's answer, so the flag is read again and the button set at once.
    // The Update after it then finds no difference and simply swaps the captions for the
    // countdown.
    _canCollect = _timer->CanCollect();
    RefreshButton();
    Update(0.0f);
}

} // namespace ZembraClicker
