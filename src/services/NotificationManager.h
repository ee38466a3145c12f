#pragma once
// The reminders the device shows while the player is away: when the game goes to the background,
// loses focus or quits, six notifications at 4 h, 8 h, 24 h, 3 days, 7 days and 14 days tell how
// much the creatures will have earned by then; when the player comes back, every one of them,
// shown or pending, is cleared. One app-wide service on one channel. Nothing is scheduled while no
// main scene has handed over its loaded state (at start-up, during a world switch), nor for an
// empty board. A new departure replaces the reminders of the one before, so a pause followed by a
// focus loss never sends the player the same reminder twice.
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Application;
class Clock;
class ILocalNotifications;
} // namespace Engine

namespace ZembraClicker
{

class PlayerInfoController;
class SaveManager;

class NotificationManager
{
public:
    static constexpr const char* ChannelId = "Channel_1";
    static constexpr const char* ChannelName = "Basic Notifications";
    static constexpr const char* ChannelDescription = "Basic Notifications";
    static constexpr const char* SmallIcon = "icon_0";
    static constexpr const char* LargeIcon = "icon_1";
    static constexpr int ChannelImportance = 4;
    static constexpr std::array<double, 6> ReminderDelaysSeconds{4 * 3600.0,  8 * 3600.0,   24 * 3600.0,
                                                                 72 * 3600.0, 168 * 3600.0, 336 * 3600.0};

    // notifications null: nothing is ever scheduled. application null: no return events, so
    // CancelAllNotifications is the caller's to call. Registers the channel and clears what a
    // previous run left.
    NotificationManager(Engine::ILocalNotifications* notifications, const Engine::Clock& clock,
                        Engine::Application* application, std::string title);

    // Called when a main scene has loaded its save and handed it to its services.
    void InitGameWorldState(PlayerInfoController& playerInfoController, SaveManager& saveManager);
    // Called when a main scene's controller is set up: until its state is handed over, nothing.
    void ClearGameWorldState();
    bool GameWorldIsInited() const;
    bool IsInited() const { return _isInited; }

    // The player leaves: replaces the pending reminders with the six of this departure.
    void CreateNotifications();
    void DismissAllNotifications();
    void CancelAllNotifications();
    void SheduleNotification(const std::string& moneyCount, const Engine::DateTimeOffset& notificationTime);

    // The reminder's text for an amount in the money's text form.
    static std::string ReminderText(const std::string& moneyCount);

private:
    void Init();

    Engine::ILocalNotifications* _notifications;
    const Engine::Clock& _clock;
    std::string _title;
    PlayerInfoController* _playerInfoController = nullptr;
    SaveManager* _saveManager = nullptr;
    std::weak_ptr<char> _worldLife;
    bool _gameWorldIsInited = false;
    bool _isInited = false;
    std::vector<Engine::Subscription> _applicationEvents;
};

} // namespace ZembraClicker
