/*
 * Keeps notification channels and scheduled notifications in memory, with a JSON file as their
 * copy between runs. The constructor reads that file once, checking it entry by entry; from then
 * on the two lists in memory are the authority, and RegisterChannel, Schedule and CancelAll each
 * change them and rewrite the whole file. A failed write is logged and leaves the lists as they
 * are, so the next change writes the full state again.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/base/JsonInt.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

namespace Engine
{

// The Application service has to be registered before this is built, because its folder is looked
// up just once; without it the path is relative to the working folder. Read comes last since it
// needs _path.
LocalNotifications::LocalNotifications(Runtime& runtime)
{
    auto* application = runtime.GetService<Application>();
    std::filesystem::path folder = application ? application->persistentDataPath : std::filesystem::path();
    _path = folder / "notifications.json";
    Read();
}

namespace
{

using json = nlohmann::json;

// An entry's member over its default: missing or null keeps the default. False, with the damage
// named, when it is of another kind or out of range; the entry is then refused whole, because a
// reminder with a made-up id or text is worse than none.
bool ReadText(const json& entry, const char* key, std::string& out, std::string& damage)
{
    // The three readers share this contract: out is touched only by a valid value, so the caller's
    // initial value serves as the default, and damage is set only when the result is false.
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return true;
    if (!it->is_string())
    {
        damage = std::string(key) + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadFlag(const json& entry, const char* key, bool& out, std::string& damage)
{
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return true;
    if (!it->is_boolean())
    {
        damage = std::string(key) + " is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool ReadNumber(const json& entry, const char* key, int min, int max, int& out, std::string& damage)
{
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return true;
    // An empty result from JsonInt::Of is refused like a number outside min and max, both of which
    // are themselves allowed. An id of 0 read with a minimum of 1 is refused, and the message
    // names the range.
    const std::optional<int> number = JsonInt::Of(*it);
    if (!number || *number < min || *number > max)
    {
        damage = fmt::format("{0} is not a whole number from {1} to {2}", key, min, max);
        return false;
    }
    out = *number;
    return true;
}

std::optional<NotificationChannel> ReadChannel(const json& entry, std::string& damage)
{
    // The channel starts with the struct's defaults, so a member missing from the file, such as
    // importance, keeps its value of 3. The && chain stops at the first bad member, which is the
    // one damage then names.
    NotificationChannel channel;
    if (!entry.is_object())
        damage = "it is not a record";
    else if (ReadText(entry, "id", channel.id, damage) && ReadText(entry, "name", channel.name, damage) &&
             ReadText(entry, "description", channel.description, damage) &&
             ReadNumber(entry, "importance", LocalNotifications::LowestImportance,
                        LocalNotifications::HighestImportance, channel.importance, damage) &&
             ReadFlag(entry, "canBypassDoNotDisturb", channel.canBypassDoNotDisturb, damage) &&
             ReadFlag(entry, "canShowBadge", channel.canShowBadge, damage) &&
             ReadFlag(entry, "enableLights", channel.enableLights, damage) &&
             ReadFlag(entry, "enableVibration", channel.enableVibration, damage))
        return channel;
    return std::nullopt;
}

std::optional<ScheduledNotification> ReadNotification(const json& entry, std::string& damage)
{
    ScheduledNotification notification;
    // The file holds the time as text, so it is read into a local first and parsed only after
    // every other member has passed.
    std::string fireTime;
    if (!entry.is_object())
        damage = "it is not a record";
    // Ids are handed out from 1 up; 0 or less was never one.
    else if (ReadNumber(entry, "id", 1, std::numeric_limits<int>::max(), notification.id, damage) &&
             ReadText(entry, "channel", notification.channelId, damage) &&
             ReadText(entry, "title", notification.title, damage) &&
             ReadText(entry, "text", notification.text, damage) &&
             ReadText(entry, "smallIcon", notification.smallIcon, damage) &&
             ReadText(entry, "largeIcon", notification.largeIcon, damage) &&
             ReadText(entry, "fireTime", fireTime, damage))
    {
        if (auto fire = DateTimeOffset::Parse(fireTime))
        {
            notification.fireTime = *fire;
            return notification;
        }
        damage = "fireTime is not a date-time";
    }
    return std::nullopt;
}

// The list under key; anything but a list holds no entries.
const json& ListOf(const json& root, const char* key)
{
    // Static, because the function returns a reference: an array local to the call would be gone
    // before the caller's loop ran over it. The other result points into root, which must outlive
    // the loop.
    static const json None = json::array();
    auto it = root.find(key);
    return it != root.end() && it->is_array() ? *it : None;
}

} // namespace

void LocalNotifications::Read()
{
    std::ifstream file(_path, std::ios::binary);
    // No file is the normal state before the first write, so it passes without a warning.
    if (!file)
        return;
    std::stringstream buffer;
    buffer << file.rdbuf();
    // The false turns exceptions off: malformed text gives a discarded value, which the next test
    // catches.
    json root = json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Log::Warning("Notification schedule {0} is unreadable; starting empty.", _path.string());
        return;
    }
    std::string damage;
    // Counts the refused entries too, so the number in a warning is the entry's zero-based
    // position in the file's list.
    int index = 0;
    for (const json& entry : ListOf(root, "channels"))
    {
        if (auto channel = ReadChannel(entry, damage))
            _channels.push_back(std::move(*channel));
        else
            Log::Warning("Notification schedule {0}: channel {1} is damaged ({2}); it is left out.",
                         _path.string(), index, damage);
        ++index;
    }
    index = 0;
    for (const json& entry : ListOf(root, "notifications"))
    {
        if (auto notification = ReadNotification(entry, damage))
        {
            // The highest stored id is kept, whatever the order of the entries, so NextId
            // continues above it. After reading ids 7 and 3, the next one handed out is 8.
            _lastId = std::max(_lastId, notification->id);
            _notifications.push_back(std::move(*notification));
        }
        else
            Log::Warning("Notification schedule {0}: notification {1} is damaged ({2}); it is left out.",
                         _path.string(), index, damage);
        ++index;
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
    // The new text goes to a file beside the target and is renamed over it only once it is
    // complete, so a write that fails halfway leaves the previous schedule readable.
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, which Windows can refuse while the
        // file is open.
        std::ofstream file(temporary, std::ios::trunc | std::ios::binary);
        file << root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        file.flush();
        // Tested after the flush, so one check covers a failed open, write or flush. A folder that
        // could not be created shows up here as well, as the temporary file then fails to open.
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
    // Ids stay unique among registered channels: a known id has its whole record replaced in its
    // old position, so registering the same channel at every start does not lengthen the list.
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
    // An unknown channel only earns a warning; the notification is still stored and gets an id.
    if (!known)
        Log::Warning("Notification scheduled on unregistered channel {0}.", notification.channelId);
    // Whatever id the caller filled in is overwritten. It is copied out before the move below, and
    // the search in NextId runs before this notification joins the list.
    notification.id = NextId();
    const int id = notification.id;
    _notifications.push_back(std::move(notification));
    Write();
    return id;
}

int LocalNotifications::NextId()
{
    if (_lastId < std::numeric_limits<int>::max())
        return ++_lastId;
    // A stored id at the very top leaves no next one: take the lowest free id instead of
    // overflowing.
    int id = 1;
    // With 1, 2 and 4 taken, this gives 3. _lastId stays at the top, so later calls search again;
    // the loop ends because the list is far shorter than the range of int.
    while (std::any_of(_notifications.begin(), _notifications.end(),
                       [id](const ScheduledNotification& scheduled) { return scheduled.id == id; }))
        ++id;
    return id;
}

void LocalNotifications::CancelAll()
{
    // Channels stay registered, and _lastId is not reset, so ids scheduled later in this run go on
    // counting up from the cancelled ones.
    _notifications.clear();
    Write();
}

} // namespace Engine
