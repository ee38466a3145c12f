#include "engine/platform/LocalNotifications.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{

LocalNotifications::LocalNotifications(Runtime& runtime)
{
    auto* application = runtime.GetService<Application>();
    std::filesystem::path folder = application ? application->persistentDataPath : std::filesystem::path();
    _path = folder / "notifications.json";
    Read();
}

void LocalNotifications::Read()
{
    std::ifstream file(_path, std::ios::binary);
    if (!file)
        return;
    std::stringstream buffer;
    buffer << file.rdbuf();
    nlohmann::json root = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Log::Warning("Notification schedule {0} is unreadable; starting empty.", _path.string());
        return;
    }
    for (const auto& entry : root.value("channels", nlohmann::json::array()))
    {
        if (!entry.is_object())
            continue;
        NotificationChannel channel;
        channel.id = entry.value("id", "");
        channel.name = entry.value("name", "");
        channel.description = entry.value("description", "");
        channel.importance = entry.value("importance", 3);
        channel.canBypassDoNotDisturb = entry.value("canBypassDoNotDisturb", false);
        channel.canShowBadge = entry.value("canShowBadge", false);
        channel.enableLights = entry.value("enableLights", false);
        channel.enableVibration = entry.value("enableVibration", false);
        _channels.push_back(std::move(channel));
    }
    for (const auto& entry : root.value("notifications", nlohmann::json::array()))
    {
        if (!entry.is_object())
            continue;
        auto fire = DateTimeOffset::Parse(entry.value("fireTime", ""));
        if (!fire)
            continue;
        ScheduledNotification notification;
        notification.id = entry.value("id", 0);
        notification.channelId = entry.value("channel", "");
        notification.title = entry.value("title", "");
        notification.text = entry.value("text", "");
        notification.smallIcon = entry.value("smallIcon", "");
        notification.largeIcon = entry.value("largeIcon", "");
        notification.fireTime = *fire;
        _lastId = std::max(_lastId, notification.id);
        _notifications.push_back(std::move(notification));
    }
}

void LocalNotifications::Write() const
{
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& c : _channels)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", c.importance},
                            {"canBypassDoNotDisturb", c.canBypassDoNotDisturb},
                            {"canShowBadge", c.canShowBadge},
                            {"enableLights", c.enableLights},
                            {"enableVibration", c.enableVibration}});
    nlohmann::json notifications = nlohmann::json::array();
    for (const auto& n : _notifications)
        notifications.push_back({{"id", n.id},
                                 {"channel", n.channelId},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"smallIcon", n.smallIcon},
                                 {"largeIcon", n.largeIcon},
                                 {"fireTime", n.fireTime.ToString()}});
    nlohmann::json root = {{"channels", channels}, {"notifications", notifications}};
    std::error_code ec;
    if (_path.has_parent_path())
        std::filesystem::create_directories(_path.parent_path(), ec);
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc | std::ios::binary);
        file << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        file.flush();
        if (!file)
        {
            Log::Error("Notification schedule {0} cannot be written.", _path.string());
            return;
        }
    }
    std::filesystem::rename(temporary, _path, ec);
    if (ec)
        Log::Error("Notification schedule {0} cannot be written: {1}.", _path.string(), ec.message());
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    auto it =
        std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    Write();
}

int LocalNotifications::Schedule(ScheduledNotification notification)
{
    bool known = std::any_of(_channels.begin(), _channels.end(),
                             [&](const auto& c) { return c.id == notification.channelId; });
    if (!known)
        Log::Warning("Notification scheduled on unregistered channel {0}.", notification.channelId);
    notification.id = ++_lastId;
    _notifications.push_back(std::move(notification));
    Write();
    return _lastId;
}

void LocalNotifications::CancelAll()
{
    _notifications.clear();
    Write();
}

} // namespace Engine
