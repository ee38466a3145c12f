/*
 * Drives the main screen's labels, bars and indicators from the player's events, and keeps the
 * list of open windows that decides the dimmed background, the visible popup and where a back
 * request goes. Construct stores the player and attaches the lasting handlers, while SetWidgets
 * supplies the handles the refresh methods resolve on each call. Start launches a routine that
 * fills the display once the player is initialized; OnEnable and OnDisable attach and drop the
 * money, income, experience and timer handlers. Windows that can't open at once wait in the popup
 * queue, which Update serves when no window is open.
 */
#include "ui/MainUiCanvasHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/IGameWindow.h"
#include "ui/MainScreenTexts.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/windows/WarningPopupHandler.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

namespace
{
// The handle is resolved at each call, so a label that was not set or no longer exists is skipped
// and callers need no check.
template <typename T> void SetText(const Engine::Handle<T>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown)
{
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// Custom is the one message that takes its text from param. Unknown breaks out of the switch to
// the log line and yields an empty text.
std::string WarningTerm(WarningMessages message, const std::string& param, bool& show)
{
    show = true;
    (void)show;
    switch (message)
    {
    case WarningMessages::NoFlyingSlots:
        return "No room on the skyway";
    case WarningMessages::NoFreePlatforms:
        return "Not enough space";
    case WarningMessages::NotEnoughMoney:
        return "Not enough money";
    case WarningMessages::ComingSoon:
        return "Coming soon";
    case WarningMessages::NotEnoughHardCurrency:
        // A refused gem purchase without a word looks like a broken button.
        return "Warning_NotEnoughHardCurrency";
    case WarningMessages::Custom:
        return param;
    case WarningMessages::Unknown:
        break;
    }
    Engine::Log::Warning("Trying to show user Unknown warning message.");
    return "";
}
} // namespace

void MainUiCanvasHandler::Construct(PlayerInfoController& playerInfoController,
                                    MainScreenTimersHandler& timers, DisplayOptions* display)
{
    _player = &playerInfoController;
    _display = display;
    _timers = timers.GetHandle<MainScreenTimersHandler>();
    PlayerInfoController& p = playerInfoController;
    // Old subscriptions go first, so that a second Construct does not leave two copies of each
    // handler attached.
    _permanent.clear();
    // These handlers stay attached while the screen is hidden. OnEnable does not refresh the gem
    // count, the multipliers, the map indicator or the next-level bar, so they would be stale on
    // return if moved to _whileShown.
    _permanent.emplace_back(p.OnHardCurrencyChanged, [this](int) { RefreshHardCurrency(); });
    _permanent.emplace_back(p.OnIncomeUpgradeChanged, [this](float) { RefreshIncomeMultiplier(); });
    _permanent.emplace_back(p.OnSpeedUpgradeChanged, [this](float) { RefreshSpeedMultiplier(); });
    _permanent.emplace_back(p.OnIncomeBoostStatusChanged,
                            [this](bool active)
                            {
                                SetShown(_widgets.IncomeBoostParticlesObject, active);
                                RefreshIncomeMultiplier();
                                if (active)
                                    ShowSplashForBonusEffect("Earnings");
                            });
    _permanent.emplace_back(p.OnSpeedBoostStatusChanged,
                            [this](float, bool active)
                            {
                                // Read before RefreshSpeedBoostButton overwrites the flag. The
                                // splash is for the change from off to on: an event with active
                                // true during a running boost finds wasActive true and shows none.
                                const bool wasActive = _isSpeedBoostActive;
                                RefreshSpeedBoostButton(active);
                                RefreshSpeedMultiplier();
                                if (active && !wasActive)
                                    ShowSplashForBonusEffect("FlySpeed");
                            });
    _permanent.emplace_back(p.OnMaxGameItemLevelReachedChanged,
                            [this](int level) { RefreshNewMapIndicator(level); });
    _permanent.emplace_back(p.OnGameItemMerged,
                            [this](const Engine::Handle<GameItem>&) { UpdateNextGameItemProgress(); });
    _permanent.emplace_back(p.OnNewGameItemBought, [this] { UpdateNextGameItemProgress(); });
    // The display options are optional. Money and income are the two texts formatted through
    // Amount, so they are the ones rewritten when the options change.
    if (display)
        _permanent.emplace_back(display->Changed,
                                [this]
                                {
                                    RefreshMoney();
                                    RefreshIncome();
                                });
}

// ---- Popup registry --------------------------------------------------------------------------

void MainUiCanvasHandler::ChangeWindowState(bool moneyVisible, IGameWindow& window)
{
    // The flag works as opened or closed: true lists the window, false removes it. Opening a
    // listed window again keeps its single entry and its place. The list stays in opening order,
    // which RefreshCoveredWindows and HandleBackRequest rely on when they search from the end.
    auto it = std::find(_windowsOpened.begin(), _windowsOpened.end(), &window);
    if (moneyVisible)
    {
        if (it == _windowsOpened.end())
            _windowsOpened.push_back(&window);
    }
    else if (it != _windowsOpened.end())
    {
        _windowsOpened.erase(it);
        // RefreshCoveredWindows walks only the listed windows, so one that was covered when it
        // closed has to get its alpha and input back here.
        SetCovered(window, false);
    }
    else
        Engine::Log::Error("Window is closed, but it was not opened: " +
                           std::string(window.WindowTypeName()));
    // Each window change points flying coins back at the main money icon, replacing a target set
    // earlier by GoldPositionInUiChanged. Code that wants its own target has to set it after the
    // window is registered.
    if (auto* icon = _widgets.SoftCurrencyIcon.Get())
        _softCurrencyTarget = icon->WorldPosition().XY();
    RefreshGreyBackground();
}

// Removes the window by address alone. Unlike a close through ChangeWindowState, it does not call
// into the window or uncover it, and a window that is not listed is no error.
void MainUiCanvasHandler::ForgetWindow(IGameWindow& window)
{
    auto it = std::find(_windowsOpened.begin(), _windowsOpened.end(), &window);
    if (it == _windowsOpened.end())
        return;
    _windowsOpened.erase(it);
    RefreshGreyBackground();
}

void MainUiCanvasHandler::RefreshGreyBackground()
{
    // Any listed window keeps the background up, including one outside PopupWindowsParent.
    SetShown(_widgets.GreyBackgroundWhenPopupWindowsAreUp, !_windowsOpened.empty());
    RefreshCoveredWindows();
}

void MainUiCanvasHandler::RefreshCoveredWindows()
{
    const Engine::GameObject* popups = _widgets.PopupWindowsParent.Get();
    IGameWindow* top = nullptr;
    // The last opened window that sits under the popup parent is the top one. With popups A then C
    // open, C is top and A is covered; once C closes, A becomes top and shows again. If no listed
    // window is under the parent, top stays null and the loop below uncovers them all.
    for (auto it = _windowsOpened.rbegin(); it != _windowsOpened.rend() && !top; ++it)
    {
        auto* component = dynamic_cast<Engine::Component*>(*it);
        if (component && popups && component->Object().IsDescendantOf(*popups))
            top = *it;
    }
    for (IGameWindow* window : _windowsOpened)
        SetCovered(*window, top && window != top);
}

void MainUiCanvasHandler::SetCovered(IGameWindow& window, bool covered)
{
    // A window that is not a scene component has no object to hide, so covering does not apply to
    // it.
    auto* component = dynamic_cast<Engine::Component*>(&window);
    if (!component)
        return;
    Engine::GameObject& object = component->Object();
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (!group)
    {
        // A window that was never covered needs no group, so one is added only at the first cover
        // and reused afterwards.
        if (!covered)
            return;
        group = &object.AddComponent<Engine::CanvasGroup>();
    }
    // Covering hides the window and stops its input but leaves its object active, so checks of
    // ActiveInHierarchy still count it. Uncovering sets alpha to exactly 1, so a window can't keep
    // another alpha of its own in this group.
    group->SetAlpha(covered ? 0.0f : 1.0f);
    group->SetInteractable(!covered);
    group->SetBlocksRaycasts(!covered);
}

void MainUiCanvasHandler::OpenWhenFree(IGameWindow& window, PopupQueue::Priority priority,
                                       const std::string& key, std::function<void()> open)
{
    // A window already on screen runs its open at once, even with others open or waiting.
    // Otherwise the queue must be empty too: between a close and the next Update no window is
    // listed, and a newcomer would get ahead of those waiting.
    const bool shownNow =
        std::find(_windowsOpened.begin(), _windowsOpened.end(), &window) != _windowsOpened.end();
    if (shownNow || (_windowsOpened.empty() && _popupQueue.Empty()))
    {
        open();
        return;
    }
    WaitInQueue(window, priority, key, std::move(open));
}

void MainUiCanvasHandler::OpenInTurn(IGameWindow& window, PopupQueue::Priority priority,
                                     const std::string& key, std::function<void()> open)
{
    // Unlike OpenWhenFree, there is no shortcut for a window that is already open: a new request
    // for it waits until the list is empty, so the content being shown is not replaced.
    if (_windowsOpened.empty() && _popupQueue.Empty())
    {
        open();
        return;
    }
    WaitInQueue(window, priority, key, std::move(open));
}

void MainUiCanvasHandler::WaitInQueue(IGameWindow& window, PopupQueue::Priority priority,
                                      const std::string& key, std::function<void()> open)
{
    auto* component = dynamic_cast<Engine::Component*>(&window);
    // The queue may hold the request for a long time, so the window is remembered by a handle that
    // tells whether it still exists.
    Engine::Handle<Engine::Component> alive = component ? component->GetHandle<Engine::Component>() : nullptr;
    _popupQueue.Enqueue(key, priority, std::string(window.WindowTypeName()),
                        [alive, tracked = component != nullptr, open = std::move(open)]
                        {
                            // False reports that the window is gone and open was not run. The
                            // tracked flag separates that case from a window that is no component:
                            // its handle is null from the start and would otherwise be refused
                            // every time.
                            if (tracked && !alive)
                                return false;
                            open();
                            return true;
                        });
}

void MainUiCanvasHandler::Update(float)
{
    // The next waiting window opens a frame after the last one closed, once its close has run.
    if (_windowsOpened.empty() && !_popupQueue.Empty())
        _popupQueue.OpenNext();
}

bool MainUiCanvasHandler::IsAnyPopupWindowsActive() const
{
    // Looks at the scene tree, not at _windowsOpened: a window under the popup parent counts even
    // if it was not registered, and a registered one elsewhere does not.
    const Engine::GameObject* parent = _widgets.PopupWindowsParent.Get();
    if (!parent || !parent->ActiveInHierarchy())
        return false;
    std::vector<IGameWindow*> windows;
    parent->GetComponentsInChildren(windows);
    return !windows.empty();
}

void MainUiCanvasHandler::CloseAllPopupWindowsIfAnyOpened()
{
    // Null spares no window.
    CloseAllPopupWindowsExcept(nullptr);
}

void MainUiCanvasHandler::CloseAllPopupWindowsExcept(const Engine::GameObject* windowToLeftopen)
{
    Engine::GameObject* parent = _widgets.PopupWindowsParent.Get();
    if (!parent || !parent->ActiveInHierarchy())
        return;
    std::vector<IGameWindow*> windows;
    parent->GetComponentsInChildren(windows);
    // Closing one window may hide another nested in it; each is checked again before its turn.
    std::vector<std::pair<IGameWindow*, Engine::Handle<Engine::Component>>> targets;
    for (IGameWindow* window : windows)
    {
        auto* component = dynamic_cast<Engine::Component*>(window);
        if (!component)
        {
            Engine::Log::Error("Can't close " + std::string(window->WindowTypeName()) +
                               ": it is not a scene component.");
            continue;
        }
        targets.emplace_back(window, component->GetHandle<Engine::Component>());
    }
    // The raw window pointer is used only after its handle still resolves, since an earlier
    // CloseWindow in this loop may have destroyed it.
    for (auto& [window, handle] : targets)
    {
        Engine::Component* component = handle.Get();
        if (!component || !component->Object().ActiveInHierarchy())
            continue;
        // Compares the object itself, so a window nested inside the spared one is still closed.
        if (windowToLeftopen && &component->Object() == windowToLeftopen)
            continue;
        window->CloseWindow();
    }
}

bool MainUiCanvasHandler::HandleBackRequest()
{
    // Only a window the player can see counts: the last opened that is still shown.
    for (auto it = _windowsOpened.rbegin(); it != _windowsOpened.rend(); ++it)
    {
        auto* component = dynamic_cast<Engine::Component*>(*it);
        if (!component || !component->Object().ActiveInHierarchy())
            continue;
        // A window that refuses stays, and the one below it is not closed instead.
        (*it)->CloseOnBack();
        // Counts as handled even if the window refused. Leaving the loop here also matters because
        // closing can erase the entry from _windowsOpened, which would invalidate the iterator.
        return true;
    }
    return false;
}

std::vector<std::string> MainUiCanvasHandler::OpenWindowNames() const
{
    // Names come in opening order and include covered windows.
    std::vector<std::string> names;
    for (const IGameWindow* window : _windowsOpened)
        names.emplace_back(window->WindowTypeName());
    return names;
}

// ---- Main screen -----------------------------------------------------------------------------

void MainUiCanvasHandler::ShowWarningMessage(WarningMessages warningMessage, const std::string& param)
{
    bool show = true;
    std::string term = WarningTerm(warningMessage, param, show);
    if (!show)
        return;
    if (auto* popup = _widgets.WarningPopup.Get())
        popup->ShowMessage(term);
}

Engine::Vec2 MainUiCanvasHandler::ToScreen(Engine::Vec2 point, bool isWorldCoords) const
{
    if (!isWorldCoords)
        return point;
    // World points go through the main camera; without one the point is returned unconverted.
    if (auto* camera = Engine::Camera::Main(GetRuntime()))
        return camera->WorldToScreenPoint(point);
    return point;
}

void MainUiCanvasHandler::SetWidgets(Widgets widgets)
{
    _widgets = std::move(widgets);
    // Handlers of the previous emitters are dropped first; given the same emitters again,
    // CoinsLanded would otherwise run twice for one flight. Only emitters that resolve during this
    // call get a handler.
    _emitterEvents.clear();
    for (bool hard : {false, true})
        if (auto* emitter = (hard ? _widgets.HardCurrencyEmitter : _widgets.SoftCurrencyEmitter).Get())
            _emitterEvents.emplace_back(emitter->OnAnimationFinished, [this, hard] { CoinsLanded(hard); });
}

void MainUiCanvasHandler::FlyCoins(Engine::Vec2 from, bool isWorldCoords, bool hard)
{
    Engine::GameObject* layer = _widgets.EffectsLayer.Get();
    Engine::GameObject* icon = hard ? _widgets.HardCurrencyIcon.Get() : _widgets.SoftCurrencyIcon.Get();
    Engine::SpriteEmitter* emitter =
        (hard ? _widgets.HardCurrencyEmitter : _widgets.SoftCurrencyEmitter).Get();
    // Without an active effects layer, an icon and an emitter the flight is simply left out; the
    // balance does not depend on it.
    if (!layer || !icon || !emitter || !layer->ActiveInHierarchy())
        return;
    Engine::Vec2 start = ToScreen(from, isWorldCoords);
    // Gems go to their icon's current position. Coins prefer the stored target and use the icon
    // only while none has been stored.
    Engine::Vec2 end = hard || !_softCurrencyTarget ? icon->WorldPosition().XY() : *_softCurrencyTarget;
    // A second payment while the coins of the first still fly joins them instead of starting over.
    if (emitter->IsAnimationActive())
    {
        // Only the destination is updated, so the starting point of the joining payment is not
        // used.
        emitter->UpdateEndPosition(end);
        return;
    }
    emitter->StartAnimation(start, end);
}

void MainUiCanvasHandler::CoinsLanded(bool hard)
{
    Engine::GameObject* icon = hard ? _widgets.HardCurrencyIcon.Get() : _widgets.SoftCurrencyIcon.Get();
    // Reduced motion turns off both the icon's punch and the burst.
    if (!icon || Display().ReducedMotion())
        return;
    Engine::Tweens::PunchScale(*icon, {0.25f, 0.25f, 0.0f}, 0.35f, 6, 0.5f);
    // Both currencies share one burst emitter, so a landing during a running burst leaves it to
    // finish. The icon still punches.
    if (auto* burst = _widgets.LandingBurstEmitter.Get(); burst && !burst->IsAnimationActive())
    {
        const Engine::Vec2 at = icon->WorldPosition().XY();
        burst->StartAnimation(at, at);
    }
}

void MainUiCanvasHandler::AnimateFlyingSoftCurrency(Engine::Vec2 from, bool isWorldCoords)
{
    FlyCoins(from, isWorldCoords, false);
}

void MainUiCanvasHandler::AnimateFlyingHardCurrency(Engine::Vec2 from, bool isWorldCoords)
{
    FlyCoins(from, isWorldCoords, true);
}

void MainUiCanvasHandler::GoldPositionInUiChanged(Engine::Vec2 goldPosition, bool isWorldCoords)
{
    // Holds until the next ChangeWindowState, which sets the target back to the money icon if that
    // icon exists.
    _softCurrencyTarget = ToScreen(goldPosition, isWorldCoords);
}

void MainUiCanvasHandler::AnimateFlyingHardCurrencyFromOrigin()
{
    // The origin is a world point, so the gems start wherever the main camera currently shows it.
    FlyCoins({0.0f, 0.0f}, true, true);
}

void MainUiCanvasHandler::ShowBonusSplash(GameRewardType rewardType)
{
    // Every reward type other than HardCurrency gets the SoftCurrency splash.
    ShowSplashForBonusEffect(rewardType == GameRewardType::HardCurrency ? "HardCurrency" : "SoftCurrency");
}

void MainUiCanvasHandler::ShowBonusEffectSplash(BonusSplashRewardType rewardType)
{
    switch (rewardType)
    {
    case BonusSplashRewardType::Earnings:
        ShowSplashForBonusEffect("Earnings");
        break;
    case BonusSplashRewardType::LootBox:
        ShowSplashForBonusEffect("LootBox");
        break;
    case BonusSplashRewardType::FlySpeed:
        ShowSplashForBonusEffect("FlySpeed");
        break;
    case BonusSplashRewardType::SoftCurrency:
        ShowSplashForBonusEffect("SoftCurrency");
        break;
    case BonusSplashRewardType::HardCurrency:
        ShowSplashForBonusEffect("HardCurrency");
        break;
    default:
        ShowSplashForBonusEffect("Unknown");
        break;
    }
}

void MainUiCanvasHandler::ShowSplashForBonusEffect(const std::string& rewardType)
{
    // The splash callback is optional; without one the request does nothing.
    if (_bonusSplash)
        _bonusSplash(rewardType);
}

void MainUiCanvasHandler::MoveCameraToRoomScreenAndBack()
{
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    // Each call toggles between the two screens. From the main screen the flag is false, so toRoom
    // is true and the camera heads for RoomScreenCameraX; the next call brings it back to 0.
    const bool toRoom = !_cameraPositionInRoom;
    if (camera)
        Engine::Tweens::MoveX(camera->Object(), toRoom ? RoomScreenCameraX : 0.0f, 1.0f)
            .SetEase(Engine::Ease::InOutQuad);
    SetShown(_widgets.RoomUiCanvas, toRoom);
    // The flag and the widgets switch at once while the camera still has a second to travel. The
    // events below are therefore raised as the move starts, and a listener already sees the new
    // state.
    _cameraPositionInRoom = toRoom;
    for (const auto& object : _widgets.ObjectsToDisableWhenInRoom)
        SetShown(object, !toRoom);
    SetShown(_widgets.TopPanelUiRoot, !toRoom);
    if (toRoom)
        CameraMovedToRoomScreen.Raise();
    else
        CameraMovedToMainScreen.Raise();
}

void MainUiCanvasHandler::ChangeTopPanelVisualState(bool active)
{
    SetShown(_widgets.TopPanelUiRoot, active);
}

void MainUiCanvasHandler::SetQuestRewardClaimable(bool available)
{
    SetShown(_widgets.NewQuestRewardClaimableIndicator, available);
}

// ---- Display ---------------------------------------------------------------------------------

void MainUiCanvasHandler::Start()
{
    // Cleared first so that one back request can't reach this handler twice.
    _backRequests.clear();
    _backRequests.emplace_back(GetRuntime().Service<Engine::EventSystem>().onBackRequested,
                               [this](bool& handled)
                               {
                                   // A request already taken by another listener is left alone, so
                                   // one press does not also close a window.
                                   if (!handled)
                                       handled = HandleBackRequest();
                               });
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, WaitForPlayerAndFill());
}

Engine::Routine MainUiCanvasHandler::WaitForPlayerAndFill()
{
    // Checks once a frame and also waits out a null player, so Start may run before Construct or
    // before the player is initialized.
    while (!_player || !_player->IsInitialized())
        co_await Engine::NextFrame();
    RefreshIncomeMultiplier();
    // Has to come before UpdateTimers at the end, which writes the boost countdown only if this
    // call has set _isSpeedBoostActive. It also records a boost already running without showing a
    // splash.
    RefreshSpeedBoostButton(_player->IsSpeedBoostActive());
    RefreshSpeedMultiplier();
    SetShown(_widgets.FreeSpinAvailableIndicator, _player->SpinAttemptsAvailable() > 0);
    RefreshNewMapIndicator(_player->MaxGameItemLevelReached());
    UpdateNextGameItemProgress();
    RefreshMoney();
    RefreshIncome();
    RefreshExperience();
    RefreshHardCurrency();
    UpdateTimers();
}

void MainUiCanvasHandler::OnEnable()
{
    // Construct has to run before the object is enabled: without a player nothing is attached
    // here, and the next chance is the next OnEnable.
    if (!_player)
        return;
    PlayerInfoController& p = *_player;
    _whileShown.clear();
    _whileShown.emplace_back(p.OnMoneyChanged, [this](const BigInt&) { RefreshMoney(); });
    _whileShown.emplace_back(p.OnIncomeChanged, [this](const BigInt&) { RefreshIncome(); });
    _whileShown.emplace_back(p.OnExperienceChanged, [this] { RefreshExperience(); });
    if (auto* timers = _timers.Get())
        _whileShown.emplace_back(timers->TimersUpdated, [this] { UpdateTimers(); });
    // Changes made while hidden raised no handler here, so the values are read afresh. Before
    // initialization this is left to WaitForPlayerAndFill.
    if (p.IsInitialized())
    {
        RefreshMoney();
        RefreshIncome();
        RefreshExperience();
        UpdateTimers();
    }
}

void MainUiCanvasHandler::OnDisable()
{
    _whileShown.clear();
}

void MainUiCanvasHandler::RefreshMoney()
{
    if (_player)
        SetText(_widgets.MoneyText, Amount(_player->GetCurrentMoney()));
}

void MainUiCanvasHandler::RefreshIncome()
{
    if (_player)
        SetText(_widgets.IncomeText, MainScreenTexts::Income(Amount(_player->GetCurrentIncome())));
}

void MainUiCanvasHandler::RefreshExperience()
{
    if (!_player)
        return;
    SetText(_widgets.PlayerLevelText, std::to_string(_player->PlayerLevel()));
    // Progress is limited to the range 0 to 1, so 1.2 shows as a full bar. The value is set
    // without notifying, as this is a display update and not player input.
    if (auto* slider = _widgets.PlayerExperience.Get())
        slider->SetValueWithoutNotify(std::clamp(_player->GetExpProgress(), 0.0f, 1.0f));
}

void MainUiCanvasHandler::RefreshHardCurrency()
{
    if (_player)
        SetText(_widgets.HardCurrencyText, std::to_string(_player->HardCurrency()));
}

void MainUiCanvasHandler::RefreshIncomeMultiplier()
{
    if (!_player)
        return;
    // The parts are added, not multiplied: an upgrade of 1.0 and a boost of 0.5 give 1.5 plus
    // FixedIncomeBonus.
    SetText(_widgets.IncomeMultiplierText,
            MainScreenTexts::Multiplier(_player->IncomeUpgradeMultiplier() +
                                        _player->GetIncomeBoostMultiplier() +
                                        PlayerInfoController::FixedIncomeBonus));
}

void MainUiCanvasHandler::RefreshSpeedMultiplier()
{
    if (!_player)
        return;
    const float value = _player->SpeedUpgradeMultiplier() + _player->GetSpeedBoostMultiplier() +
                        PlayerInfoController::FixedSpeedBonus;
    SetText(_widgets.SpeedMultiplierText, MainScreenTexts::Multiplier(value));
    // The text's parent is the whole row, so the icon hides with the number. A value equal to the
    // threshold is hidden too.
    if (auto* text = _widgets.SpeedMultiplierText.Get())
        if (auto* parent = text->Object().Parent())
            parent->SetActive(value > MainScreenTexts::SpeedLabelThreshold);
}

void MainUiCanvasHandler::RefreshSpeedBoostButton(bool active)
{
    // UpdateTimers and the speed boost handler read this flag, so changes of the boost state have
    // to come through here. The countdown and the button icon are shown in turn, never together.
    _isSpeedBoostActive = active;
    if (auto* timer = _widgets.SpeedBoostTimerText.Get())
        timer->Object().SetActive(active);
    SetShown(_widgets.SpeedBoostButtonIcon, !active);
}

void MainUiCanvasHandler::RefreshNewMapIndicator(int level)
{
    if (!_player)
        return;
    const GameEnvironment world = _player->GetCurrentGameEnvironment();
    // The level must match exactly: the indicator goes off again once the player passes that
    // level, and stays off in any other environment.
    SetShown(_widgets.NewMapAvailableIndicator,
             (world == GameEnvironment::Monsters && level == NewMapLevelMonsters) ||
                 (world == GameEnvironment::Dragons && level == NewMapLevelDragons));
}

void MainUiCanvasHandler::UpdateNextGameItemProgress()
{
    if (!_player)
        return;
    // Both badges, the percentage and the bar come from this one result, so they can't disagree
    // with each other.
    auto progress = MainScreenTexts::NextItem(_player->MaxGameItemLevelReached(),
                                              _player->GetMaxGameItemLevelInThisEnvironment(),
                                              _player->CalculateProgressTowardsNextGameItemLevel());
    SetText(_widgets.NextGameItemProgressBarLeftText, std::to_string(progress.leftLevel));
    SetText(_widgets.NextGameItemProgressBarRightText, std::to_string(progress.rightLevel));
    SetText(_widgets.NextGameItemProgressBarPercentageText, progress.percentage);
    if (auto* slider = _widgets.NextGameItemProgressBar.Get())
        slider->SetValueWithoutNotify(progress.slider);
}

void MainUiCanvasHandler::UpdateTimers()
{
    if (!_player || !_player->IsInitialized())
        return;
    const int boostLeft = _player->GetSpeedBoostSecondsLeft();
    // The countdown text is hidden while no boost runs, so it is written only during one. The bar
    // below is set either way and follows the seconds left after the boost ends.
    if (_isSpeedBoostActive)
        SetText(_widgets.SpeedBoostTimerText, MainScreenTexts::MinutesSeconds(boostLeft));
    if (auto* bar = _widgets.SpeedBoostProgressBar.Get())
        bar->SetFillAmount(MainScreenTexts::SpeedBoostBarFill(boostLeft));
    SetShown(_widgets.FreeSpinAvailableIndicator, _player->SpinAttemptsAvailable() > 0);
    SetShown(_widgets.FreeGameItemForAdsAvailableIndicator, _player->IsFreeGameItemForAdsAvailable());
    if (auto* bar = _widgets.ShopFreeItemProgressBar.Get())
    {
        const double until =
            _player->TimeWhenGameItemForAdsAvailable().SecondsSince(GetRuntime().GetClock().UtcNow());
        // Whole seconds are passed on, with the fraction cut off: 12.7 becomes 12. A time already
        // past, such as -3, counts as 0.
        bar->SetFillAmount(MainScreenTexts::ShopFreeItemBarFill(until > 0.0 ? static_cast<int>(until) : 0));
    }
    if (_tourneyPlace)
    {
        const double now = GetRuntime().GetClock().GameTime();
        // The place is asked for on each call, but its text changes only after more than
        // RankUpdateInterval. The time is stored only when a place was written, so a spell without
        // one does not delay the next.
        if (auto place = _tourneyPlace(); place && now - _lastRankUpdate > RankUpdateInterval)
        {
            _lastRankUpdate = now;
            SetText(_widgets.PlayerTourneyRankText, MainScreenTexts::TourneyPlace(*place));
        }
    }
}

} // namespace ZembraClicker
