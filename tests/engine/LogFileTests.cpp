/*
 * Sends messages through the global Log and compares what reaches a log file or a stream. Both
 * outputs are attached to a LogSinks object and receive messages only while they exist, so the
 * tests put them in inner scopes and read the result after the scope has closed. The clock is
 * passed in and returns a fixed time, which makes whole lines comparable.
 */
#include "engine/base/ConsoleLog.h"
#include "engine/base/Log.h"
#include "engine/base/LogFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Engine;

namespace
{
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

class LogFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::path(ZEMBRA_BINARY_DIR) / "test-output" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
    }
    LogSinks sinks;
    std::filesystem::path folder;
    // The last argument is the UTC offset in minutes: 120 appears as +02:00 in the written lines.
    DateTimeOffset now = DateTimeOffset::FromCivil(2025, 3, 4, 5, 6, 7, 120);
};
} // namespace

TEST_F(LogFileTest, WritesTimeLevelAndMessageLines)
{
    {
        LogFile file(sinks, LogFile::DefaultPath(folder), [this] { return now; });
        ASSERT_TRUE(file.IsOpen());
        Log::Warning("Can't find a sound: {0}", "Merge");
        Log::Info("second");
    }
    Log::Info("after the file closed");
    EXPECT_EQ(ReadAll(folder / "logs" / "zembra.log"),
              "[2025-03-04T05:06:07+02:00] Warning: Can't find a sound: Merge\n[2025-03-04T05:06:07+02:00] "
              "Info: second\n");
}

TEST_F(LogFileTest, RotatesAtTheLimitKeepingThreeOldFiles)
{
    std::filesystem::path path = folder / "zembra.log";
    {
        LogFile file(
            sinks, path, [this] { return now; }, 300, 3);
        // Each line is 100 bytes: three fit in a file.
        std::string message(100 - std::string("[2025-03-04T05:06:07+02:00] Info: \n").size(), 'x');
        // The prefix and line break take 35 bytes, so the message has 65. Sixteen lines fill five
        // files of 300 bytes and leave one line of 100 in the current file. Only three full files
        // are kept, so the oldest six lines are gone.
        for (int i = 0; i < 16; ++i)
            Log::Info(message);
    }
    auto size = [&](const std::string& suffix) { return std::filesystem::file_size(path.string() + suffix); };
    EXPECT_EQ(size(""), 100u);
    EXPECT_EQ(size(".1"), 300u);
    EXPECT_EQ(size(".2"), 300u);
    EXPECT_EQ(size(".3"), 300u);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".4"));
}

TEST_F(LogFileTest, AppendsToTheFileOfAnEarlierRun)
{
    std::filesystem::path path = folder / "zembra.log";
    {
        LogFile first(sinks, path, [this] { return now; });
        Log::Error("one");
    }
    {
        // Opening the same path again must continue the file, not empty it; otherwise "one" would
        // be lost.
        LogFile second(sinks, path, [this] { return now; });
        Log::Error("two");
    }
    std::string text = ReadAll(path);
    EXPECT_NE(text.find("Error: one\n"), std::string::npos);
    EXPECT_NE(text.find("Error: two\n"), std::string::npos);
}

TEST(ConsoleLog, EchoesLevelAndMessageWhileAlive)
{
    LogSinks sinks;
    std::ostringstream stream;
    {
        ConsoleLog console(sinks, stream);
        Log::Error("broken {0}", 7);
    }
    Log::Error("not echoed");
    // Unlike the file, the console line carries no time.
    EXPECT_EQ(stream.str(), "Error: broken 7\n");
}
