/*
 * Passes due reminders to the desktop's notification service over a private D-Bus connection.
 * ShowDue picks the reminders, has Connect open the bus the first time one is due, and calls Send
 * for each. Two records link the calls: schedule ids stop a reminder from being shown again, and
 * desktop ids let CloseShown take the shown ones down. Sending blocks the calling thread while it
 * waits for the service's reply.
 */
#include "hosts/sdl/DesktopNotifications.h"

#include "engine/base/Log.h"
#include "engine/platform/ILocalNotifications.h"

#include <cstdlib>
#include <dbus/dbus.h>

namespace ZembraHost
{

namespace
{
constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
// Upper bound on how long one Send can hold up its caller, in milliseconds.
constexpr int ReplyTimeoutMs = 1500;
} // namespace

DesktopNotifications::DesktopNotifications(std::string appName) : _appName(std::move(appName)) {}

DesktopNotifications::~DesktopNotifications()
{
    if (_connection)
    {
        // A private libdbus connection must be closed by its owner before the last reference is
        // dropped; unref alone is not enough.
        dbus_connection_close(_connection);
        dbus_connection_unref(_connection);
    }
}

bool DesktopNotifications::Connect()
{
    if (_connection)
        return true;
    // A failed attempt to connect is remembered, so later calls stop here without trying or
    // logging again.
    if (_unavailable)
        return false;
    // Without a session bus address libdbus would try to start one; a desktop always has it set.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
    {
        Engine::Log::Info("No desktop session bus: reminders are kept in the schedule file but not shown.");
        _unavailable = true;
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    _connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!_connection)
    {
        Engine::Log::Info(std::string("No desktop notification service (") +
                          (dbus_error_is_set(&error) ? error.message : "no connection") +
                          "): reminders are kept in the schedule file but not shown.");
        dbus_error_free(&error);
        _unavailable = true;
        return false;
    }
    // Bus connections exit the whole process on disconnect by default; without this, losing the
    // session bus would end the game.
    dbus_connection_set_exit_on_disconnect(_connection, FALSE);
    return true;
}

// Builds a Notify call, waits for its reply and reports the desktop's id through shownId. A true
// result means the service replied, even if no id could be read from it; shownId then keeps the
// caller's value.
bool DesktopNotifications::Send(const std::string& title, const std::string& text, std::uint32_t& shownId)
{
    DBusMessage* message = dbus_message_new_method_call(Service, Path, Interface, "Notify");
    if (!message)
        return false;
    const char* app = _appName.c_str();
    const char* icon = "";
    const char* summary = title.c_str();
    const char* body = text.c_str();
    // Zero asks for a new notification instead of replacing an earlier one, and the timeout of -1
    // leaves the display time to the service.
    dbus_uint32_t replaces = 0;
    dbus_int32_t timeout = -1;
    DBusMessageIter args;
    DBusMessageIter actions;
    DBusMessageIter hints;
    dbus_message_iter_init_append(message, &args);
    // Notify fixes the order and types of its arguments, so these appends cannot be reordered. The
    // two containers are opened and closed empty because the actions and hints must be present
    // even when there are none. The first failed append stops the chain.
    bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body) &&
                 dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
                 dbus_message_iter_close_container(&args, &actions) &&
                 dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
                 dbus_message_iter_close_container(&args, &hints) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        built ? dbus_connection_send_with_reply_and_block(_connection, message, ReplyTimeoutMs, &error)
              : nullptr;
    // Sending does not take over this reference, so it is released whether or not the call was
    // built or answered.
    dbus_message_unref(message);
    if (!reply)
    {
        Engine::Log::Info(std::string("The desktop shows no notifications (") +
                          (dbus_error_is_set(&error) ? error.message : "message not built") +
                          "): reminders are kept in the schedule file but not shown.");
        dbus_error_free(&error);
        _unavailable = true;
        return false;
    }
    dbus_uint32_t id = 0;
    if (dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
        shownId = id;
    dbus_error_free(&error);
    dbus_message_unref(reply);
    return true;
}

void DesktopNotifications::ShowDue(const Engine::ILocalNotifications& schedule,
                                   const Engine::DateTimeOffset& now)
{
    for (const auto& notification : schedule.Scheduled())
    {
        // A reminder whose time is exactly now counts as due; only later ones are skipped.
        if (notification.fireTime.SecondsSince(now) > 0.0 || _shownScheduleIds.count(notification.id))
            continue;
        if (!Connect())
            return;
        std::uint32_t shown = 0;
        // Leaves before the id is recorded, so a reminder that failed to send is not marked as
        // shown.
        if (!Send(notification.title, notification.text, shown))
            return;
        _shownScheduleIds.insert(notification.id);
        // Zero means no id was read from the reply, so there is nothing to close later.
        if (shown != 0)
            _shownDesktopIds.push_back(shown);
    }
}

void DesktopNotifications::CloseShown()
{
    if (_connection)
        for (std::uint32_t id : _shownDesktopIds)
            if (DBusMessage* message =
                    dbus_message_new_method_call(Service, Path, Interface, "CloseNotification"))
            {
                dbus_uint32_t value = id;
                if (dbus_message_append_args(message, DBUS_TYPE_UINT32, &value, DBUS_TYPE_INVALID))
                    dbus_connection_send(_connection, message, nullptr);
                dbus_message_unref(message);
            }
    if (_connection)
        dbus_connection_flush(_connection);
    _shownDesktopIds.clear();
    // With the ids forgotten, a due reminder that the schedule still lists counts as not yet
    // shown.
    _shownScheduleIds.clear();
}

} // namespace ZembraHost
