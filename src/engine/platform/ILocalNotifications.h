#pragma once
// Notifications the device shows at a set time while the game is closed: channels, scheduled
// notifications with title, text, icons and fire time, and cancelling them.
#include "engine/base/DateTimeOffset.h"

#include <string>
#include <vector>

namespace Engine
{

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; // the platform's scale; 4 = high
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct ScheduledNotification
{
    int id = 0; // given by Schedule
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTimeOffset fireTime;
};

class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id.
    virtual int Schedule(ScheduledNotification notification) = 0;
    virtual void CancelAll() = 0;
    // Removes the ones already shown.
    virtual void DismissAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

} // namespace Engine
