// The hosts' command line: what is refused before anything runs.
#include "hosts/common/HostOptions.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using ZembraHost::HostOptions;

// One command line that must be refused. The name becomes the end of the test's name, so it must
// be unique and hold only characters gtest allows.
struct RefusedCase
{
    const char* name;
    std::vector<std::string> args;
    // A fragment of the message, not the whole of it.
    const char* error;
};

class RefusedOptionsTest : public ::testing::TestWithParam<RefusedCase>
{
};

// A refusal has two halves: no options come back, and the error text says why.
TEST_P(RefusedOptionsTest, NameWhatIsWrong)
{
    std::string error;
    EXPECT_FALSE(HostOptions::Parse(GetParam().args, error).has_value());
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// An empty value and a missing value are separate cases with separate messages. The folder case
// uses the system's temporary folder, since it needs a path that really is a folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOptionsTest,
    ::testing::Values(
        RefusedCase{"EmptyDataDir", {"zembra-sim", "--data-dir", ""}, "--data-dir needs a folder name"},
        RefusedCase{"ScenarioFolder",
                    {"zembra-sim", "--scenario", std::filesystem::temp_directory_path().string()},
                    "--scenario takes a file"},
        RefusedCase{"EmptyScenario", {"zembra-sim", "--scenario", ""}, "--scenario takes a file"},
        RefusedCase{"DataDirWithoutValue", {"zembra-sim", "--data-dir"}, "--data-dir needs a value"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HostOptions, AScenarioFileAndStandardInputAreTaken)
{
    for (const char* scenario : {"-", "tests/scenarios/quit-saves.jsonl"})
    {
        std::string error;
        auto options =
            HostOptions::Parse({"zembra-sim", "--scenario", scenario, "--data-dir", "/tmp/x"}, error);
        ASSERT_TRUE(options.has_value()) << error;
        // Paths come back as written: the relative one is not made absolute.
        EXPECT_EQ(options->scenario->string(), scenario);
        EXPECT_EQ(options->dataDir->string(), "/tmp/x");
    }
}

} // namespace
