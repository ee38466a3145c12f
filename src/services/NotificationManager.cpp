/*
 * Schedules local reminders that tell the player how much gold the offline time will have earned,
 * and clears them when the player returns. The constructor registers the channel and listens for
 * the application's pause and focus events. InitGameWorldState supplies the player and save
 * objects that CreateNotifications needs, and ClearGameWorldState takes them away again. Calls to
 * the platform depend on _isInited, which stays false when there is no notification service.
 */
#include "services/NotificationManager.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/scene/Application.h"
#include "save/SaveManager.h"

namespace ZembraClicker
{

NotificationManager::NotificationManager(Engine::ILocalNotifications* notifications,
                                         const Engine::Clock& clock, Engine::Application* application,
                                         std::string title)
    : _notifications(notifications), _clock(clock), _title(std::move(title))
{
    // Has to run first: the two calls after it do nothing until _isInited is set.
    Init();
    DismissAllNotifications();
    CancelAllNotifications();
    if (!application)
        return;
    // Resuming and regaining focus are handled alike, and clearing twice when both events arrive
    // does no harm.
    _applicationEvents.emplace_back(application->OnApplicationPause,
                                    [this](bool paused)
                                    {
                                        if (!paused)
                                        {
                                            DismissAllNotifications();
                                            CancelAllNotifications();
                                        }
                                    });
    _applicationEvents.emplace_back(application->OnApplicationFocus,
                                    [this](bool focused)
                                    {
                                        if (focused)
                                        {
                                            DismissAllNotifications();
                                            CancelAllNotifications();
                                        }
                                    });
}

void NotificationManager::Init()
{
    if (_isInited)
    {
        Engine::Log::Warning(
            "Trying to init notifications second time durng lifetime of application. Should not "
            "happen.");
        return;
    }
    // Leaving _isInited false here is what lets the other methods test that flag alone before
    // using the pointer.
    if (!_notifications)
        return;
    Engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = ChannelDescription;
    channel.importance = ChannelImportance;
    _notifications->RegisterChannel(channel);
    _isInited = true;
}

void NotificationManager::InitGameWorldState(PlayerInfoController& playerInfoController,
                                             SaveManager& saveManager)
{
    _playerInfoController = &playerInfoController;
    _saveManager = &saveManager;
    // The player state goes with its scene; a reminder must never reach for a gone one.
    _worldLife = playerInfoController.OnLevelUp.Watch();
    _gameWorldIsInited = true;
}

void NotificationManager::ClearGameWorldState()
{
    _gameWorldIsInited = false;
    _playerInfoController = nullptr;
    _saveManager = nullptr;
    _worldLife.reset();
}

bool NotificationManager::GameWorldIsInited() const
{
    return _gameWorldIsInited && !_worldLife.expired();
}

std::string NotificationManager::ReminderText(const std::string& moneyCount)
{
    // The escapes are a money bag, a heart and a dragon.
    return "Your cats brought you " + moneyCount + " gold! \U0001F4B0 Go get it! \u2665 \U0001F409";
}

void NotificationManager::CreateNotifications()
{
    // The order matters: _playerInfoController may be null or gone, and is touched only once
    // GameWorldIsInited has confirmed it.
    if (!GameWorldIsInited() || !_playerInfoController->IsInitialized())
        return;
    GameSaveDtoV2* document = _saveManager->GetLatestSaveFile();
    if (!document)
    {
        Engine::Log::Warning("Trying to create notifications when saveManager does not have a save file.");
        return;
    }
    if (!_playerInfoController->CanCalculateOfflineEarnings(document))
        return;
    // Replaces the earlier set, so repeated calls do not pile up reminders. It comes after the
    // early returns, which therefore leave reminders already scheduled in place.
    CancelAllNotifications();
    for (double delay : ReminderDelaysSeconds)
    {
        const Engine::DateTimeOffset fireTime = _clock.LocalNow().AddSeconds(delay);
        // The clock is read again, so this is the delay less the moment between the two readings:
        // a delay of 7200 s gives 7200 or a hair under. The amount is thus what will have been
        // earned when the reminder fires, not what is earned now.
        const double away = fireTime.SecondsSince(_clock.LocalNow());
        double totalSeconds = 0.0;
        const BigInt amount =
            _playerInfoController->CalculateTotalOfflineEarnings(*document, away, totalSeconds);
        SheduleNotification(amount.ToString(), fireTime);
    }
}

void NotificationManager::DismissAllNotifications()
{
    if (_isInited)
        _notifications->DismissAll();
}

void NotificationManager::CancelAllNotifications()
{
    if (_isInited)
        _notifications->CancelAll();
}

void NotificationManager::SheduleNotification(const std::string& moneyCount,
                                              const Engine::DateTimeOffset& notificationTime)
{
    // Without a registered channel the reminder is dropped silently.
    if (!_isInited)
        return;
    Engine::ScheduledNotification notification;
    notification.channelId = ChannelId;
    notification.title = _title;
    notification.text = ReminderText(moneyCount);
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    notification.fireTime = notificationTime;
    _notifications->Schedule(std::move(notification));
}

} // namespace ZembraClicker
