// The notification schedule read back from a file anyone may have edited: an entry with a member
// of the wrong kind or out of range is left out with a warning (never read as some other number,
// never a crash), the good entries beside it stay, and the ids handed out next go on after the
// good ones.
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{

using namespace Engine;

// Valid entries that stand first in each list, so that index 0 can be checked whatever happens to
// the entry after them.
constexpr const char* GoodNotification =
    R"({"id":1,"channel":"Channel_1","title":"Come back","text":"x","smallIcon":"","largeIcon":"",)"
    R"("fireTime":"2025-01-06T20:00:00+01:00"})";
constexpr const char* GoodChannel = R"({"id":"Channel_1","name":"Basic","description":"d","importance":4})";

// Gives each test its own data folder and a runtime whose Application points to it. A test writes
// the file first and constructs LocalNotifications afterwards, because the checks read what the
// constructor has loaded.
class NotificationScheduleFileTest : public ::testing::Test
{
protected:
    NotificationScheduleFileTest()
    {
        // For a parameterised test the name holds a slash, as in "Test/Case", so this is a nested
        // path. That is why the folder is made with create_directories, which also makes the
        // parents.
        folder = std::filesystem::path(ZEMBRA_BINARY_DIR) / "test-output" /
                 ("schedule-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short never reached the destructor, and its old schedule must not be
        // read by this one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto app = std::make_unique<Application>();
        // The path has to be set before the move, which leaves app null.
        app->persistentDataPath = folder;
        runtime.AddService(std::move(app));
    }
    ~NotificationScheduleFileTest() override { std::filesystem::remove_all(folder); }

    // Takes the inner entries of each list, already joined by commas, and adds the brackets
    // itself. The temporary stream closes at the end of the statement, so the file is complete
    // before anything reads it.
    void WriteSchedule(const std::string& channels, const std::string& notifications)
    {
        std::ofstream(folder / "notifications.json")
            << R"({"channels":[)" << channels << R"(],"notifications":[)" << notifications << "]}";
    }

    std::filesystem::path folder;
    // Declared before the runtime, so it is constructed earlier and destroyed later, and can
    // record during the runtime's whole life.
    LogCapture log;
    Runtime runtime;
};

struct ScheduleEntryCase
{
    // Becomes part of the test's name, so it has to be unique among the rows.
    const char* name;
    // One member of a second notification (id 7) or of a second channel ("Channel_2").
    const char* member;
    // Chooses which of the two second entries receives the member; the other one gets a valid
    // value instead.
    bool ofAChannel;
    bool kept;
};

class NotificationScheduleEntryTest : public NotificationScheduleFileTest,
                                      public ::testing::WithParamInterface<ScheduleEntryCase>
{
};

TEST_P(NotificationScheduleEntryTest, KeepsOnlyEntriesWhoseMembersAreWhatTheySay)
{
    const ScheduleEntryCase& c = GetParam();
    // The member comes last, after the valid ones. A row that gives "fireTime" therefore writes
    // that key twice, and the refusal it expects depends on the later value being the one read.
    // The same goes for "name" in a channel.
    const std::string otherNotification =
        std::string(R"({"channel":"Channel_1","title":"t","fireTime":"2025-01-07T20:00:00+01:00",)") +
        (c.ofAChannel ? R"("id":7)" : c.member) + "}";
    const std::string otherChannel = std::string(R"({"id":"Channel_2","name":"n",)") +
                                     (c.ofAChannel ? c.member : R"("importance":3)") + "}";
    WriteSchedule(std::string(GoodChannel) + "," + otherChannel,
                  std::string(GoodNotification) + "," + otherNotification);

    LocalNotifications notifications(runtime);
    // A row damages at most one of the two lists, so the other one must always keep both entries.
    const std::size_t keptChannels = c.ofAChannel && !c.kept ? 1u : 2u;
    const std::size_t keptNotifications = !c.ofAChannel && !c.kept ? 1u : 2u;
    ASSERT_EQ(notifications.Channels().size(), keptChannels);
    ASSERT_EQ(notifications.Scheduled().size(), keptNotifications);
    // The good entries are never lost with a damaged one.
    EXPECT_EQ(notifications.Channels()[0].id, "Channel_1");
    EXPECT_EQ(notifications.Channels()[0].importance, 4);
    EXPECT_EQ(notifications.Scheduled()[0].id, 1);
    EXPECT_EQ(notifications.Scheduled()[0].title, "Come back");
    // The number in the warning is the entry's position counted from 0, not its id: the second
    // entry is 1, though its id is 7 or "Channel_2".
    const char* warning = c.ofAChannel ? "channel 1 is damaged" : "notification 1 is damaged";
    // Compared in both directions: a refused entry must be reported, and a good one must not cause
    // a warning.
    EXPECT_EQ(log.Contains(LogLevel::Warning, warning), !c.kept);
    // A refused id never counts: the next one goes on after the good ones.
    const int next =
        notifications.Schedule({0, "Channel_1", "Later", "More", "", "", DateTimeOffset::MinValue()});
    // The next id is the highest kept one plus 1. With notification 7 kept that is 8, also in the
    // rows that damage a channel; with 7 refused only id 1 is left, which gives 2.
    EXPECT_EQ(next, !c.ofAChannel && !c.kept ? 2 : 8);
}

// The large numbers are picked for what a careless conversion to a 32-bit int would make of them:
// 4294967296 is 2^32 and would wrap to 0, 18446744073709551615 would become -1, and 2147483648 is
// one more than the largest int. For importance, 5 is still accepted while 6 and -1 are not.
INSTANTIATE_TEST_SUITE_P(
    Members, NotificationScheduleEntryTest,
    ::testing::Values(ScheduleEntryCase{"AGoodId", R"("id":7)", false, true},
                      ScheduleEntryCase{"AnIdFarBeyondAnInt", R"("id":1e300)", false, false},
                      ScheduleEntryCase{"AnIdOfThirtyTwoBits", R"("id":4294967296)", false, false},
                      ScheduleEntryCase{"AnIdOfSixtyFourBits", R"("id":18446744073709551615)", false, false},
                      ScheduleEntryCase{"ANegativeId", R"("id":-3)", false, false},
                      ScheduleEntryCase{"AZeroId", R"("id":0)", false, false},
                      ScheduleEntryCase{"AnIdWithAFraction", R"("id":7.5)", false, false},
                      ScheduleEntryCase{"AnIdAsText", R"("id":"7")", false, false},
                      ScheduleEntryCase{"AnIdAsAFlag", R"("id":true)", false, false},
                      ScheduleEntryCase{"ATextAsANumber", R"("id":7,"text":5)", false, false},
                      ScheduleEntryCase{"AFireTimeThatIsNoTime", R"("id":7,"fireTime":"soon")", false, false},
                      ScheduleEntryCase{"AGoodImportance", R"("importance":5)", true, true},
                      ScheduleEntryCase{"AnImportanceBeyondAnInt", R"("importance":1e300)", true, false},
                      ScheduleEntryCase{"AnImportanceOfThirtyTwoBits", R"("importance":2147483648)", true,
                                        false},
                      ScheduleEntryCase{"ANegativeImportance", R"("importance":-1)", true, false},
                      ScheduleEntryCase{"AnImportanceAboveTheScale", R"("importance":6)", true, false},
                      ScheduleEntryCase{"AnImportanceWithAFraction", R"("importance":3.5)", true, false},
                      ScheduleEntryCase{"AFlagAsText", R"("canShowBadge":"yes")", true, false},
                      ScheduleEntryCase{"ANameAsAList", R"("name":[])", true, false}),
    [](const ::testing::TestParamInfo<ScheduleEntryCase>& row)
    { return TestNames::CaseName(row.param.name); });

TEST_F(NotificationScheduleFileTest, AStoredIdAtTheTopGivesTheLowestFreeIdInsteadOfOverflowing)
{
    // The second entry has no title, text or icons and is still expected to load, so leaving those
    // members out is no damage.
    WriteSchedule(GoodChannel,
                  std::string(GoodNotification) + "," +
                      R"({"id":2147483647,"channel":"Channel_1","fireTime":"2025-01-07T20:00:00+01:00"})");
    LocalNotifications notifications(runtime);
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[1].id, std::numeric_limits<int>::max());
    const ScheduledNotification later{0, "Channel_1", "Later", "More", "", "", DateTimeOffset::MinValue()};
    // The highest id plus 1 would overflow an int here, so the search starts from the bottom: 1 is
    // taken, 2 is free. The first call then occupies 2, and the same request gets 3.
    EXPECT_EQ(notifications.Schedule(later), 2);
    EXPECT_EQ(notifications.Schedule(later), 3);
}

TEST_F(NotificationScheduleFileTest, ListsOfAnotherKindHoldNoEntries)
{
    // Written directly because WriteSchedule always puts brackets around the lists. The object
    // under "notifications" must not pass for a list just because it has members.
    std::ofstream(folder / "notifications.json") << R"({"channels":5,"notifications":{"id":1}})";
    LocalNotifications notifications(runtime);
    EXPECT_TRUE(notifications.Channels().empty());
    EXPECT_TRUE(notifications.Scheduled().empty());
}

} // namespace
