/*
 * Lays out the spin popup and keeps it in step with a LuckySpinWheel, which owns the rules of a
 * turn. Build creates the widgets, stores them through Init and wires the clicks; Construct then
 * supplies the player, the wheel and the optional services. The three turn buttons lead to
 * StartTurn, which asks the wheel for a plan and passes it to Animate; SpinStopped ends the turn.
 * Update works out button states and countdowns afresh from the wheel, and is also called directly
 * after a state change. Widgets are held as handles and checked at each use, so one that is gone
 * is skipped.
 */
#include "ui/windows/LuckySpinWindow.h"

#include "economy/PlayerInfoController.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "meta/CountdownText.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{980.0f, 1560.0f};
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float WheelY = 250.0f;
constexpr float WheelDiameter = 640.0f;
constexpr Vec2 SmallButtonSize{400.0f, 150.0f};
constexpr float SmallButtonsY = -430.0f;
constexpr float SmallButtonX = 215.0f;
constexpr Engine::Color RimColor = Engine::Color::FromRgb(0x2a1a3a).WithAlpha(0.35f);

// Gives an empty handle for null, so Init accepts a Widgets whose fields were left at nullptr.
template <typename T> Engine::Handle<T> HandleOf(T* component)
{
    // The template keyword is required because the type of component depends on T; without it the
    // < would be read as less-than.
    return component ? component->template GetHandle<T>() : Engine::Handle<T>();
}

// A GameObject's GetHandle takes no type argument, so it needs its own overload. For a GameObject
// pointer the compiler prefers this non-template over the template above.
Engine::Handle<Engine::GameObject> HandleOf(Engine::GameObject* object)
{
    return object ? object->GetHandle() : Engine::Handle<Engine::GameObject>();
}
} // namespace

// The buttons can be clicked as soon as this returns, but until Construct has set the wheel,
// StartTurn and BuyForAds return without doing anything.
LuckySpinWindow& LuckySpinWindow::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts =
        ui.Window(popupParent, "LuckySpinWindow", "LuckySpinWindow_Title", PanelSize, "LuckySpinCloseButton");
    auto& window = parts.root.AddComponent<LuckySpinWindow>();
    Engine::GameObject& content = parts.content;
    Widgets w;

    ui.Image(content, "Glow", "EffectRays", Centre, {0.0f, WheelY}, {900.0f, 900.0f},
             UiBuilder::Gold.WithAlpha(0.35f));
    // The rim is 680 across and centred at 240 against the wheel's 250, so it reaches 10 past the
    // wheel at the upper edge and 30 at the lower one, like a shadow.
    ui.Image(content, "Rim", "DotOn", Centre, {0.0f, WheelY - 10.0f},
             Vec2{1.0f, 1.0f} * (WheelDiameter + 40.0f), RimColor);
    auto& wheel = ui.Image(content, "SpinnableObject", "LuckySpinWheel", Centre, {0.0f, WheelY},
                           {WheelDiameter, WheelDiameter});
    w.spinnableObject = &wheel.Object();
    // Works out at 250 + 320 + 20 = 590, which is 20 beyond the wheel's upper edge at 570.
    const Vec2 pointer{0.0f, WheelY + WheelDiameter * 0.5f + 20.0f};
    ui.Image(content, "Pointer", "LuckySpinPointer", Centre, pointer, {120.0f, 150.0f});
    // Where the prize's coins and gems set off: the pointer, over the sector that won.
    w.softCurrencyReward1Icon =
        &UiBuilder::Rect(content, "SoftCurrencyReward1Icon", Centre, pointer, {1, 1}).Object();
    w.softCurrencyReward2Icon =
        &UiBuilder::Rect(content, "SoftCurrencyReward2Icon", Centre, pointer, {1, 1}).Object();
    w.hardCurrencyRewardIcon =
        &UiBuilder::Rect(content, "HardCurrencyRewardIcon", Centre, pointer, {1, 1}).Object();

    auto& free = ui.TermButton(content, "LuckySpinFreeButton", "ButtonGreen", "LuckySpinWindow_FreeSpin",
                               Centre, {0.0f, -200.0f}, {520.0f, 160.0f});
    w.freeSpinButton = &free;
    // Takes the same spot as the free spin button. Update keeps just one of the two active.
    auto& freeTimer =
        UiBuilder::Rect(content, "NextFreeSpinTimer", Centre, {0.0f, -200.0f}, {820.0f, 120.0f});
    ui.Image(freeTimer.Object(), "Back", "PanelInner", Centre, {0.0f, 0.0f}, {820.0f, 120.0f});
    auto& freeTimerLabel =
        UiBuilder::Label(freeTimer.Object(), "Text", "", 50.0f, Centre, {0.0f, 4.0f}, {760.0f, 90.0f});
    w.nextFreeSpinTimer = &freeTimer.Object();
    // The term has a TIME parameter, which Update fills with the countdown.
    w.nextFreeSpinTimerText = &UiBuilder::Localize(freeTimerLabel, "LuckySpinWindow_NextFreeSpin");

    auto& ads = ui.Button(content, "LuckySpinAdButton", "ButtonOrange", "", Centre,
                          {-SmallButtonX, SmallButtonsY}, SmallButtonSize);
    ui.Image(ads.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {62.0f, 6.0f}, {90.0f, 90.0f});
    auto& adsCaption = UiBuilder::Label(ads.Object(), "Caption", "", UiBuilder::ButtonTextSize, Centre,
                                        {45.0f, 6.0f}, {260.0f, 90.0f});
    UiBuilder::Localize(adsCaption, "LuckySpinWindow_SpinForVideo");
    auto& adsTimer =
        UiBuilder::Label(ads.Object(), "Timer", "", 46.0f, Centre, {45.0f, 6.0f}, {270.0f, 90.0f});
    // The timer lies over the caption, so it starts hidden; Update swaps the two when the attempts
    // run out or come back.
    adsTimer.Object().SetActive(false);
    w.adsButton = &ads;
    w.adsButtonText = &adsCaption.Object();
    w.adsButtonTimer = &adsTimer;
    // The text is a placeholder until UpdateAttemtps writes the real counts.
    w.attemptsText = &UiBuilder::Label(content, "AttemptsText", "(3/3)", 44.0f, Centre,
                                       {-SmallButtonX, SmallButtonsY - 120.0f}, {300.0f, 64.0f});

    auto& gems = ui.Button(content, "LuckySpinGemsButton", "ButtonPurple", "", Centre,
                           {SmallButtonX, SmallButtonsY}, SmallButtonSize);
    auto& gemsCaption = UiBuilder::Label(gems.Object(), "Caption", "", UiBuilder::ButtonTextSize, Centre,
                                         {-50.0f, 6.0f}, {220.0f, 90.0f});
    UiBuilder::Localize(gemsCaption, "LuckySpinWindow_SpinForGems");
    auto& gem = ui.Image(gems.Object(), "Price", "IconGem", Centre, {110.0f, 6.0f}, {84.0f, 84.0f});
    // The label is made from the wheel's constant, so a change of price shows here without a
    // second edit.
    UiBuilder::Label(gem.Object(), "Amount", std::to_string(LuckySpinWheel::HardCurrencyPrice), 40.0f, Centre,
                     {0.0f, -2.0f}, {70.0f, 56.0f});
    w.hardCurrencyButton = &gems;
    w.closeButton = &parts.closeButton;
    // Init turns the raw pointers into handles, so the local Widgets can go when Build returns.
    window.Init(w);

    // The callbacks hold a bare reference to the window, which is why their subscriptions are
    // stored in the window itself.
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(free.onClick, [&window] { window.UseFreeLuckySpin(); });
    window._clicks.emplace_back(ads.onClick, [&window] { window.BuyForAds(); });
    window._clicks.emplace_back(gems.onClick, [&window] { window.BuyForHardCurrency(); });
    return window;
}

// The player and the wheel are kept as plain pointers and must outlive the window. The splash is
// kept as a handle, so its disappearance is noticed.
void LuckySpinWindow::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                PlayerInfoController& player, LuckySpinWheel& wheel, AdsManager* adsManager,
                                InfoMessageWindowHandler* info, BonusEffectSplashScreenWindowHandler* splash)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
    _wheel = &wheel;
    _adsManager = adsManager;
    _info = info;
    _splash = HandleOf(splash);
    // Keeps the counter right when the attempts change while the window is already built, without
    // waiting for the next opening.
    _attemptsChanged = Engine::Subscription(player.OnSpinAttemptsChanged,
                                            [this](int available) { UpdateAttemtps(available); });
}

void LuckySpinWindow::Init(const Widgets& widgets)
{
    _spinnable = HandleOf(widgets.spinnableObject);
    _adsButton = HandleOf(widgets.adsButton);
    _attemptsText = HandleOf(widgets.attemptsText);
    _nextFreeSpinTimer = HandleOf(widgets.nextFreeSpinTimer);
    _nextFreeSpinTimerText = HandleOf(widgets.nextFreeSpinTimerText);
    _freeSpinButton = HandleOf(widgets.freeSpinButton);
    _adsButtonText = HandleOf(widgets.adsButtonText);
    _adsButtonTimer = HandleOf(widgets.adsButtonTimer);
    _hardCurrencyButton = HandleOf(widgets.hardCurrencyButton);
    _closeButton = HandleOf(widgets.closeButton);
    _softIcon1 = HandleOf(widgets.softCurrencyReward1Icon);
    _softIcon2 = HandleOf(widgets.softCurrencyReward2Icon);
    _hardIcon = HandleOf(widgets.hardCurrencyRewardIcon);
}

void LuckySpinWindow::OnOpening()
{
    // The narrator's first-visit line belongs to the narrator; the flag stays for it to set.
    if (_player)
        UpdateAttemtps(_player->SpinAttemptsAvailable());
    // Sets buttons and countdowns at once, so the window does not open with the state it was
    // closed in. It comes after UpdateAttemtps because it has the last word on the video button.
    Update(0.0f);
}

// Writes the counter, for example "(2/3)" for two attempts out of three. The video button is
// enabled here by the count alone; Update also takes a running turn into account and overrides
// this.
void LuckySpinWindow::UpdateAttemtps(int spinAttemptsAvailable)
{
    if (!_player)
        return;
    if (auto* text = _attemptsText.Get())
        text->SetText("(" + std::to_string(spinAttemptsAvailable) + "/" +
                      std::to_string(_player->SpinAttemptsMax()) + ")");
    if (auto* button = _adsButton.Get())
        button->SetInteractable(spinAttemptsAvailable > 0);
}

void LuckySpinWindow::UseFreeLuckySpin()
{
    StartTurn(LuckySpinKind::Free);
}

// The wheel is asked before the video, so nobody watches one for a turn that cannot be given. The
// turn itself starts only in the callback.
void LuckySpinWindow::BuyForAds()
{
    if (!_wheel || !_wheel->CanRequestAdSpin())
        return;
    // The callback captures nothing and gets the window as its argument, so it stores no pointer
    // to this window.
    RewardedVideoRequest::ShowFor<LuckySpinWindow>(*this, _adsManager, _info, LuckySpinWheel::AdRewardName,
                                                   [](LuckySpinWindow& window)
                                                   { window.StartTurn(LuckySpinKind::Ad); });
}

// The price is not checked here: the wheel refuses the turn when the gems are short, and StartTurn
// shows the warning.
void LuckySpinWindow::BuyForHardCurrency()
{
    StartTurn(LuckySpinKind::HardCurrency);
}

void LuckySpinWindow::StartTurn(LuckySpinKind kind)
{
    if (!_wheel)
        return;
    // The prize is paid before the wheel moves; its own banners (a boost starting, loot boxes
    // landing) wait for the wheel to stop so they do not give the result away.
    auto* splash = _splash.Get();
    // The flag pairs one Hold with one Release. A second request during a turn finds it set and
    // does not hold again.
    if (splash && !_holdingSplash)
    {
        splash->Hold();
        _holdingSplash = true;
    }
    const LuckySpinWheel::SpinStart start = _wheel->Spin(kind);
    if (!start.Started())
    {
        // A refusal while the wheel is still turning must leave the hold in place, since
        // SpinStopped of the running turn will release it. Otherwise the hold has no turn to wait
        // for and is undone here.
        if (!_wheel->IsSpinning() && splash && _holdingSplash)
        {
            splash->Release();
            _holdingSplash = false;
        }
        // Other refusals end without a message.
        if (start.refusal == LuckySpinRefusal::NotEnoughHardCurrency)
            if (auto* mainUi = MainUi())
                mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
        return;
    }
    _lastSector = start.plan.sector;
    Animate(start.plan);
    // Brings the buttons in line with the new turn in the same call.
    Update(0.0f);
}

void LuckySpinWindow::Animate(const LuckySpinWheel::SpinPlan& plan)
{
    auto* wheel = _spinnable.Get();
    // With no wheel object to turn, the turn still has to end, or SpinFinished would not be called
    // and the splash would stay held.
    if (!wheel)
    {
        SpinStopped(plan.sector);
        return;
    }
    float angle = wheel->LocalRotation();
    // Takes off whole turns, so the picture does not visibly jump: 1845 becomes 45. This keeps
    // past turns from piling up in the start angle.
    while (angle >= 360.0f)
        angle -= 360.0f;
    wheel->SetLocalRotation(angle);
    // The completion holds a handle instead of this, so it does nothing if the window has gone by
    // then.
    Engine::Handle<LuckySpinWindow> self = GetHandle<LuckySpinWindow>();
    const int sector = plan.sector;
    _tweenSequence = Engine::Tweens::Rotate(*wheel, plan.targetAngle, plan.durationSeconds)
                         .SetEase(EasingType)
                         .OnComplete(
                             [self, sector]
                             {
                                 if (auto* window = self.Get())
                                     window->SpinStopped(sector);
                             });
}

void LuckySpinWindow::SpinStopped(int sector)
{
    // Sectors 0 and 4 show coins, each from its own icon, and sector 2 shows gems. This is display
    // only and pays nothing.
    switch (sector)
    {
    case 0:
    case 4:
        PlaySound(SoundId::Purchase);
        FlyFrom(sector == 0 ? _softIcon1 : _softIcon2, false);
        if (auto* mainUi = MainUi())
            mainUi->ShowBonusSplash(GameRewardType::SoftCurrency);
        break;
    // These sectors get just the sound here; banners held back by the splash are let go by the
    // Release below.
    case 1:
    case 3:
        PlaySound(SoundId::Purchase);
        break;
    case 2:
        FlyFrom(_hardIcon, true);
        if (auto* mainUi = MainUi())
            mainUi->ShowBonusSplash(GameRewardType::HardCurrency);
        break;
    default:
        break;
    }
    // Must come before the Update at the end, which reads the wheel's spinning state to set the
    // buttons.
    if (_wheel)
        _wheel->SpinFinished();
    if (auto* splash = _splash.Get(); splash && _holdingSplash)
        splash->Release();
    // Cleared even if the splash has gone, so that the next turn can hold again.
    _holdingSplash = false;
    Update(0.0f);
}

// Without the main UI or the icon the flight is skipped; the prize itself does not depend on it.
void LuckySpinWindow::FlyFrom(const Engine::Handle<Engine::GameObject>& icon, bool hard)
{
    auto* mainUi = MainUi();
    auto* source = icon.Get();
    if (!mainUi || !source)
        return;
    if (hard)
        mainUi->AnimateFlyingHardCurrency(source->WorldPosition().XY(), false);
    else
        mainUi->AnimateFlyingSoftCurrency(source->WorldPosition().XY(), false);
}

// The time step is ignored: the countdowns come from the wheel, so direct calls with 0 do not
// disturb them.
void LuckySpinWindow::Update(float)
{
    if (!_wheel || !_player)
        return;
    const bool spinning = _wheel->IsSpinning();
    const bool noAttempts = !_wheel->HasAdAttempts();
    if (auto* timer = _adsButtonTimer.Get())
    {
        timer->Object().SetActive(noAttempts);
        if (noAttempts)
            timer->SetText(CountdownText::HoursMinutesSeconds(_wheel->SecondsUntilAdAttempt()));
    }
    if (auto* caption = _adsButtonText.Get())
        caption->SetActive(!noAttempts);
    // One value decides both the free button and its countdown, so they cannot show together.
    const bool free = _wheel->CanSpinForFree();
    if (auto* button = _freeSpinButton.Get())
    {
        button->Object().SetActive(free);
        button->SetInteractable(!spinning);
    }
    if (auto* timer = _nextFreeSpinTimer.Get())
        timer->SetActive(!free);
    if (!free)
        if (auto* text = _nextFreeSpinTimerText.Get())
            text->SetParameterValue("TIME",
                                    CountdownText::HoursMinutesSeconds(_wheel->SecondsUntilFreeSpin()));
    // Stricter than UpdateAttemtps: having attempts is not enough while the wheel turns.
    if (auto* button = _adsButton.Get())
        button->SetInteractable(!spinning && !noAttempts);
    if (auto* button = _hardCurrencyButton.Get())
        button->SetInteractable(!spinning);
    // The prize shows when the wheel stops; closing before would hide it.
    if (auto* button = _closeButton.Get())
        button->SetInteractable(!spinning);
}

void LuckySpinWindow::OnDestroy()
{
    // Stops the turn before the base class tears the window down.
    _tweenSequence.Kill();
    GameWindow::OnDestroy();
}

} // namespace ZembraClicker
