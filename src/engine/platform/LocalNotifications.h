#pragma once
// Notifications kept as a schedule file, notifications.json in the persistent data folder:
// {"channels": [...], "notifications": [...]} with fire times as ISO 8601 text. The file is
// rewritten (through a temporary file) on every change and read back when created, so what one
// run scheduled is still there at the next start, as on a phone. An entry with a member of the
// wrong kind or out of range is left out with a warning; the rest of the file still reads.
#include "engine/platform/ILocalNotifications.h"

#include <filesystem>

namespace Engine
{

class Runtime;

class LocalNotifications final : public ILocalNotifications
{
public:
    // The platform's scale of a channel's importance (0 silent, 4 high, 5 urgent).
    static constexpr int LowestImportance = 0;
    static constexpr int HighestImportance = 5;

    explicit LocalNotifications(Runtime& runtime);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(ScheduledNotification notification) override;
    void CancelAll() override;
    void DismissAll() override {}
    std::vector<ScheduledNotification> Scheduled() const override { return _notifications; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::filesystem::path& Path() const { return _path; }

private:
    void Read();
    void Write() const;
    int NextId();

    std::filesystem::path _path;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _notifications;
    int _lastId = 0;
};

} // namespace Engine
