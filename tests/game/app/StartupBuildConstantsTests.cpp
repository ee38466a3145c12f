/*
 * Checks how the build date reaches the version string, and how delayed actions run. The date
 * tests write a small resource under Configs/Dev in a temporary folder and read it back through
 * BuildConstants. The date is cached per runtime, so the tests change or delete the file between
 * calls to tell a cached answer from a fresh read. The last test steps a runtime by hand, so
 * delays pass without real waiting.
 */
#include "app/BuildConstants.h"
#include "engine/scene/Runtime.h"
#include "foundation/RoutineRunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace ZembraClicker;
namespace fs = std::filesystem;

TEST(StartupBuildConstantsTest, BuildDateComesFromTheResourceOrIsUnknown)
{
    struct Case
    {
        const char* why;
        const char* fileName; // nullptr: no file
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"plain resource", "BuildVariables", "2026-03-01_09:45\n", "2026-03-01_09:45"},
        {"with .txt", "BuildVariables.txt", "2026-03-01_09:45", "2026-03-01_09:45"},
        {"empty", "BuildVariables", "  \n", "unknownBuildDate"},
        {"missing", nullptr, "", "unknownBuildDate"},
    };
    fs::path root = fs::temp_directory_path() / "zembra_build_constants";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Files left by one case could answer for the next, and the missing case would then find
        // one.
        fs::remove_all(root);
        fs::create_directories(root / "Configs" / "Dev");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the read below.
        if (c.fileName)
            std::ofstream(root / "Configs" / "Dev" / c.fileName) << c.text;
        EXPECT_EQ(BuildConstants::ReadBuildDate(root), c.expected);
    }
    fs::remove_all(root);
}

TEST(StartupBuildConstantsTest, FullVersionStringIsReadOnceAndCached)
{
    EXPECT_EQ(BuildConstants::FormatVersion("1.4.2", "2026-03-01_09:45"), "v1.4.2(2026-03-01_09:45)");
    fs::path root = fs::temp_directory_path() / "zembra_build_constants_cache";
    fs::remove_all(root);
    fs::create_directories(root / "Configs" / "Dev");
    std::ofstream(root / "Configs" / "Dev" / "BuildVariables") << "2026-03-01_09:45";
    Engine::Runtime runtime;
    std::string first = BuildConstants::Of(runtime).GetFullVersionString("1.0", root);
    // With the file gone, a second read would give unknownBuildDate, so equal strings prove that
    // the cached one came back.
    fs::remove_all(root);
    EXPECT_EQ(BuildConstants::Of(runtime).GetFullVersionString("1.0", root), first)
        << "the date is read once per run";
    EXPECT_EQ(first.rfind("v1.0(", 0), 0u);
}

TEST(StartupBuildConstantsTest, EachRunReadsTheDateOfItsOwnBuild)
{
    fs::path root = fs::temp_directory_path() / "zembra_build_constants_runs";
    fs::remove_all(root);
    fs::create_directories(root / "Configs" / "Dev");
    auto writeDate = [&](const char* date)
    { std::ofstream(root / "Configs" / "Dev" / "BuildVariables") << date; };
    writeDate("2026-03-01_09:45");
    Engine::Runtime earlierRun;
    EXPECT_EQ(BuildConstants::Of(earlierRun).GetFullVersionString("1.0", root), "v1.0(2026-03-01_09:45)");
    writeDate("2026-04-02_10:00");
    Engine::Runtime laterRun;
    EXPECT_EQ(BuildConstants::Of(laterRun).GetFullVersionString("1.0", root), "v1.0(2026-04-02_10:00)");
    // The file now holds the April date, so the March answer shows that the cache belongs to the
    // runtime and not to the process.
    EXPECT_EQ(BuildConstants::Of(earlierRun).GetFullVersionString("1.0", root), "v1.0(2026-03-01_09:45)");
    fs::remove_all(root);
}

TEST(StartupRoutineRunnerTest, DelayedActionRunsOnceAfterItsDelayAndEndsWithTheScene)
{
    Engine::Runtime runtime;
    runtime.RegisterScene(
        0, "Main", [](Engine::Scene& scene) { scene.CreateRoot("Runner").AddComponent<RoutineRunner>(); });
    runtime.RegisterScene(1, "Other", [](Engine::Scene&) {});
    runtime.LoadScene(0);
    auto* runner = runtime.Find("Runner")->GetComponent<RoutineRunner>();
    int calls = 0;
    runner->DoActionWithDelay([&] { ++calls; }, 2);
    // An empty action falls due inside the 1.5 s step below, which must get past it without
    // failing.
    runner->DoActionWithDelay({}, 1);
    runtime.Step(1.5f);
    EXPECT_EQ(calls, 0);
    runtime.Step(0.75f);
    EXPECT_EQ(calls, 1);
    runtime.Step(5.0f);
    EXPECT_EQ(calls, 1) << "once only";

    runner->DoActionWithDelay([&] { ++calls; }, 1);
    // The action is still 1 s away when its scene goes, and the 2 s step passes that moment. The
    // runner pointer must not be used from here on, since its object belonged to scene 0.
    runtime.LoadScene(1);
    runtime.Step(2.0f);
    EXPECT_EQ(calls, 1) << "a routine of an unloaded scene never runs";
}
