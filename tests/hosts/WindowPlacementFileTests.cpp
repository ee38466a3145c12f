/*
 * Saves window placements to a folder and loads them back, checking the defaults, the round trip
 * and how damaged files are read. The plain tests share a fixture that creates and removes its own
 * folder. The damaged files are rows of a table: one parameterised test writes each row's text to
 * the real file name, loads it and compares the whole placement with the expected one.
 */
#include "hosts/common/WindowPlacementFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

using ZembraHost::WindowPlacement;
using ZembraHost::WindowPlacementFile;

namespace
{
// A fresh data folder per test, removed afterwards.
class WindowPlacementFileTest : public ::testing::Test
{
protected:
    // The random number keeps simultaneous runs apart, and the test's name keeps tests within a
    // run apart.
    WindowPlacementFileTest()
        : dir(std::filesystem::temp_directory_path() /
              ("zembra-window-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::create_directories(dir);
    }
    ~WindowPlacementFileTest() override
    {
        // The overload with an error code does not throw when a file cannot be removed; an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
};

struct CorruptCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* text;
    WindowPlacement expected;
};

class WindowPlacementCorrupt : public ::testing::TestWithParam<CorruptCase>
{
protected:
    // Only the path is made here; the test creates and removes the folder itself. The test's name
    // is not part of it, because a parameterised name contains a slash, which would split the
    // path.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("zembra-window-corrupt-" + std::to_string(std::random_device{}()));
};
} // namespace

TEST_F(WindowPlacementFileTest, MissingFileGivesThePortraitDefault)
{
    WindowPlacement placement = WindowPlacementFile(dir).Load();
    EXPECT_EQ(placement.width, 540);
    EXPECT_EQ(placement.height, 960);
    EXPECT_FALSE(placement.x.has_value());
    EXPECT_FALSE(placement.fullScreen);
}

TEST_F(WindowPlacementFileTest, SavedPlacementComesBackWholeAndLeavesNoTemporaryFile)
{
    // The negative x is deliberate: a position left of the origin must survive the round trip.
    const WindowPlacement saved{700, 1244, -30, 85, true};
    ASSERT_TRUE(WindowPlacementFile(dir).Save(saved));
    // Loaded through a new object, so the values have to come from the disk and not from the one
    // that saved them.
    EXPECT_EQ(WindowPlacementFile(dir).Load(), saved);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.json.tmp"));

    // Saving again replaces it; a centred window keeps no position.
    const WindowPlacement centred{400, 711, std::nullopt, std::nullopt, false};
    ASSERT_TRUE(WindowPlacementFile(dir).Save(centred));
    EXPECT_EQ(WindowPlacementFile(dir).Load(), centred);
}

TEST_F(WindowPlacementFileTest, SaveIntoAFolderThatIsNotThereFailsWithoutThrowing)
{
    // Two levels are missing, and the failure has to come back as false; an exception would fail
    // the test too.
    EXPECT_FALSE(WindowPlacementFile(dir / "gone" / "deeper").Save(WindowPlacement{}));
}

TEST_P(WindowPlacementCorrupt, FallsBackToDefaultsForWhatItCannotTrust)
{
    std::filesystem::create_directories(dir);
    // Written as raw text and not through Save, so the damage reaches Load exactly as the row has
    // it.
    std::ofstream(dir / WindowPlacementFile::FileName) << GetParam().text;
    WindowPlacement loaded = WindowPlacementFile(dir).Load();
    std::error_code ec;
    // Removed before the comparison, as the fixture has no cleanup of its own; the loaded
    // placement no longer needs the file.
    std::filesystem::remove_all(dir, ec);
    EXPECT_EQ(loaded, GetParam().expected);
}

// The rows fix how far one bad value spreads. A bad width or height discards the whole file: 700
// by 99999999 does not keep the 700. With a good size, the other values are judged on their own,
// so "GoodSizeBadRest" loses its position but keeps 700 by 1244 and full screen. The position
// counts only as a pair: an x of 5 without a y is dropped, and so is a valid y of -1 beside an x
// that is out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementCorrupt,
    ::testing::Values(CorruptCase{"Empty", "", WindowPlacement{}},
                      CorruptCase{"NotJson", "width=700", WindowPlacement{}},
                      CorruptCase{"CutShort", R"({"width":700,"height":12)", WindowPlacement{}},
                      CorruptCase{"NotAnObject", "[700,1244]", WindowPlacement{}},
                      CorruptCase{"SizeAsText", R"({"width":"700","height":1244})", WindowPlacement{}},
                      CorruptCase{"TooSmall", R"({"width":10,"height":20})", WindowPlacement{}},
                      CorruptCase{"AbsurdlyLarge", R"({"width":700,"height":99999999})", WindowPlacement{}},
                      CorruptCase{"HalfAPosition", R"({"width":700,"height":1244,"x":5})",
                                  WindowPlacement{700, 1244, std::nullopt, std::nullopt, false}},
                      CorruptCase{"FullScreenAsNumber", R"({"width":700,"height":1244,"fullScreen":1})",
                                  WindowPlacement{700, 1244, std::nullopt, std::nullopt, false}},
                      // Read as a signed number, 2^64 - 1 would be -1: a place on the screen.
                      CorruptCase{"PositionBeyondSixtyFourBits",
                                  R"({"width":700,"height":1244,"x":18446744073709551615,"y":-1})",
                                  WindowPlacement{700, 1244, std::nullopt, std::nullopt, false}},
                      CorruptCase{"PositionWithAFraction", R"({"width":700,"height":1244,"x":5.5,"y":1e300})",
                                  WindowPlacement{700, 1244, std::nullopt, std::nullopt, false}},
                      CorruptCase{"GoodSizeBadRest",
                                  R"({"width":700,"height":1244,"x":"a","y":[],"fullScreen":true})",
                                  WindowPlacement{700, 1244, std::nullopt, std::nullopt, true}}),
    [](const ::testing::TestParamInfo<CorruptCase>& row) { return std::string(row.param.name); });
