/*
 * Runs the local ad, analytics, notification and sharing services on a real Runtime whose clock
 * the tests move with Step. The shared fixture points Application's data path at a folder emptied
 * before the test; analytics and notifications write there, and tests read the files back or build
 * a second service on the same runtime to act as the next start. An ad outcome goes from Show
 * through the next Step to the callback, so ad tests step the runtime before they expect a result.
 * The closing table test needs no fixture and checks how control numbers are parsed.
 */
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "engine/platform/LocalSocialShare.h"
#include "engine/scene/Application.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
class ServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the test's name goes into the path, not its suite's, so tests using this folder
        // need names of their own. A parameterised test's name holds a slash, which gives each
        // case its own subfolder.
        folder = std::filesystem::path(ZEMBRA_BINARY_DIR) / "test-output" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would be read as a previous session and change ids and line
        // counts. The folder is not created again here.
        std::filesystem::remove_all(folder);
        auto app = std::make_unique<Application>();
        app->persistentDataPath = folder;
        // The runtime owns the Application from here on; the raw pointer stays good because the
        // runtime lives as long as the fixture.
        application = &runtime.AddService(std::move(app));
    }
    // Declared before the runtime, so it is destroyed after it and is still there while the
    // runtime's services go.
    LogCapture log;
    std::filesystem::path folder;
    Runtime runtime;
    Application* application = nullptr;
};

class AdNetworkTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        // This override hides the base one, and the ad network needs the runtime with its
        // Application already in place.
        ServicesTest::SetUp();
        ads = std::make_unique<LocalRewardedAdNetwork>(runtime);
        // The handlers write short words into one list, so a test can compare both which events
        // came and their order.
        ads->VideoOpened.Subscribe([this] { events.push_back("opened"); });
        ads->VideoStarted.Subscribe([this] { events.push_back("started"); });
        ads->VideoEnded.Subscribe([this] { events.push_back("ended"); });
        ads->VideoRewarded.Subscribe([this](const std::string& placement)
                                     { events.push_back("rewarded " + placement); });
        ads->VideoClosed.Subscribe([this] { events.push_back("closed"); });
        ads->VideoShowFailed.Subscribe([this](const std::string&) { events.push_back("failed"); });
        ads->Initialize("85460dcd");
    }
    void Show()
    {
        ads->ShowRewardedVideo("double_offline", [this](RewardedAdResult r) { results.push_back(r); });
    }
    // Members of the derived fixture are destroyed before those of the base, so the network goes
    // before the runtime it was built on.
    std::unique_ptr<LocalRewardedAdNetwork> ads;
    std::vector<std::string> events;
    std::vector<RewardedAdResult> results;
};

struct AdCase
{
    const char* name;
    // Empty means SetNextResult is not called, which leaves the network's built-in outcome,
    // Finished, to be tested.
    std::optional<RewardedAdResult> next;
    bool noFill;
    const char* scripted; // for the automation queue, or nullptr
    RewardedAdResult expected;
    std::vector<std::string> events;
};
class AdOutcomes : public AdNetworkTest, public ::testing::WithParamInterface<AdCase>
{
};
} // namespace

TEST_P(AdOutcomes, ReportLaterWithTheNetworksEvents)
{
    const AdCase& c = GetParam();
    // The setting is applied even when a scripted outcome follows; the row with Finished set and
    // "Skipped" scripted shows that the script wins.
    if (c.next)
        ads->SetNextResult(*c.next);
    ads->SetNoFill(c.noFill);
    if (c.scripted)
        runtime.Service<Automation>().scriptedAdResults.push_back(c.scripted);
    // Asking about availability must not use up the scripted entry: in the "scripted no fill" row
    // this call answers false, and the Show after it still has to find "NoFill" and fail. The text
    // is wrapped in std::string because comparing two char pointers would compare addresses.
    EXPECT_EQ(ads->IsVideoAvailable(), !c.noFill && (!c.scripted || std::string(c.scripted) != "NoFill"))
        << c.name;
    Show();
    EXPECT_TRUE(results.empty()) << "never from inside Show";
    runtime.Step(0.016f);
    EXPECT_EQ(results, (std::vector<RewardedAdResult>{c.expected})) << c.name;
    std::vector<std::string> expectedEvents = c.events;
    EXPECT_EQ(events, expectedEvents) << c.name;
    // A second frame would expose a result that stayed pending after being delivered.
    runtime.Step(0.016f);
    EXPECT_EQ(results.size(), 1u) << "once only";
}

// The row names pass through CaseName because googletest accepts only letters, digits and
// underscores in a parameter name, and these contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdOutcomes,
    ::testing::Values(
        AdCase{"default",
               std::nullopt,
               false,
               nullptr,
               RewardedAdResult::Finished,
               {"opened", "started", "ended", "rewarded double_offline", "closed"}},
        AdCase{"skipped",
               RewardedAdResult::Skipped,
               false,
               nullptr,
               RewardedAdResult::Skipped,
               {"opened", "started", "closed"}},
        AdCase{"failed",
               RewardedAdResult::Failed,
               false,
               nullptr,
               RewardedAdResult::Failed,
               {"opened", "started", "failed"}},
        AdCase{"no fill", std::nullopt, true, nullptr, RewardedAdResult::Failed, {"failed"}},
        AdCase{"scripted skip wins over the setting",
               RewardedAdResult::Finished,
               false,
               "Skipped",
               RewardedAdResult::Skipped,
               {"opened", "started", "closed"}},
        AdCase{"scripted no fill", std::nullopt, false, "NoFill", RewardedAdResult::Failed, {"failed"}}),
    [](const ::testing::TestParamInfo<AdCase>& row) { return TestNames::CaseName(row.param.name); });

TEST_F(AdNetworkTest, ScriptedOutcomesAreTakenInOrderThenTheSettingApplies)
{
    // A reference to the live queue, not a copy, so the last check sees that the network itself
    // removed the entries. Three shows meet two entries, and the third falls back to Finished.
    auto& queue = runtime.Service<Automation>().scriptedAdResults;
    queue = {"Skipped", "Failed"};
    for (int i = 0; i < 3; ++i)
    {
        Show();
        runtime.Step(0.016f);
    }
    EXPECT_EQ(results, (std::vector<RewardedAdResult>{RewardedAdResult::Skipped, RewardedAdResult::Failed,
                                                      RewardedAdResult::Finished}));
    EXPECT_TRUE(queue.empty());
}

TEST_F(AdNetworkTest, PlayTimeStopsWhileThePhoneIsPausedAndASecondShowFails)
{
    // Play time runs 0.5 s, stands still for the 5 s under pause, then runs another 0.5 s to reach
    // 1.0. The rejected second Show reports Failed even while paused, and it neither ends nor
    // restarts the first, which is why Failed comes before Finished.
    ads->SetPlaySeconds(1.0f);
    Show();
    runtime.Step(0.5f);
    ads->SetPaused(true);
    runtime.Step(5.0f);
    EXPECT_TRUE(results.empty());
    Show(); // while the first is still showing
    runtime.Step(0.016f);
    EXPECT_EQ(results, (std::vector<RewardedAdResult>{RewardedAdResult::Failed}));
    ads->SetPaused(false);
    runtime.Step(0.5f);
    EXPECT_EQ(results, (std::vector<RewardedAdResult>{RewardedAdResult::Failed, RewardedAdResult::Finished}));
}

TEST_F(AdNetworkTest, APresenterDecidesTheOutcomeWhichIsStillReportedFromTheFrameLoop)
{
    std::function<void(RewardedAdResult)> close;
    std::string shownFor;
    ads->SetPresenter(
        [&](const std::string& reward, std::function<void(RewardedAdResult)> done)
        {
            shownFor = reward;
            // Keeping the callback lets the test close the card later, outside Show and outside a
            // frame; the result then still waits for the next Step.
            close = std::move(done);
        });
    Show();
    runtime.Step(3.0f);
    EXPECT_EQ(shownFor, "double_offline");
    EXPECT_TRUE(results.empty()) << "the card is still up";
    close(RewardedAdResult::Skipped);
    EXPECT_TRUE(results.empty());
    runtime.Step(0.016f);
    EXPECT_EQ(results, (std::vector<RewardedAdResult>{RewardedAdResult::Skipped}));
}

TEST_F(ServicesTest, AnalyticsWritesOneJsonLinePerEvent)
{
    {
        // The inner block ends the service's life before the file is read, so the check does not
        // depend on when lines are flushed.
        LocalAnalytics analytics(runtime);
        analytics.LogEvent("level_up", {{"level", "3"}});
        runtime.Step(1.0f);
        analytics.LogEvent("tutorial_done");
    }
    std::ifstream file(folder / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_up");
    EXPECT_EQ(lines[0]["parameters"]["level"], "3");
    EXPECT_EQ(lines[0]["time"], "2025-01-06T12:00:00+00:00");
    // One second later than the first line, matching Step(1.0f): the stamp follows the runtime's
    // clock and not the machine's.
    EXPECT_EQ(lines[1]["time"], "2025-01-06T12:00:01+00:00");
    EXPECT_TRUE(lines[1]["parameters"].is_object());
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST_F(ServicesTest, NotificationScheduleIsWrittenAndReadBackAtTheNextStart)
{
    // The last argument is the offset in minutes, so 60 must survive the file and come back as
    // +01:00.
    auto fire = DateTimeOffset::FromCivil(2025, 1, 6, 20, 0, 0, 60);
    {
        LocalNotifications notifications(runtime);
        notifications.RegisterChannel({"Channel_1", "Basic Notifications", "Basic Notifications", 4});
        EXPECT_EQ(notifications.Schedule(
                      {0, "Channel_1", "Come back", "Your dragons earned 5K", "icon_0", "icon_1", fire}),
                  1);
        EXPECT_EQ(notifications.Schedule(
                      {0, "Channel_1", "Later", "More", "icon_0", "icon_1", fire.AddSeconds(3600)}),
                  2);
    }
    // A second instance on the same folder plays the next start; whatever it knows came from the
    // file.
    LocalNotifications again(runtime);
    ASSERT_EQ(again.Channels().size(), 1u);
    EXPECT_EQ(again.Channels()[0].importance, 4);
    auto scheduled = again.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].text, "Your dragons earned 5K");
    EXPECT_EQ(scheduled[0].fireTime.ToString(), "2025-01-06T20:00:00+01:00");
    EXPECT_EQ(scheduled[1].largeIcon, "icon_1");
    // An unregistered channel draws a warning, yet the notification is still accepted and numbered
    // 3 after the stored 1 and 2.
    EXPECT_EQ(again.Schedule({0, "Other", "t", "x", "", "", fire}), 3) << "ids go on after the stored ones";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unregistered channel Other"));
    again.CancelAll();
    // A third instance finds nothing, so CancelAll has to clear the file as well as the list in
    // memory.
    EXPECT_TRUE(LocalNotifications(runtime).Scheduled().empty());
}

TEST_F(ServicesTest, UnreadableScheduleStartsEmpty)
{
    // An ofstream does not create directories, and SetUp only removed this one. The temporary
    // stream below closes at the end of its statement, so the broken text is on disk before the
    // service reads it.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "notifications.json") << "{ broken";
    LocalNotifications notifications(runtime);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unreadable"));
}

TEST_F(ServicesTest, SharingOpensTheLinkAndReportsWhetherItOpened)
{
    std::vector<std::string> opened;
    LocalSocialShare share(runtime);
    std::vector<bool> answers;
    auto record = [&](bool ok) { answers.push_back(ok); };
    // Sharing before an opener is set answers false, and so does logging in before Initialize. The
    // three later calls answer true, which gives false, false, true, true, true. No Step is run,
    // so the answers come within the calls.
    share.ShareLink("https://example.org/game", "Title", "Text", record);
    application->urlOpener = [&](const std::string& url)
    {
        opened.push_back(url);
        return true;
    };
    share.LogInWithReadPermissions({"public_profile"}, record);
    share.Initialize(record);
    share.LogInWithReadPermissions({"public_profile"}, record);
    share.ShareLink("https://example.org/game", "Title", "Text", record);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_TRUE(share.IsLoggedIn());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/game"}));
}

namespace
{
// Parses each line alone, so an event split over lines throws and fails the test. A file that
// cannot be opened yields an empty list, so callers check the size first.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}
} // namespace

TEST_F(ServicesTest, AnalyticsLinesNameTheirRunAndEachRunItsOwn)
{
    std::string first;
    {
        LocalAnalytics analytics(runtime);
        first = analytics.SessionId();
        analytics.LogEvent("one");
        analytics.LogEvent("two");
    }
    // Still alive when the file is read below, so its line has to be on disk once LogEvent
    // returns.
    LocalAnalytics again(runtime);
    again.LogEvent("three");
    const auto lines = JsonLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u) << "a new run appends";
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(lines[0]["session"], first);
    EXPECT_EQ(lines[1]["session"], first);
    EXPECT_EQ(lines[2]["session"], again.SessionId());
    EXPECT_NE(again.SessionId(), first);
}

TEST_F(ServicesTest, AnalyticsFileMovesAsideAtItsCapAndKeepsOneOlderFile)
{
    // Each line of this test is about 120 bytes; a cap of 1000 holds eight of them.
    constexpr std::uintmax_t Cap = 1000;
    const std::string padding(40, 'x');
    {
        LocalAnalytics analytics(runtime, Cap);
        for (int i = 0; i < 30; ++i)
            analytics.LogEvent("event_" + std::to_string(i), {{"padding", padding}});
        EXPECT_LE(std::filesystem::file_size(analytics.Path()), Cap);
        EXPECT_LE(std::filesystem::file_size(analytics.RotatedPath()), Cap);
    }
    const auto current = JsonLines(folder / "analytics.jsonl");
    const auto older = JsonLines(folder / "analytics.1.jsonl");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["event"], "event_29") << "the newest line is never the one dropped";
    // The older file ends where the current one begins: nothing between them is lost.
    const std::string lastOlder = older.back()["event"];
    const std::string firstCurrent = current.front()["event"];
    // Skipping the six characters of "event_" leaves the number. With eight lines to a file, the
    // older one would end at 23 and the current one begin at 24.
    EXPECT_EQ(std::stoi(lastOlder.substr(6)) + 1, std::stoi(firstCurrent.substr(6)));
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.2.jsonl"));

    // A line that would carry the file past its cap moves the file aside first, even a lone big one.
    LocalAnalytics next(runtime, Cap);
    // The padding alone fills the cap, so this line moves the existing file aside and stands in a
    // new one. "small" then moves that file aside in turn, replacing the older events in
    // analytics.1.jsonl.
    next.LogEvent("after_restart", {{"padding", std::string(Cap, 'y')}});
    next.LogEvent("small");
    const auto restarted = JsonLines(folder / "analytics.jsonl");
    ASSERT_EQ(restarted.size(), 1u) << "an oversized line stands alone, the next one starts a file";
    EXPECT_EQ(restarted[0]["event"], "small");
    EXPECT_EQ(JsonLines(folder / "analytics.1.jsonl").front()["event"], "after_restart");
}

// "platform:N", "shop:LEVEL" and the like: only a whole non-negative number an int holds names a
// row; the rest names nothing rather than a wrapped-around or partial number.
TEST(ControlNumberTest, TakesOnlyAWholeNumberAnIntHolds)
{
    struct Row
    {
        const char* argument;
        std::optional<int> expected;
    };
    // 2147483647 is the largest 32-bit int and the next number must already be refused. The twenty
    // nines do not fit 64 bits either, so parsing into a wider type first is not enough. " 3" is
    // there because the standard number parsers skip leading spaces.
    const Row rows[] = {{"0", 0},
                        {"7", 7},
                        {"2147483647", 2147483647},
                        {"", std::nullopt},
                        {"-1", std::nullopt},
                        {"12a", std::nullopt},
                        {" 3", std::nullopt},
                        {"2147483648", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
    for (const Row& row : rows)
        EXPECT_EQ(Automation::ControlNumber(row.argument), row.expected) << '"' << row.argument << '"';
}
