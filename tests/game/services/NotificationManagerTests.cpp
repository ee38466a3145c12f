// The reminders of a player who leaves: when they are scheduled (only with a loaded main scene
// and something on the board), their texts and times, and their removal when the player returns.
#include "../economy/EconomyTestWorld.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/scene/Application.h"
#include "services/NotificationManager.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

// A recording double takes the place of the platform's notification service, so the tests can read
// back what NotificationManager registers, schedules and cancels. The fixture builds the manager
// over this double, a clock and an Application whose focus and pause events the tests raise by
// hand. Tests that expect reminders load a save with a creature on the board, hand player and save
// service to the manager, call CreateNotifications and then inspect the pending list. A save file
// has to be there by the time of that call; without one the manager only warns.
class RecordingNotifications final : public Engine::ILocalNotifications
{
public:
    std::vector<Engine::NotificationChannel> Channels;
    std::vector<Engine::ScheduledNotification> Pending;
    int Cancels = 0;
    int Dismissals = 0;
    void RegisterChannel(const Engine::NotificationChannel& channel) override { Channels.push_back(channel); }
    int Schedule(Engine::ScheduledNotification notification) override
    {
        // Ids follow the length of the list, so the first is 1 and numbering starts over after
        // CancelAll. An id set by the caller is overwritten.
        const int id = static_cast<int>(Pending.size()) + 1;
        notification.id = id;
        Pending.push_back(std::move(notification));
        return id;
    }
    // Emptying the list lets a test see cancelling as an empty Pending, whereas dismissing shows
    // only in its counter.
    void CancelAll() override
    {
        ++Cancels;
        Pending.clear();
    }
    void DismissAll() override { ++Dismissals; }
    std::vector<Engine::ScheduledNotification> Scheduled() const override { return Pending; }
};

class NotificationManagerTest : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Two hours ahead of UTC, so a fire time given in local time can be told from one in UTC
        // by its offset.
        clock.SetLocalOffsetMinutes(120);
        // Placed before the manager is built: without a leftover, an empty list afterwards would
        // not prove that construction cancels anything.
        notifications.Pending.push_back(
            {7, "Channel_1", "old", "left by the last run", "", "", clock.UtcNow()});
        manager =
            std::make_unique<NotificationManager>(&notifications, clock, &application, "Zembra Clicker");
    }

    // The main scene's start: the save loads and the services take it; one level-10 creature stands.
    void LoadScene(bool withCreature = true)
    {
        saves->LoadNow(
            [this](GameSaveDtoV2& d)
            {
                // One day ahead of the clock (86400 s), so the next daily bonus lies in the future
                // during the test.
                d.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime =
                    clock.LocalNow().AddSeconds(86400);
                tutorial->LoadGameData(d);
                player->LoadGameData(d);
            });
        // The creature goes into the save file itself, because that file is what the earnings
        // calculation is given.
        if (withCreature)
            saves->GetCurrentGameEnvironmentDtoFromSaveFile(*saves->GetLatestSaveFile())
                ->PlatformInfoDtos[0]
                .ParkedItem = GameItemSaveEntryDto{10};
        manager->InitGameWorldState(*player, *saves);
    }

    // Declared before the manager, which is given pointers to both, so they are destroyed after
    // it.
    RecordingNotifications notifications;
    Engine::Application application;
    std::unique_ptr<NotificationManager> manager;
};

TEST_F(NotificationManagerTest, RegistersItsChannelOnceAndClearsWhatTheLastRunLeft)
{
    ASSERT_EQ(notifications.Channels.size(), 1u);
    const Engine::NotificationChannel& channel = notifications.Channels[0];
    EXPECT_EQ(channel.id, "Channel_1");
    EXPECT_EQ(channel.name, "Basic Notifications");
    EXPECT_EQ(channel.description, "Basic Notifications");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_FALSE(channel.canBypassDoNotDisturb);
    EXPECT_FALSE(channel.canShowBadge);
    EXPECT_FALSE(channel.enableLights);
    EXPECT_FALSE(channel.enableVibration);
    EXPECT_TRUE(notifications.Pending.empty());
    // This one dismissal comes from construction; the test of the player's return starts from it
    // and therefore expects 2.
    EXPECT_EQ(notifications.Dismissals, 1);
    // True although no game world was handed over yet; that state is asked separately through
    // GameWorldIsInited.
    EXPECT_TRUE(manager->IsInited());
}

TEST_F(NotificationManagerTest, LeavingSchedulesSixRemindersOfTheEarningsByThen)
{
    LoadScene();
    manager->CreateNotifications();
    // In days the last four are 1, 3, 7 and 14; the list must keep this order, since entry i is
    // compared with pending reminder i.
    const double delays[] = {4 * 3600.0, 8 * 3600.0, 24 * 3600.0, 72 * 3600.0, 168 * 3600.0, 336 * 3600.0};
    ASSERT_EQ(notifications.Pending.size(), std::size(delays));
    for (std::size_t i = 0; i < std::size(delays); ++i)
    {
        const Engine::ScheduledNotification& n = notifications.Pending[i];
        double seconds = 0.0;
        // The expected amount comes from the same calculation for the same delay, so this checks
        // that each text matches its own time, not that the economy's numbers are right.
        const BigInt earned =
            player->CalculateTotalOfflineEarnings(*saves->GetLatestSaveFile(), delays[i], seconds);
        EXPECT_EQ(n.text, "Your cats brought you " + earned.ToString() +
                              " gold! \xF0\x9F\x92\xB0 Go get it! \xE2\x99\xA5 \xF0\x9F\x90\x89")
            << i;
        EXPECT_EQ(n.title, "Zembra Clicker");
        EXPECT_EQ(n.channelId, "Channel_1");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        // Comparing this closely works only while the test's clock stands still between scheduling
        // and this line.
        EXPECT_DOUBLE_EQ(n.fireTime.SecondsSince(clock.UtcNow()), delays[i]) << i;
        EXPECT_EQ(n.fireTime.OffsetMinutes(), 120) << "the local clock time";
    }
    // The loop alone would also pass if the calculation ignored the delay, because both sides
    // would then be equally wrong.
    EXPECT_NE(notifications.Pending[0].text, notifications.Pending[1].text) << "a longer absence earns more";
}

TEST_F(NotificationManagerTest, ANewDepartureReplacesThePendingReminders)
{
    LoadScene();
    manager->CreateNotifications();
    manager->CreateNotifications();
    // Six and not twelve: the second call has to cancel the first call's reminders before adding
    // its own.
    EXPECT_EQ(notifications.Pending.size(), 6u);
}

TEST_F(NotificationManagerTest, ComingBackRemovesEveryReminder)
{
    LoadScene();
    manager->CreateNotifications();
    application.OnApplicationFocus.Raise(true);
    EXPECT_TRUE(notifications.Pending.empty());
    EXPECT_EQ(notifications.Dismissals, 2);

    // The return above emptied the list, so the second half needs new reminders.
    manager->CreateNotifications();
    // The two events have opposite senses: pause true and focus false mean leaving, pause false
    // and focus true mean returning. Either kind of return is enough to clear the list.
    application.OnApplicationPause.Raise(true);
    EXPECT_EQ(notifications.Pending.size(), 6u) << "going away removes nothing";
    application.OnApplicationFocus.Raise(false);
    EXPECT_EQ(notifications.Pending.size(), 6u);
    application.OnApplicationPause.Raise(false);
    EXPECT_TRUE(notifications.Pending.empty());
}

TEST_F(NotificationManagerTest, NothingWithoutALoadedMainSceneOrWithAnEmptyBoard)
{
    manager->CreateNotifications();
    EXPECT_TRUE(notifications.Pending.empty()) << "before any main scene";

    LoadScene(false);
    manager->CreateNotifications();
    EXPECT_TRUE(notifications.Pending.empty()) << "an empty board earns nothing";

    // With a creature on the board again, only the cleared world state can explain an empty list.
    LoadScene();
    manager->ClearGameWorldState();
    manager->CreateNotifications();
    EXPECT_TRUE(notifications.Pending.empty()) << "the next main scene has not handed over yet";

    manager->InitGameWorldState(*player, *saves);
    // Nobody calls ClearGameWorldState here; the manager has to notice by itself that the player
    // object it was given no longer exists.
    player.reset();
    EXPECT_FALSE(manager->GameWorldIsInited());
    manager->CreateNotifications();
    EXPECT_TRUE(notifications.Pending.empty()) << "the scene's player state is gone";
}

TEST_F(NotificationManagerTest, APlayerStateWithoutADocumentWarns)
{
    LoadQuietly();
    manager->InitGameWorldState(*player, *saves);
    // Player and save service are both handed over, so the call gets as far as looking for a save
    // file, finds none, warns and schedules nothing.
    manager->CreateNotifications();
    EXPECT_TRUE(notifications.Pending.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Trying to create notifications when saveManager does not have a save file."));
}

TEST_F(NotificationManagerTest, WithoutANotificationServiceNothingHappens)
{
    // Both the service and the application are null. The scene loaded next would produce reminders
    // with a real service, so their absence is due to the null one.
    NotificationManager without(nullptr, clock, nullptr, "Zembra Clicker");
    LoadScene();
    without.InitGameWorldState(*player, *saves);
    EXPECT_NO_THROW(without.CreateNotifications());
    EXPECT_FALSE(without.IsInited());
}

} // namespace
} // namespace ZembraClicker::Testing
