// The safe write and its recovery: whatever moment a write is cut at, a whole document survives.
#include "SaveTestSupport.h"
#include "save/FileManager.h"
#include "engine/base/Log.h"
#include "FaultyFileStore.h"
#include "engine/platform/PosixFileStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace
{

namespace fs = std::filesystem;
using PlixEngine::FileManager;
using SaveTestSupport::ReadText;
using SaveTestSupport::ScratchFolder;
using SaveTestSupport::WriteText;

// Each test gets a new instance, so no files carry over from one to the next. Members are
// initialised in the order they are declared: store has to precede files, and folder has to
// precede the two paths built from it.
class SafeWriteTest : public ::testing::Test
{
protected:
    ScratchFolder folder;
    Engine::PosixFileStore store;
    FileManager files{store};
    // Only the path is formed here. The SaveFiles folder is not created, so a first write has to
    // make it.
    fs::path target = folder.Path() / "SaveFiles" / "SaveFile.bin";
    // Spelled out and not taken from TemporaryPathFor, so that a change of the naming rule is
    // caught. Files left by an earlier run are found only under this exact name.
    fs::path temporary = folder.Path() / "SaveFiles" / "SaveFile.bintmp";
};

TEST_F(SafeWriteTest, TemporaryFileIsTheTargetWithTmpAppended)
{
    EXPECT_EQ(FileManager::TemporaryPathFor(target), temporary);
}

TEST_F(SafeWriteTest, CreatesTheFolderAndLeavesOnlyTheTarget)
{
    ASSERT_TRUE(files.SafeWriteToFile(R"({"a":1})", target));
    EXPECT_EQ(ReadText(target), R"({"a":1})");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(SafeWriteTest, ReplacesTheOldContentWhole)
{
    // The long text comes first on purpose: if the second write did not replace the file as a
    // whole, 4995 of the x characters would remain after "short".
    ASSERT_TRUE(files.SafeWriteToFile(std::string(5000, 'x'), target));
    ASSERT_TRUE(files.SafeWriteToFile("short", target));
    EXPECT_EQ(ReadText(target), "short");
}

TEST_F(SafeWriteTest, ReportsAFolderThatCannotBeMadeAndKeepsNothingHalfWritten)
{
    // A regular file stands where the parent folder is needed, so creating the folder fails on a
    // real file system without a fake store.
    fs::path blocker = folder.Path() / "NotAFolder";
    WriteText(blocker, "a file where the folder should be");
    Engine::LogCapture log;
    EXPECT_FALSE(files.SafeWriteToFile("text", blocker / "SaveFile.bin"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not create folder"));
    EXPECT_EQ(ReadText(blocker), "a file where the folder should be");
}

TEST_F(SafeWriteTest, AFailedRenameKeepsTheOldTarget)
{
    // A directory in the target's place cannot be replaced by a file.
    fs::create_directories(target / "occupied");
    // Starts capturing before the call whose message is checked.
    Engine::LogCapture log;
    EXPECT_FALSE(files.SafeWriteToFile("{}", target));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not move"));
    EXPECT_TRUE(fs::is_directory(target / "occupied"));
}

TEST_F(SafeWriteTest, SavesARecordAsIndentedOrOneLineJson)
{
    nlohmann::json record = {{"Name", "x"}, {"List", {1, 2}}};
    ASSERT_TRUE(files.SaveToStorageAsJson(record, target, false));
    EXPECT_EQ(ReadText(target).find('\n'), std::string::npos);
    ASSERT_TRUE(files.SaveToStorageAsJson(record, target, true));
    EXPECT_NE(ReadText(target).find('\n'), std::string::npos);
    // Indentation must change the layout only, so the parsed content is compared with the record.
    EXPECT_EQ(nlohmann::json::parse(ReadText(target)), record);
}

// A step the system refuses: the write reports it and the old target stays as it was.
struct RefusedStepCase
{
    const char* name;
    SaveTestSupport::FileStep step;
    // A fragment of the message that belongs to this step, which shows that the write stopped
    // there and not at another step.
    const char* error;
};

// GoogleTest finds this overload by argument type and uses it to describe a row in its output;
// without it the row would be printed as raw bytes.
void PrintTo(const RefusedStepCase& c, std::ostream* out)
{
    *out << c.name;
}

// Uses WithParamInterface because SafeWriteTest already derives from Test; TestWithParam would
// bring in a second Test base.
class RefusedStepTest : public SafeWriteTest, public ::testing::WithParamInterface<RefusedStepCase>
{
};

TEST_P(RefusedStepTest, KeepsTheOldTargetAndLogsTheStep)
{
    const auto& c = GetParam();
    WriteText(target, R"({"v":1})");
    SaveTestSupport::FaultyFileStore faulty;
    // Only the row's own step fails; a separate FileManager is built on this store, so the
    // fixture's files object keeps working with the real one.
    faulty.failing.insert(c.step);
    FileManager refusing(faulty);
    Engine::LogCapture log;

    EXPECT_FALSE(refusing.SafeWriteToFile(R"({"v":2})", target));

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
    // The log must carry the store's own reason besides the name of the step, so that the cause
    // can be found from the log.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, SaveTestSupport::FaultyFileStore::Reason));
    // Holds for every step, the rename included: the new text goes to the temporary file, so the
    // target is untouched until the rename succeeds.
    EXPECT_EQ(ReadText(target), R"({"v":1})");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedStepTest,
    ::testing::Values(
        RefusedStepCase{"CreateFolders", SaveTestSupport::FileStep::CreateFolders, "Could not create folder"},
        RefusedStepCase{"WriteAndFlush", SaveTestSupport::FileStep::WriteAndFlush, "Could not write file"},
        RefusedStepCase{"Rename", SaveTestSupport::FileStep::Rename, "Could not move"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Recovery can be repeated. The first attempt fails at the rename and must leave the temporary
// file alone, since it is the only copy; the second, on the working store, then finishes the move.
TEST_F(SafeWriteTest, ARefusedRenameLeavesAnInterruptedWriteForTheNextLoad)
{
    WriteText(temporary, R"({"v":2})");
    SaveTestSupport::FaultyFileStore faulty;
    faulty.failing.insert(SaveTestSupport::FileStep::Rename);
    Engine::LogCapture log;
    EXPECT_FALSE(FileManager(faulty).RecoverInterruptedWrite(target));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not move"));
    EXPECT_EQ(ReadText(temporary), R"({"v":2})");

    EXPECT_TRUE(files.RecoverInterruptedWrite(target));
    EXPECT_EQ(ReadText(target), R"({"v":2})");
}

// Files on disk after a write was cut at some point.
struct InterruptedWriteCase
{
    const char* name;
    // No value means the file does not exist, which is different from an empty string, where it
    // exists with no content.
    std::optional<std::string> target;
    std::optional<std::string> temporary;
    bool recovered;
    // What the target holds afterwards (nothing: still missing).
    std::optional<std::string> targetAfter;
};

void PrintTo(const InterruptedWriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class InterruptedWriteTest : public SafeWriteTest, public ::testing::WithParamInterface<InterruptedWriteCase>
{
};

TEST_P(InterruptedWriteTest, FinishesOnlyAWholeTemporaryFileWithNoTarget)
{
    const auto& c = GetParam();
    // Creates just the files the row names, so an absent file is really absent.
    if (c.target)
        WriteText(target, *c.target);
    if (c.temporary)
        WriteText(temporary, *c.temporary);

    EXPECT_EQ(files.RecoverInterruptedWrite(target), c.recovered);

    if (c.targetAfter)
    {
        EXPECT_EQ(ReadText(target), *c.targetAfter);
    }
    else
    {
        EXPECT_FALSE(fs::exists(target));
    }
    // Nothing is asserted about the temporary file when recovery declines; only a finished move
    // has to remove it.
    if (c.recovered)
    {
        EXPECT_FALSE(fs::exists(temporary));
    }
}

// Recovery needs both conditions: no target, and a temporary file that is complete JSON. A text
// cut at "[1," or an empty file fails the second. With {"v":1} still in the target, even a
// complete {"v":2} is not used, and the old save stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterruptedWriteTest,
    ::testing::Values(
        InterruptedWriteCase{"CutAfterTheOldFileWasRemoved", std::nullopt, R"({"v":2})", true, R"({"v":2})"},
        InterruptedWriteCase{"CutWhileWritingTheFirstFile", std::nullopt, R"({"v":2,"list":[1,)", false,
                             std::nullopt},
        InterruptedWriteCase{"CutBeforeAnythingWasWritten", std::nullopt, "", false, std::nullopt},
        InterruptedWriteCase{"CutWhileWritingOverAnOldFile", R"({"v":1})", R"({"v":2,"li)", false,
                             R"({"v":1})"},
        InterruptedWriteCase{"WholeTemporaryButTargetStillThere", R"({"v":1})", R"({"v":2})", false,
                             R"({"v":1})"},
        InterruptedWriteCase{"NothingOnDisk", std::nullopt, std::nullopt, false, std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The caller does not have to run recovery first: with only the temporary file on disk, the load
// itself puts it in place and then reads it.
TEST_F(SafeWriteTest, LoadingJsonFinishesAnInterruptedWriteFirst)
{
    WriteText(temporary, R"({"v":2})");
    auto loaded = files.LoadFromStorageJson<nlohmann::json>(target);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ((*loaded)["v"], 2);
}

TEST_F(SafeWriteTest, LoadingJsonGivesNothingForMissingEmptyOrBrokenFiles)
{
    Engine::LogCapture log;
    EXPECT_FALSE(files.LoadFromStorageJson<nlohmann::json>(target).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "File not found: " + target.generic_string()));

    // Whitespace alone counts as no document, just like a missing file.
    WriteText(target, "  \n");
    EXPECT_FALSE(files.LoadFromStorageJson<nlohmann::json>(target).has_value());

    WriteText(target, "{\"v\":");
    EXPECT_FALSE(files.LoadFromStorageJson<nlohmann::json>(target).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Could not read"));
}

TEST_F(SafeWriteTest, MovingAsideNeverOverwritesAnEarlierCopy)
{
    WriteText(target, "first");
    auto first = files.MoveAside(target, "kept-X");
    WriteText(target, "second");
    auto second = files.MoveAside(target, "kept-X");
    WriteText(target, "third");
    auto third = files.MoveAside(target, "kept-X");

    // All three moves must have succeeded before their paths are dereferenced below.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->filename(), "SaveFile.bin.kept-X");
    // The first copy takes the plain suffix and later ones a counter from 1, so the same label can
    // be reused without losing an earlier file.
    EXPECT_EQ(second->filename(), "SaveFile.bin.kept-X-1");
    EXPECT_EQ(third->filename(), "SaveFile.bin.kept-X-2");
    EXPECT_EQ(ReadText(*first), "first");
    EXPECT_EQ(ReadText(*second), "second");
    EXPECT_EQ(ReadText(*third), "third");
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
