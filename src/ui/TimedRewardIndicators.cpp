/*
 * Puts reward badges on the menu button and countdown labels inside the side menu's entries, then
 * keeps them current. Build creates the objects and keeps handles to them, and Construct supplies
 * the data sources. While the component is enabled, the screen timers' tick and the free gold's
 * own event both lead to Refresh, which updates the gold badge and the countdowns. The spin badge
 * is only created here and handed back to the caller.
 */
#include "ui/TimedRewardIndicators.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "meta/CountdownText.h"
#include "meta/FreeGoldTimer.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"

namespace ZembraClicker
{

namespace
{
// Inside an entry, in its lower right corner under the caption.
constexpr Engine::Vec2 EntryTimerAnchor{1.0f, 0.0f};
// Measured from the entry's lower right corner to the label's centre: with a width of 170 the box
// runs from 190 to 20 left of the right edge.
constexpr Engine::Vec2 EntryTimerPosition{-105.0f, 34.0f};
constexpr Engine::Vec2 EntryTimerSize{170.0f, 40.0f};
constexpr float EntryTimerFontSize = 32.0f;

// A missing entry gives an empty handle, which Show skips. The label starts inactive, so nothing
// appears before the first refresh that has a time to show.
Engine::Handle<Engine::Text> EntryTimer(Engine::GameObject& sideMenu, const std::string& entry,
                                        const std::string& name)
{
    auto* button = sideMenu.FindChild(entry);
    if (!button)
        return {};
    auto& label =
        UiBuilder::Label(*button, name, "", EntryTimerFontSize, EntryTimerAnchor, EntryTimerPosition,
                         EntryTimerSize, Engine::TextAlignment::MiddleRight, UiBuilder::Gold);
    label.Object().SetActive(false);
    return label.GetHandle<Engine::Text>();
}

void Show(const Engine::Handle<Engine::Text>& label, bool shown, const std::string& text)
{
    if (auto* l = label.Get())
    {
        l->Object().SetActive(shown);
        if (shown)
            l->SetText(text);
    }
}
} // namespace

TimedRewardIndicators::Parts TimedRewardIndicators::Build(const UiBuilder& ui, Engine::GameObject& menuButton,
                                                          Engine::GameObject& sideMenu)
{
    // The handler lives on the menu button, so OnEnable and OnDisable follow that button, not the
    // side menu that holds the countdowns.
    auto& handler = menuButton.AddComponent<TimedRewardIndicators>();
    auto& spinBadge = ui.Badge(menuButton, "SpinBadge", "BadgeStar");
    auto& goldBadge = ui.Badge(menuButton, "FreeGoldBadge", "BadgeReady");
    // Out on the gear's corners so it stays readable (the spin a little in, under the gem count's
    // row): the spin on the top right, the gold on the
    // bottom right (a quest reward takes the top left). The main screen shows the spin's badge
    // while an attempt waits; this badge is the only one.
    Engine::RectTransform::Of(spinBadge).Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-4.0f, -6.0f}, {58.0f, 58.0f});
    Engine::RectTransform::Of(goldBadge).Place({1.0f, 0.0f}, {0.5f, 0.5f}, {-2.0f, -2.0f}, {58.0f, 58.0f});
    handler._freeGoldBadge = goldBadge.GetHandle();
    Engine::GameObject* menu = sideMenu.FindChild("Dock");
    // If either level is absent the timer handles stay empty and the badges still work.
    Engine::GameObject* panel = menu ? menu->FindChild("MainWindow") : nullptr;
    if (panel)
    {
        handler._freeGoldTimer = EntryTimer(*panel, "SideMenuFreeGoldButton", "FreeGoldTimerText");
        handler._spinTimer = EntryTimer(*panel, "SideMenuLuckySpinButton", "FreeSpinTimerText");
        handler._gemsTimer = EntryTimer(*panel, "SideMenuFreeGemsButton", "FreeGemsTimerText");
    }
    return {handler, spinBadge};
}

void TimedRewardIndicators::Construct(FreeGoldTimer& freeGold, PlayerInfoController& player,
                                      HardCurrencyForAdsWindowHandler* gems, MainScreenTimersHandler& timers)
{
    _freeGold = &freeGold;
    _player = &player;
    // Without the gems window the handle stays empty and Refresh keeps the gem countdown hidden.
    if (gems)
        _gems = gems->GetHandle<HardCurrencyForAdsWindowHandler>();
    _timers = timers.GetHandle<MainScreenTimersHandler>();
    // An OnEnable that ran before this call had no sources to subscribe to, so an active object
    // subscribes now; an inactive one waits for OnEnable.
    if (Object().ActiveInHierarchy())
        Subscribe();
}

void TimedRewardIndicators::OnEnable()
{
    Subscribe();
}

void TimedRewardIndicators::Subscribe()
{
    // Construct and OnEnable can both get here, so the old subscriptions go first; otherwise one
    // tick would refresh twice.
    _whileShown.clear();
    if (auto* timers = _timers.Get())
        _whileShown.emplace_back(timers->TimersUpdated, [this] { Refresh(); });
    if (_freeGold)
        _whileShown.emplace_back(_freeGold->CanCollectUpdate, [this] { Refresh(); });
    // Catches up at once with what changed while the button was disabled, without waiting for the
    // next tick.
    Refresh();
}

void TimedRewardIndicators::OnDisable()
{
    _whileShown.clear();
}

void TimedRewardIndicators::Refresh()
{
    // OnEnable can lead here before Construct, and ticks can come before the player is
    // initialized; badge and labels then stay as they are.
    if (!_freeGold || !_player || !_player->IsInitialized())
        return;
    // Brought up to date first, because the badge and the countdown below both read from it.
    _freeGold->Refresh();
    const bool gold = _freeGold->CanCollect();
    if (auto* badge = _freeGoldBadge.Get())
        badge->SetActive(gold);
    Show(_freeGoldTimer, !gold, _freeGold->GetTimeLeftForNextReward());
    // Positive while the free spin is still ahead: one due in 90 seconds gives 90 and shows the
    // countdown, while zero or less hides it.
    const double untilFreeSpin =
        _player->FreeLuckySpinAvailabilityTime.SecondsSince(GetRuntime().GetClock().UtcNow());
    Show(_spinTimer, untilFreeSpin > 0.0, CountdownText::HoursMinutesSeconds(untilFreeSpin));
    const auto* gems = _gems.Get();
    const auto* ladder = gems ? gems->Ladder() : nullptr;
    // A ladder still marked as resting with no seconds left counts as done, so no zero countdown
    // is shown. A false result also keeps the line below from reading a null ladder.
    const bool resting = ladder && ladder->IsResting() && ladder->SecondsUntilReset() > 0.0;
    Show(_gemsTimer, resting, resting ? CountdownText::MinutesSeconds(ladder->SecondsUntilReset()) : "");
}

} // namespace ZembraClicker
