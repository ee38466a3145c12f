#include "app/GameManager.h"

#include "app/BuildConstants.h"
#include "app/LoadingScreenSplashHandler.h"
#include "board/GridController.h"
#include "config/ConfigsManager.h"
#include "config/GameItemsContentCheck.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "meta/DailyRewardsCalendar.h"
#include "meta/FreeGoldTimer.h"
#include "meta/QuestsManager.h"
#include "meta/RankingTableManager.h"
#include "meta/RoomScreenController.h"
#include "save/SaveManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/NotificationManager.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ZembraClicker
{

void GameManager::Construct(ConfigsManager& configManager, SaveManager& saveManager,
                            AssetBundlesManager& assetBundlesManager,
                            LoadingScreenSplashHandler& loadingScreenSplashHandler,
                            TutorialManager* tutorialManager, PlayerInfoController* playerInfoController,
                            GridController* gridController, AudioManager* audioManager,
                            std::function<bool()> anyKeyOrTouchHeld, RankingTableManager* rankingTableManager,
                            DailyRewardsCalendar* dailyRewardsCalendar)
{
    _rankingTableManager = rankingTableManager;
    _dailyRewardsCalendar = dailyRewardsCalendar;
    _configManager = &configManager;
    _saveManager = &saveManager;
    _assetBundlesManager = &assetBundlesManager;
    _loadingScreenSplashHandler = loadingScreenSplashHandler.GetHandle<LoadingScreenSplashHandler>();
    _tutorialManager = tutorialManager;
    _playerInfoController = playerInfoController;
    if (gridController)
        _gridController = gridController->GetHandle<GridController>();
    if (audioManager)
        _audioManager = audioManager->GetHandle<AudioManager>();
    _anyKeyOrTouchHeld = std::move(anyKeyOrTouchHeld);
    _lastFrameTime = UtcNow();
    _lastSaveGameTime = GameTime();
}

Engine::DateTimeOffset GameManager::UtcNow() const
{
    return GetRuntime().GetClock().UtcNow();
}

double GameManager::GameTime() const
{
    return GetRuntime().GetClock().GameTime();
}

void GameManager::Awake()
{
    _lastFrameTime = UtcNow();
    if (auto* application = GetRuntime().GetService<Engine::Application>())
    {
        _pauseSubscription =
            Engine::Subscription(application->OnApplicationPause, [this](bool p) { OnPause(p); });
        _focusSubscription =
            Engine::Subscription(application->OnApplicationFocus, [this](bool f) { OnFocus(f); });
        _quitSubscription = Engine::Subscription(application->OnApplicationQuit, [this] { OnQuit(); });
    }
}

void GameManager::Start()
{
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, StartSequence());
}

Engine::Routine GameManager::StartSequence()
{
    // The host keeps the screen awake and paces frames; there is nothing to ask it here.
    if (!_configManager || !_saveManager)
    {
        Engine::Log::Error("GameManager was not constructed; the game can not start.");
        co_return;
    }
    if (!_configManager->IsConfigsLoaded() && _configManager->LoadError())
        Engine::Log::Error("Waiting for a configuration that failed to load: " +
                           *_configManager->LoadError());
    // Broken content never reaches the save: the board would be rebuilt from it and written back.
    std::optional<std::string> contentProblem = _configManager->LoadError();
    if (!contentProblem && _configManager->IsConfigsLoaded())
        contentProblem = GameItemsContentCheck::FindProblem(_configManager->GetGameItemsDto());
    if (contentProblem)
    {
        Engine::Log::Error("The game can not start, its content is damaged: " + *contentProblem);
        if (auto* loadingScreen = _loadingScreenSplashHandler.Get())
            loadingScreen->ShowContentError(*contentProblem);
        co_return;
    }
    while (!_configManager->IsConfigsLoaded())
        co_await Engine::NextFrame();

    // Spread, the stages come a frame apart. Nothing saves before the last one is done: every
    // save through here waits for IsGameLoaded().
    _saveManager->LoadNow([this](GameSaveDtoV2& document) { LoadPlayerAndBoard(document); });
    // The tournament's file is parsed off this thread meanwhile (the queue keeps it behind any write).
    if (_spreadHandOff && _rankingTableManager)
        _rankingTableManager->ReadAhead();
    if (_spreadHandOff)
        co_await Engine::NextFrame();
    if (GameSaveDtoV2* document = _saveManager->GetLatestSaveFile())
        LoadAudioAndTournament(*document);
    // The tournament's file alone is about a frame's work: what follows it gets a frame of its own.
    if (_spreadHandOff)
        co_await Engine::NextFrame();
    if (GameSaveDtoV2* document = _saveManager->GetLatestSaveFile())
        LoadEverythingElse(*document);
    _lastSaveGameTime = GameTime();
    _lastFrameTime = UtcNow();
    if (_spreadHandOff)
        co_await Engine::NextFrame();

    // The shop builds and scrolls its list once while the loading screen still hides it.
    if (_shopWarmUp.begin && _shopWarmUp.done && _shopWarmUp.end)
    {
        _shopWarmUp.begin();
        for (int frame = 0; frame < ShopWarmUpMaxFrames && !_shopWarmUp.done(); ++frame)
            co_await Engine::NextFrame();
        _shopWarmUp.end();
    }

    _isGameLoaded = true;
    if (auto* loadingScreen = _loadingScreenSplashHandler.Get())
        loadingScreen->HideLoadingScreen();
    OnGameLoaded.Raise();
}

void GameManager::LoadGameData(GameSaveDtoV2& document)
{
    LoadPlayerAndBoard(document);
    LoadAudioAndTournament(document);
    LoadEverythingElse(document);
}

void GameManager::LoadPlayerAndBoard(GameSaveDtoV2& document)
{
    if (_tutorialManager)
        _tutorialManager->LoadGameData(document);
    if (_playerInfoController)
        _playerInfoController->LoadGameData(document);
    if (auto* grid = _gridController.Get())
        grid->LoadGameData(document);
}

void GameManager::LoadAudioAndTournament(GameSaveDtoV2& document)
{
    // In this order, each as soon as the service exists: the tutorial (first: the player
    // state asks it whether the tutorials are finished), the player state (which also pays
    // the offline earnings), the board, audio, the tournament, daily rewards, free gold,
    // speed-boost rewards, rooms, and last the notifications.
    if (AudioManager* audioManager = _audioManager.Get())
        audioManager->LoadGameDate(document);
    if (_rankingTableManager)
        _rankingTableManager->LoadGameData();
}

void GameManager::LoadEverythingElse(GameSaveDtoV2& document)
{
    if (_dailyRewardsCalendar)
        _dailyRewardsCalendar->LoadGameData(document);
    if (_freeGold)
        _freeGold->LoadGameData(document);
    if (RoomScreenController* rooms = _roomScreenController.Get())
        rooms->LoadGameData(document);
    if (_analyticsManager && _playerInfoController)
        _analyticsManager->Initialize(*_playerInfoController);
    if (_notificationManager && _playerInfoController && _saveManager)
        _notificationManager->InitGameWorldState(*_playerInfoController, *_saveManager);
}

void GameManager::SetNotifications(NotificationManager* notifications)
{
    _notificationManager = notifications;
    if (_notificationManager)
        _notificationManager->ClearGameWorldState();
}

void GameManager::ScheduleReminders()
{
    if (_notificationManager)
        _notificationManager->CreateNotifications();
}

void GameManager::SetRoomScreenController(RoomScreenController& roomScreenController)
{
    _roomScreenController = roomScreenController.GetHandle<RoomScreenController>();
}

void GameManager::Update(float)
{
    Engine::DateTimeOffset now = UtcNow();
    // A background write that finished (or failed) reaches the save's health, and so the strip
    // and the retry pace below, on this thread.
    if (_saveManager)
        _saveManager->CollectFinishedWrites();
    if (_isGameLoaded)
    {
        // Quests, the player state and the board step here, in that order, once they exist.
        if (_questsManager)
            _questsManager->Update();
        if (_playerInfoController)
            _playerInfoController->Update();
        if (auto* grid = _gridController.Get())
            grid->InternalUpdate();
        // From the latest time seen: a clock set back and then forward again pays only once.
        double gap = now.SecondsSince(std::max(_lastFrameTime, _latestFrameTime));
        if (gap > FrameGapSeconds)
        {
            if (GameSaveDtoV2* document = _saveManager->GetLatestSaveFile())
            {
                if (_playerInfoController)
                    _playerInfoController->GiveOfflineReward(document, gap);
                OnFrameGap.Raise(*document, gap);
            }
        }
        // Game time, not the wall clock: a clock set back must not stop the auto-save.
        // While writes fail the next try comes sooner, so the warning goes as soon as it can.
        const double autoSaveSeconds = _saveManager->Health().writesFailing
                                           ? static_cast<double>(SecondsBetweenRetriesWhileSavesFail)
                                           : static_cast<double>(SecondsBetweenAutoSaves);
        if (GameTime() - _lastSaveGameTime > autoSaveSeconds)
            AutoSave();
        UpdateIdleHints();
    }
    _latestFrameTime = std::max(_latestFrameTime, now);
    _lastFrameTime = now;
}

void GameManager::UpdateIdleHints()
{
    double gameTime = GetRuntime().GetClock().GameTime();
    if (_anyKeyOrTouchHeld && _anyKeyOrTouchHeld())
    {
        _lastActionGameTime = gameTime;
        if (_showTips)
        {
            _showTips = false;
            OnShowTipsStop.Raise();
        }
        return;
    }
    bool popupOpen = _anyPopupWindowActive && _anyPopupWindowActive();
    if (!_showTips && gameTime - _lastActionGameTime > static_cast<double>(InactiveTimeToShowTips) &&
        !popupOpen)
    {
        _showTips = true;
        OnShowTipsStart.Raise();
    }
}

void GameManager::SetShowTips(bool show)
{
    if (show == _showTips)
        return;
    _showTips = show;
    if (show)
        OnShowTipsStart.Raise();
    else
        OnShowTipsStop.Raise();
}

void GameManager::SaveNow()
{
    if (!_saveManager)
        return;
    if (GameTime() - _lastSaveGameTime < MinSecondsBetweenSaves)
        return;
    WriteSave();
}

void GameManager::AutoSave()
{
    if (!_saveManager || GameTime() - _lastSaveGameTime < MinSecondsBetweenSaves)
        return;
    // Only the text is made here; the write and its fsyncs run on the host's write queue.
    _saveManager->SaveInBackground();
    _lastSaveGameTime = GameTime();
}

void GameManager::WriteSave()
{
    if (!_saveManager)
        return;
    _saveManager->SaveNow();
    _lastSaveGameTime = GameTime();
}

void GameManager::TestInfo() const
{
    const auto* application = GetRuntime().GetService<Engine::Application>();
    if (!application)
        return;
    Engine::Log::Info(BuildConstants::Of(GetRuntime())
                          .GetFullVersionString(application->version, application->streamingAssetsPath));
}

void GameManager::OnPause(bool paused)
{
    // Lifecycle saves are never throttled: the app may be gone a moment later.
    if (_isGameLoaded && paused)
    {
        WriteSave();
        ScheduleReminders();
    }
}

void GameManager::OnFocus(bool focused)
{
    if (_isGameLoaded && !focused)
    {
        WriteSave();
        ScheduleReminders();
    }
}

void GameManager::OnQuit()
{
    if (_isGameLoaded)
    {
        WriteSave();
        ScheduleReminders();
    }
}

} // namespace ZembraClicker
