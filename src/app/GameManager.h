#pragma once
// The main scene's controller: runs the start sequence (wait for the configuration, load the
// save and hand it to every service, then hide the loading screen), the per-frame loop (frame
// gaps, the auto-save, idle hints) and the saves on pause, focus loss and quit.
//
// Services arrive through Construct; each later service of the main scene takes its place in
// that list, in the hand-off and in the frame loop where marked below.
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "save/GameSaveDtoV2.h"

#include <functional>

namespace ZembraClicker
{

class AnalyticsManager;
class AssetBundlesManager;
class AudioManager;
class FreeGoldTimer;
class ConfigsManager;
class DailyRewardsCalendar;
class LoadingScreenSplashHandler;
class NotificationManager;
class GridController;
class PlayerInfoController;
class QuestsManager;
class RankingTableManager;
class RoomScreenController;
class SaveManager;
class TutorialManager;

class GameManager : public Engine::Component
{
public:
    static constexpr float InactiveTimeToShowTips = 5.0f;
    static constexpr int SecondsBetweenAutoSaves = 30;
    static constexpr int SecondsBetweenRetriesWhileSavesFail = 5;
    // Saves asked for through SaveNow closer together than this (in game time) are dropped;
    // pause, focus loss and quit always write.
    static constexpr double MinSecondsBetweenSaves = 3.0;
    // A frame later than this after the previous one means the app was frozen unannounced.
    static constexpr double FrameGapSeconds = 10.0;
    // The shop's warm-up takes a frame or two; a stuck one must not hold the game back.
    static constexpr int ShopWarmUpMaxFrames = 30;

    // The tutorial's progress, the player state, the board and audio are optional (null where a
    // scene has none): the hand-off loads those there are, in that order, and the frame loop steps
    // the player state and the board. anyKeyOrTouchHeld tells whether any key or touch is held this
    // frame (the engine's input system); empty means never.
    void Construct(ConfigsManager& configManager, SaveManager& saveManager,
                   AssetBundlesManager& assetBundlesManager,
                   LoadingScreenSplashHandler& loadingScreenSplashHandler, TutorialManager* tutorialManager,
                   PlayerInfoController* playerInfoController, GridController* gridController,
                   AudioManager* audioManager, std::function<bool()> anyKeyOrTouchHeld,
                   RankingTableManager* rankingTableManager = nullptr,
                   DailyRewardsCalendar* dailyRewardsCalendar = nullptr);
    // Whether a popup window is open; hints wait while one is.
    void SetPopupProbe(std::function<bool()> anyPopupWindowActive)
    {
        _anyPopupWindowActive = std::move(anyPopupWindowActive);
    }

    // The shop's one opening behind the loading screen: begin shows it, the start waits until done
    // reports its list built and scrolled, then end hides it again.
    struct ShopWarmUp
    {
        std::function<void()> begin;
        std::function<bool()> done;
        std::function<void()> end;
    };
    void SetShopWarmUp(ShopWarmUp warmUp) { _shopWarmUp = std::move(warmUp); }
    // The whole game hands the document off in stages a frame apart under the loading screen, so
    // no loading frame carries all of it; without this (a lone manager) it all happens at once.
    void SpreadHandOffOverFrames(bool spread) { _spreadHandOff = spread; }
    // The rooms take their slice of the document after the other services.
    void SetRoomScreenController(RoomScreenController& roomScreenController);

    // The quests' daily step runs first in the frame loop; none while the scene has no quests.
    void SetQuestsManager(QuestsManager* questsManager) { _questsManager = questsManager; }
    // Analytics follows this scene's player state from the hand-off on; null for none.
    void SetAnalytics(AnalyticsManager* analytics) { _analyticsManager = analytics; }
    // The reminders wait for this scene's hand-off (the last step) and are set after each
    // lifecycle save; null for none.
    void SetNotifications(NotificationManager* notifications);
    // The free gold's timer, loaded in its place in the hand-off; null for none.
    void SetFreeGold(FreeGoldTimer* freeGold) { _freeGold = freeGold; }

    // The hand-off of the loaded document to every service, in order (at start-up in stages).
    void LoadGameData(GameSaveDtoV2& document);
    // Saves unless the last save through here was less than 3 s of game time ago.
    void SaveNow();
    // Logs the full version string.
    void TestInfo() const;

    bool IsGameLoaded() const { return _isGameLoaded; }
    // Raised once, when the hand-off is done and the loading screen starts to hide.
    Engine::Event<> OnGameLoaded;
    bool ShowTips() const { return _showTips; }
    void SetShowTips(bool show);

    Engine::Event<> OnShowTipsStart;
    Engine::Event<> OnShowTipsStop;
    // A frame arrived this many seconds after the previous one: the time the app was frozen
    // without a pause notice, to be paid as offline earnings.
    Engine::Event<GameSaveDtoV2&, double> OnFrameGap;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    // The hand-off's stages: the tutorial, the player state and the board; audio and the
    // tournament; then the rest.
    void LoadPlayerAndBoard(GameSaveDtoV2& document);
    void LoadAudioAndTournament(GameSaveDtoV2& document);
    void LoadEverythingElse(GameSaveDtoV2& document);
    Engine::Routine StartSequence();
    void UpdateIdleHints();
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();
    Engine::DateTimeOffset UtcNow() const;
    double GameTime() const;
    void WriteSave();
    // The timed save: does not wait for the disk. Lifecycle saves (WriteSave) wait for theirs.
    void AutoSave();
    // After a lifecycle save, so the reminders count the board as it was left.
    void ScheduleReminders();

    ConfigsManager* _configManager = nullptr;
    SaveManager* _saveManager = nullptr;
    Engine::Handle<RoomScreenController> _roomScreenController;
    AssetBundlesManager* _assetBundlesManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    PlayerInfoController* _playerInfoController = nullptr;
    QuestsManager* _questsManager = nullptr;
    Engine::Handle<GridController> _gridController;
    Engine::Handle<LoadingScreenSplashHandler> _loadingScreenSplashHandler;
    Engine::Handle<AudioManager> _audioManager;
    FreeGoldTimer* _freeGold = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    NotificationManager* _notificationManager = nullptr;
    RankingTableManager* _rankingTableManager = nullptr;
    DailyRewardsCalendar* _dailyRewardsCalendar = nullptr;

    std::function<bool()> _anyKeyOrTouchHeld;
    std::function<bool()> _anyPopupWindowActive;
    ShopWarmUp _shopWarmUp;
    bool _spreadHandOff = false;

    bool _isGameLoaded = false;
    double _lastActionGameTime = 0.0;
    Engine::DateTimeOffset _lastFrameTime;
    Engine::DateTimeOffset _latestFrameTime = Engine::DateTimeOffset::MinValue();
    double _lastSaveGameTime = 0.0;
    bool _showTips = false;

    Engine::Subscription _pauseSubscription;
    Engine::Subscription _focusSubscription;
    Engine::Subscription _quitSubscription;
};

} // namespace ZembraClicker
