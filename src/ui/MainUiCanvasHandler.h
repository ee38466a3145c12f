#pragma once
// The main screen's head-up display and the registry of open popups. It shows the balances,
// income, level, multipliers, boost timer, next-level progress and the waiting-for-you
// indicators, keeping each current from the player-state events and the once-a-second tick.
// Every popup reports its opening and closing here; the scene is greyed while any is open, and
// all of them can be closed at once (the tutorial does). Short warnings go through its banner.
#include "economy/IRewardEffects.h"
#include "economy/IWarningBanner.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/DisplayOptions.h"
#include "foundation/GameRewardType.h"
#include "ui/PopupQueue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Image;
class Slider;
class SpriteEmitter;
class Text;
class Camera;
} // namespace Engine

namespace ZembraClicker
{

class IGameWindow;
class MainScreenTimersHandler;
class PlayerInfoController;
class WarningPopupHandler;

class MainUiCanvasHandler : public Engine::Component, public IWarningBanner, public IRewardEffects
{
public:
    static constexpr float RankUpdateInterval = 15.0f;
    static constexpr float RoomScreenCameraX = -16.0f;
    static constexpr int NewMapLevelMonsters = 15;
    static constexpr int NewMapLevelDragons = 20;

    // The builder's references; any may be missing.
    struct Widgets
    {
        Engine::Handle<Engine::GameObject> TopPanelUiRoot;
        Engine::Handle<Engine::GameObject> RoomUiCanvas;
        std::vector<Engine::Handle<Engine::GameObject>> ObjectsToDisableWhenInRoom;
        Engine::Handle<Engine::Text> MoneyText;
        Engine::Handle<Engine::Text> IncomeText;
        Engine::Handle<Engine::Text> PlayerLevelText;
        Engine::Handle<Engine::Slider> PlayerExperience;
        Engine::Handle<Engine::Text> HardCurrencyText;
        Engine::Handle<Engine::GameObject> SoftCurrencyIcon;
        Engine::Handle<Engine::GameObject> HardCurrencyIcon;
        Engine::Handle<Engine::Text> IncomeMultiplierText;
        Engine::Handle<Engine::Text> SpeedMultiplierText;
        Engine::Handle<Engine::Image> SpeedBoostProgressBar;
        Engine::Handle<Engine::Text> SpeedBoostTimerText;
        Engine::Handle<Engine::GameObject> SpeedBoostButtonIcon;
        Engine::Handle<Engine::GameObject> IncomeBoostParticlesObject;
        Engine::Handle<Engine::GameObject> NewQuestRewardClaimableIndicator;
        Engine::Handle<Engine::GameObject> FreeSpinAvailableIndicator;
        Engine::Handle<Engine::GameObject> FreeGameItemForAdsAvailableIndicator;
        Engine::Handle<Engine::Image> ShopFreeItemProgressBar;
        Engine::Handle<Engine::Text> PlayerTourneyRankText;
        Engine::Handle<Engine::GameObject> NewMapAvailableIndicator;
        Engine::Handle<Engine::Text> NextGameItemProgressBarLeftText;
        Engine::Handle<Engine::Text> NextGameItemProgressBarRightText;
        Engine::Handle<Engine::Text> NextGameItemProgressBarPercentageText;
        Engine::Handle<Engine::Slider> NextGameItemProgressBar;
        Engine::Handle<WarningPopupHandler> WarningPopup;
        Engine::Handle<Engine::GameObject> PopupWindowsParent;
        Engine::Handle<Engine::GameObject> GreyBackgroundWhenPopupWindowsAreUp;
        // Where flying coins are drawn (above the HUD, below the popups' banner).
        Engine::Handle<Engine::GameObject> EffectsLayer;
        Engine::Sprite CoinSprite;
        Engine::Sprite GemSprite;
        // The coins and gems that fly to their counters, and the stars where they land.
        Engine::Handle<Engine::SpriteEmitter> SoftCurrencyEmitter;
        Engine::Handle<Engine::SpriteEmitter> HardCurrencyEmitter;
        Engine::Handle<Engine::SpriteEmitter> LandingBurstEmitter;
    };

    void SetWidgets(Widgets widgets);
    const Widgets& GetWidgets() const { return _widgets; }
    // display is the player's notation and motion choice; without it amounts read as letters.
    void Construct(PlayerInfoController& playerInfoController, MainScreenTimersHandler& timers,
                   DisplayOptions* display = nullptr);
    // What every window writes amounts and times its motion by.
    const DisplayOptions& Display() const { return _display ? *_display : _defaultDisplay; }
    std::string Amount(const BigInt& value) const { return Display().Amount(value); }

    // ---- Popup registry ----
    // moneyVisible: true when the window has opened, false when it has closed.
    void ChangeWindowState(bool moneyVisible, IGameWindow& window);
    // Drops a window that is going away, without complaint.
    void ForgetWindow(IGameWindow& window);
    bool IsAnyPopupWindowsActive() const;
    void CloseAllPopupWindowsIfAnyOpened();
    void CloseAllPopupWindowsExcept(const Engine::GameObject* windowToLeftopen);
    // Escape or Back: closes the open window on top (unless it refuses). Returns whether a
    // window was on top; on the bare main screen nothing happens.
    bool HandleBackRequest();
    // The registered windows' type names, in the order they opened.
    std::vector<std::string> OpenWindowNames() const;
    // For a window that opens on its own: open now when no popup is up (or when this window is
    // the one up, to show anew), otherwise wait in the queue until every popup has closed.
    // open shows the window; key names this opening (see PopupQueue).
    void OpenWhenFree(IGameWindow& window, PopupQueue::Priority priority, const std::string& key,
                      std::function<void()> open);
    // The same, except that a window already up waits its turn too: for openings that each show
    // something of their own (every level gained shows its own rewards).
    void OpenInTurn(IGameWindow& window, PopupQueue::Priority priority, const std::string& key,
                    std::function<void()> open);
    // The queued windows' type names, first to open first.
    std::vector<std::string> WaitingWindowNames() const { return _popupQueue.WaitingNames(); }

    // ---- Main screen ----
    void ShowWarningMessage(WarningMessages warningMessage) override
    {
        ShowWarningMessage(warningMessage, "");
    }
    void ShowWarningMessage(WarningMessages warningMessage, const std::string& param);
    // from: screen points when !isWorldCoords, otherwise a world position.
    void AnimateFlyingSoftCurrency(Engine::Vec2 from, bool isWorldCoords);
    void AnimateFlyingHardCurrency(Engine::Vec2 from, bool isWorldCoords);
    void GoldPositionInUiChanged(Engine::Vec2 goldPosition, bool isWorldCoords);
    void AnimateFlyingHardCurrencyFromOrigin() override;
    void ShowBonusSplash(GameRewardType rewardType) override;
    void ShowBonusEffectSplash(BonusSplashRewardType rewardType) override;
    // The bonus splash of a named effect ("Earnings", "FlySpeed", "SoftCurrency", "HardCurrency").
    void ShowSplashForBonusEffect(const std::string& rewardType);
    void MoveCameraToRoomScreenAndBack();
    void ChangeTopPanelVisualState(bool active);
    bool IsCameraInRoom() const { return _cameraPositionInRoom; }

    Engine::Event<> CameraMovedToRoomScreen;
    Engine::Event<> CameraMovedToMainScreen;

    // ---- Sources of the parts of the game that feed indicators ----
    // The splash of the bonus effects; nothing is shown without one.
    void SetBonusSplash(std::function<void(const std::string& rewardType)> splash)
    {
        _bonusSplash = std::move(splash);
    }
    // The player's tournament place, nothing while the tournament is not ready.
    void SetTournamentPlaceSource(std::function<std::optional<int>()> source)
    {
        _tourneyPlace = std::move(source);
    }
    void SetQuestRewardClaimable(bool available);

    // Refreshes every countdown; the tick calls it once a second.
    void UpdateTimers();
    void UpdateNextGameItemProgress();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void WaitInQueue(IGameWindow& window, PopupQueue::Priority priority, const std::string& key,
                     std::function<void()> open);
    Engine::Routine WaitForPlayerAndFill();
    void RefreshMoney();
    void RefreshIncome();
    void RefreshExperience();
    void RefreshHardCurrency();
    void RefreshIncomeMultiplier();
    void RefreshSpeedMultiplier();
    void RefreshSpeedBoostButton(bool active);
    void RefreshNewMapIndicator(int level);
    void RefreshGreyBackground();
    // Only the window on top shows and takes touches; those under it wait unseen, so no two
    // close buttons are ever on screen together.
    void RefreshCoveredWindows();
    static void SetCovered(IGameWindow& window, bool covered);
    void FlyCoins(Engine::Vec2 from, bool isWorldCoords, bool hard);
    // The last coin (or gem) has reached its counter: it punches and stars burst from it.
    void CoinsLanded(bool hard);
    Engine::Vec2 ToScreen(Engine::Vec2 point, bool isWorldCoords) const;

    Widgets _widgets;
    PlayerInfoController* _player = nullptr;
    DisplayOptions* _display = nullptr;
    DisplayOptions _defaultDisplay;
    Engine::Handle<MainScreenTimersHandler> _timers;
    std::vector<IGameWindow*> _windowsOpened;
    PopupQueue _popupQueue;
    bool _cameraPositionInRoom = false;
    bool _isSpeedBoostActive = false;
    double _lastRankUpdate = -10000.0;
    std::optional<Engine::Vec2> _softCurrencyTarget;
    std::function<void(const std::string&)> _bonusSplash;
    std::function<std::optional<int>()> _tourneyPlace;

    std::vector<Engine::Subscription> _permanent;
    std::vector<Engine::Subscription> _emitterEvents;
    std::vector<Engine::Subscription> _whileShown;
    std::vector<Engine::Subscription> _backRequests;
};

} // namespace ZembraClicker
