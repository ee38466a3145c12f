/*
 * Builds the speed-boost popup and keeps its meter, clock and reward timers in step with the boost
 * time held by the player controller. Build lays out the widgets and wires the buttons, after
 * which Construct has to supply the player and the saves the handlers work with. Both purchase
 * paths end in the player's AddSpeedBoostTime; rewards are handled by a listener on the player's
 * time-added event, not by the buttons. Reward state lives in _rewards and travels through the
 * save document, while Update redraws only while the window is open.
 */
#include "ui/windows/SpeedBoostWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

#include <algorithm>
#include <cstdio>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{940.0f, 1420.0f};
// Shared by the bar and the reward markers above it, so a marker's x stays true to the fill when
// the width changes.
constexpr float MeterWidth = 760.0f;
constexpr float MeterY = -560.0f;
constexpr Vec2 MeterSize{MeterWidth, 80.0f};
constexpr float MarkersY = -380.0f;
constexpr Vec2 MarkerIconSize{110.0f, 110.0f};
constexpr Vec2 BuyButtonSize{380.0f, 150.0f};
constexpr float BuyButtonX = 200.0f;
constexpr float BuyButtonsY = 390.0f;
constexpr Vec2 TimeWarpsButtonSize{560.0f, 140.0f};
constexpr float TimeWarpsButtonY = 110.0f;
// Indexed by the reward loop in Build, so it needs an entry for each of the RewardCount rewards.
constexpr const char* RewardIcons[] = {"IconCoin", "IconFreeGold", "IconGem"};
} // namespace

SpeedBoostWindowHandler& SpeedBoostWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "SpeedBoostWindow", "SpeedBoostWindow_Title", PanelSize,
                           "SpeedBoostCloseButton");
    auto& window = parts.root.AddComponent<SpeedBoostWindowHandler>();
    Engine::GameObject& content = parts.content;

    auto& text =
        UiBuilder::Label(content, "Description", "", 44.0f, {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 150.0f});
    text.SetWrap(true);
    UiBuilder::Localize(text, "SpeedBoostWindow_Description");

    // The rewards sit over the meter where the boost time that pays them lies.
    for (int i = 0; i < SpeedBoostRewards::RewardCount; ++i)
    {
        // The share of a full meter maps to an x measured from the centre: a reward at 450 s of
        // 900 would give 0.5 and x = -380 + 760 * 0.5 = 0, right over the middle.
        const float at = float(SpeedBoostRewards::SecondsLeftNeeded[std::size_t(i)]) / float(MaxTimeSeconds);
        const float x = -MeterWidth / 2.0f + MeterWidth * at;
        auto& marker = UiBuilder::Rect(content, "Reward" + std::to_string(i + 1), {0.5f, 1.0f}, {x, MarkersY},
                                       {170.0f, 250.0f});
        auto& icon = ui.Image(marker.Object(), "Reward" + std::to_string(i + 1) + "Icon", RewardIcons[i],
                              {0.5f, 0.5f}, {0.0f, 40.0f}, MarkerIconSize);
        window._rewardIcons[std::size_t(i)] = icon.Object().GetHandle();
        // The third amount is fixed text, so no handle is kept for it; OnOpening fills in the
        // first two from what the player controller reports.
        auto& amount = UiBuilder::Label(marker.Object(), "RewardText", i == 2 ? "+13" : "+0", 38.0f,
                                        {0.5f, 0.5f}, {0.0f, -40.0f}, {170.0f, 50.0f},
                                        Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
        if (i < 2)
            window._rewardTexts[std::size_t(i)] = amount.GetHandle<Engine::Text>();
        // The timer's parent shows only while the reward waits.
        auto& timerPanel = ui.Image(marker.Object(), "TimerPanel", "PanelRow", {0.5f, 0.5f}, {0.0f, 40.0f},
                                    {150.0f, 64.0f}, Engine::Color::FromRgb(0x2a1a3a).WithAlpha(0.85f));
        // Has to stay a direct child of the panel: UpdateRewardTimers finds the panel to show or
        // hide through the label's parent.
        auto& timer = UiBuilder::Label(timerPanel.Object(), "Timer" + std::to_string(i + 1), "00:00", 36.0f,
                                       {0.5f, 0.5f}, {0.0f, 2.0f}, {140.0f, 56.0f});
        window._timers[std::size_t(i)] = timer.GetHandle<Engine::Text>();
        timerPanel.Object().SetActive(false);
    }
    auto bar = ui.ProgressBar(content, "SpeedBoostMeter", {0.5f, 1.0f}, {0.0f, MeterY}, MeterSize,
                              Engine::Color::FromRgb(0x6fd3ff));
    window.ProgressBarImage = bar.fill.GetHandle<Engine::Image>();
    auto& clockCaption = UiBuilder::Label(content, "ClockCaption", "", 38.0f, {0.5f, 1.0f},
                                          {0.0f, MeterY - 90.0f}, {600.0f, 56.0f});
    UiBuilder::Localize(clockCaption, "SpeedBoostWindow_TimeLeft");
    window.ClockText = UiBuilder::Label(content, "ClockText", "00:00", 72.0f, {0.5f, 1.0f},
                                        {0.0f, MeterY - 160.0f}, {400.0f, 90.0f})
                           .GetHandle<Engine::Text>();

    // The label is written out by hand and must change together with BoostSecondsPerPurchase: 150
    // s is 2:30. The gem button repeats it, though its price comes from the constant.
    auto& ad = ui.Button(content, "SpeedBoostAdButton", "ButtonOrange", "+2:30", {0.5f, 0.0f},
                         {-BuyButtonX, BuyButtonsY}, BuyButtonSize);
    ui.Image(ad.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {60.0f, 4.0f}, {90.0f, 90.0f});
    auto& gems = ui.Button(content, "SpeedBoostGemsButton", "ButtonPurple", "+2:30", {0.5f, 0.0f},
                           {BuyButtonX, BuyButtonsY}, BuyButtonSize);
    // The price sits where the video icon sits on its twin: a gem with its count under it.
    ui.Image(gems.Object(), "Price", "IconGem", {0.0f, 0.5f}, {60.0f, 16.0f}, {76.0f, 76.0f});
    UiBuilder::Label(gems.Object(), "Amount", std::to_string(HardCurrencyBoostPrice), 34.0f, {0.0f, 0.5f},
                     {60.0f, -38.0f}, {80.0f, 44.0f});
    auto& warps = ui.TermButton(content, "SpeedBoostTimeWarpsButton", "ButtonBlue", "MainScreen_TimeWarps",
                                {0.5f, 0.0f}, {0.0f, TimeWarpsButtonY}, TimeWarpsButtonSize);
    ui.Image(warps.Object(), "Icon", "IconTimeWarp", {0.0f, 0.5f}, {60.0f, 4.0f}, {96.0f, 96.0f});

    window._subscriptions.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._subscriptions.emplace_back(ad.onClick, [&window] { window.BuySpeedBoostTimeForAds(); });
    window._subscriptions.emplace_back(gems.onClick,
                                       [&window] { window.BuySpeedBoostTimeForHardCurrency(); });
    window._subscriptions.emplace_back(warps.onClick, [&window] { window.OpenTimeWarps(); });
    return window;
}

// To be called once, after Build: a second call would add the listeners again, and each added
// boost would then run the reward check twice. The player, the saves and the time-warps window are
// kept as raw pointers and must outlive their use here; the ads manager and the info window may be
// null and are held by handles.
void SpeedBoostWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                        PlayerInfoController& player, SaveManager& saves,
                                        AdsManager* adsManager, InfoMessageWindowHandler* info,
                                        IGameWindow* timeWarps)
{
    ConstructWindow(mainUi, sounds);
    _player = &player;
    _saves = &saves;
    if (adsManager)
        _ads = adsManager->GetHandle<AdsManager>();
    if (info)
        _info = info->GetHandle<InfoMessageWindowHandler>();
    _timeWarps = timeWarps;
    _subscriptions.emplace_back(player.OnSpeedBoostTimeAdded, [this] { GiveRewardsIfCan(); });
    // The reward times arrive with the player state's document, and go back on every save.
    _subscriptions.emplace_back(player.OnPlayerInfoInitialized,
                                [this]
                                {
                                    if (_saves)
                                        if (GameSaveDtoV2* document = _saves->GetLatestSaveFile())
                                            LoadGameData(*document);
                                });
    _subscriptions.emplace_back(saves.OnNeedToSave,
                                [this](GameSaveDtoV2& document) { SaveGameData(document); });
}

void SpeedBoostWindowHandler::LoadGameData(const GameSaveDtoV2& save)
{
    // The loaded entry is read against LocalNow, the same clock that later decides payouts and
    // countdowns.
    _rewards.LoadGameData(save.SpeedBoostRewardsSaveEntryDto, GetRuntime().GetClock().LocalNow());
}

void SpeedBoostWindowHandler::SaveGameData(GameSaveDtoV2& save) const
{
    _rewards.SaveGameData(save.SpeedBoostRewardsSaveEntryDto);
}

int SpeedBoostWindowHandler::CurrentTimeSeconds() const
{
    return _player ? _player->GetSpeedBoostSecondsLeft() : 0;
}

// Negative input counts as zero and whole hours are dropped: 150 gives 02:30, 3600 gives 00:00 and
// 3725 gives 02:05.
std::string SpeedBoostWindowHandler::MinutesSeconds(int seconds)
{
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

void SpeedBoostWindowHandler::BuySpeedBoostTimeForHardCurrency()
{
    if (!_player)
        return;
    // The gems must be gone before any time is added; when the removal fails, the boost is
    // untouched and only the warning appears.
    if (_player->TryRemoveHardCurrency(HardCurrencyBoostPrice, HardCurrencySource))
    {
        PlaySound(SoundId::Purchase);
        _player->AddSpeedBoostTime(BoostSecondsPerPurchase);
    }
    else if (auto* mainUi = MainUi())
        mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
}

// The reward lambda adds the time without checking _player; the last lambda states that condition
// for the request. Both get the window as an argument rather than capturing this.
void SpeedBoostWindowHandler::BuySpeedBoostTimeForAds()
{
    RewardedVideoRequest::ShowFor<SpeedBoostWindowHandler>(
        *this, _ads.Get(), _info.Get(), AdRewardName,
        [](SpeedBoostWindowHandler& window) { window._player->AddSpeedBoostTime(BoostSecondsPerPurchase); },
        [](SpeedBoostWindowHandler& window) { return window._player != nullptr; });
}

// Without a target window the click changes nothing and this window stays open. Otherwise it
// closes first, and only if it is open, since closing an unopened window is the error case
// NotOpenedError words.
void SpeedBoostWindowHandler::OpenTimeWarps()
{
    if (!_timeWarps)
        return;
    if (IsOpen())
        CloseWindow();
    _timeWarps->OpenWindow();
}

// Runs whenever boost time is added, even with the window closed. _rewards decides what is due and
// returns the numbers of the rewards it paid; the loop below only animates and saves.
void SpeedBoostWindowHandler::GiveRewardsIfCan()
{
    if (!_player)
        return;
    const std::vector<int> paid = _rewards.GiveRewardsIfCan(*_player, _player->GetSpeedBoostSecondsLeft(),
                                                            GetRuntime().GetClock().LocalNow());
    MainUiCanvasHandler* mainUi = MainUi();
    for (int reward : paid)
    {
        // Rewards are numbered from 1 while the arrays start at 0. If the icon is gone, the
        // currency flies from a fixed point instead.
        Engine::GameObject* icon = _rewardIcons[std::size_t(reward - 1)].Get();
        const Vec2 from = icon ? icon->WorldPosition().XY() : Vec2{540.0f, 960.0f};
        if (mainUi)
        {
            if (reward == 3)
                mainUi->AnimateFlyingHardCurrency(from, false);
            else
                mainUi->AnimateFlyingSoftCurrency(from, false);
            mainUi->ShowBonusSplash(reward == 3 ? GameRewardType::HardCurrency
                                                : GameRewardType::SoftCurrency);
        }
        // The gems are worth a save at once; the income rewards wait for the next regular one.
        if (reward == 3 && _saves)
            _saves->SaveInBackground();
    }
    UpdateRewardTimers();
}

// 450 s left gives 0.5; beyond 900 s the bar stays full, so 1000 s draws a full bar while the
// clock reads 16:40.
float SpeedBoostWindowHandler::TargetFill() const
{
    const float t = float(CurrentTimeSeconds() - MinTimeSeconds) / float(MaxTimeSeconds - MinTimeSeconds);
    return std::clamp(t, 0.0f, 1.0f);
}

// The meter jumps to its value here instead of easing from wherever it stood when the window last
// closed. The two income amounts are asked for anew on each opening and keep that value until the
// next one.
void SpeedBoostWindowHandler::OnOpening()
{
    _currentMeterProgress = TargetFill();
    if (auto* fill = ProgressBarImage.Get())
        fill->SetFillAmount(_currentMeterProgress);
    if (auto* clock = ClockText.Get())
        clock->SetText(MinutesSeconds(CurrentTimeSeconds()));
    if (_player)
    {
        if (auto* text = _rewardTexts[0].Get())
            text->SetText(
                "+" + _player->GetTimeWarpRewardForHours(SpeedBoostRewards::TimeWarpReward1Hours).ToString());
        if (auto* text = _rewardTexts[1].Get())
            text->SetText(
                "+" + _player->GetTimeWarpRewardForHours(SpeedBoostRewards::TimeWarpReward2Hours).ToString());
    }
    UpdateRewardTimers();
}

void SpeedBoostWindowHandler::Update(float dt)
{
    if (!IsOpen())
        return;
    const float target = TargetFill();
    // Covers a share of the remaining gap per frame, so a purchase makes the bar glide: with dt =
    // 0.1 the share is 0.35, and a bar at 0.2 heading for 0.5 moves to 0.305. The cap at 1 keeps a
    // long frame from overshooting.
    _currentMeterProgress += (target - _currentMeterProgress) * std::min(1.0f, dt * MeterSpeed);
    if (auto* fill = ProgressBarImage.Get())
        fill->SetFillAmount(_currentMeterProgress);
    if (auto* clock = ClockText.Get())
        clock->SetText(MinutesSeconds(CurrentTimeSeconds()));
    const double now = GetRuntime().GetClock().GameTime();
    // Game time only paces this refresh to about once a second; the countdowns themselves use
    // LocalNow.
    if (now - _lastUpdateTime >= 1.0)
    {
        _lastUpdateTime = now;
        UpdateRewardTimers();
    }
}

// A timer panel is visible exactly while its reward isn't due. A label whose handle or parent is
// gone is skipped, and the text is set only when its panel is shown.
void SpeedBoostWindowHandler::UpdateRewardTimers()
{
    const Engine::DateTimeOffset now = GetRuntime().GetClock().LocalNow();
    for (int reward = 1; reward <= SpeedBoostRewards::RewardCount; ++reward)
    {
        Engine::Text* timer = _timers[std::size_t(reward - 1)].Get();
        Engine::GameObject* panel = timer ? timer->Object().Parent() : nullptr;
        if (!timer || !panel)
            continue;
        const bool due = _rewards.IsDue(reward, now);
        panel->SetActive(!due);
        if (!due)
            timer->SetText(MinutesSeconds(_rewards.SecondsUntilAvailable(reward, now)));
    }
}

} // namespace ZembraClicker
