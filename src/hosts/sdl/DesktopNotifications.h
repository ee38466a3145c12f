#pragma once
// Shows the game's due reminders as desktop notifications while the game runs without focus,
// through the freedesktop notification service on the session bus (libdbus). The schedule itself
// stays the engine's (the file in the data folder); this only shows each due one once and takes
// the shown ones down again when the player is back. Without a session bus or a notification
// service it logs that once and shows nothing; the game carries on either way.
#include "engine/base/DateTimeOffset.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct DBusConnection;

namespace Engine
{
class ILocalNotifications;
}

namespace ZembraHost
{

class DesktopNotifications
{
public:
    explicit DesktopNotifications(std::string appName);
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    // Shows every notification due by now that was not shown yet.
    void ShowDue(const Engine::ILocalNotifications& schedule, const Engine::DateTimeOffset& now);
    // Takes down the ones shown (the player is back).
    void CloseShown();

private:
    bool Connect();
    bool Send(const std::string& title, const std::string& text, std::uint32_t& shownId);

    std::string _appName;
    DBusConnection* _connection = nullptr;
    bool _unavailable = false;
    std::set<int> _shownScheduleIds;
    std::vector<std::uint32_t> _shownDesktopIds;
};

} // namespace ZembraHost
