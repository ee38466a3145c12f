/*
 * Tests ContentBundle against a small bundle folder in the test data, and the SVG header reader
 * against inline texts. The fixture loads a fresh bundle for each of its tests, so neither cached
 * assets nor log entries carry over. The lookups tested answer a name they cannot serve with a
 * null or empty result, and the tests for broken content also look for the error in the log.
 */
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/content/ContentBundle.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{
const std::filesystem::path BundleFolder = std::filesystem::path(ZEMBRA_TEST_DATA_DIR) / "engine" / "bundle";

class ContentBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bundle = ContentBundle::Load(BundleFolder);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // bundle without checking it.
        ASSERT_TRUE(bundle);
    }
    // Already capturing when SetUp loads the bundle, so messages from loading are caught as well.
    LogCapture log;
    std::unique_ptr<ContentBundle> bundle;
};
} // namespace

TEST_F(ContentBundleTest, FindsTextAssetsByFileName)
{
    EXPECT_EQ(bundle->Name(), "bundle");
    ASSERT_NE(bundle->GetTextAsset("Balance.json"), nullptr);
    EXPECT_NE(bundle->GetTextAsset("Balance.json")->find("StartMoney"), std::string::npos);
    EXPECT_EQ(bundle->GetTextAsset("Balance"), nullptr) << "the extension is part of the name";
    EXPECT_EQ(bundle->GetTextAsset("Rooms.json"), nullptr);
}

TEST_F(ContentBundleTest, AtlasSpritesTakeTheirSizeAndBorderFromTheSvg)
{
    EXPECT_EQ(bundle->AtlasNames(), (std::vector<std::string>{"Creatures", "Ui"}));
    auto creatures = bundle->GetAtlas("Creatures");
    ASSERT_TRUE(creatures);
    Sprite body = creatures->GetSprite("Tiny_body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->size, (Vec2{40, 20}));
    EXPECT_EQ(body->atlas, "Creatures");
    EXPECT_FALSE(body->HasBorder());
    EXPECT_TRUE(std::filesystem::exists(body->sourcePath));
    Sprite eye = creatures->GetSprite("Tiny_eye");
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->size, (Vec2{10, 12})) << "without width and height the viewBox gives the size";

    auto ui = bundle->GetAtlas("Ui");
    ASSERT_TRUE(ui);
    Sprite panel = ui->GetSprite("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->size, (Vec2{120, 80}));
    // Compared in the order left, bottom, right, top. Bottom is 16 and top is 20, so mixing up
    // those two would fail.
    EXPECT_EQ(
        (std::vector<float>{panel->borderLeft, panel->borderBottom, panel->borderRight, panel->borderTop}),
        (std::vector<float>{24, 16, 24, 20}));
    // One unusable sprite does not spoil its atlas: Panel above comes from the same one.
    EXPECT_EQ(ui->GetSprite("Broken"), nullptr) << "a size in percent cannot be used";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite Broken.svg of atlas Ui cannot be used"));
    EXPECT_EQ(bundle->GetAtlas("Room_01"), nullptr);
}

namespace
{
// For rows with ok false, size and borderTop are only fillers, since the test compares them after
// a successful read.
struct SvgCase
{
    const char* svg;
    bool ok;
    Vec2 size;
    float borderTop;
};
class SvgHeaders : public ::testing::TestWithParam<SvgCase>
{
};
} // namespace

TEST_P(SvgHeaders, ReadSizeAndBorderFromTheRootElementOnly)
{
    const SvgCase& c = GetParam();
    SpriteData sprite;
    std::string error;
    // The error text goes into the failure message, so a row refused by mistake tells why.
    EXPECT_EQ(SpriteAtlas::ReadSvgHeader(c.svg, sprite, error), c.ok) << c.svg << " " << error;
    if (c.ok)
    {
        EXPECT_EQ(sprite.size, c.size) << c.svg;
        EXPECT_FLOAT_EQ(sprite.borderTop, c.borderTop) << c.svg;
    }
}

// The first row must give 64 x 32, not the inner rect's 1 x 2. In the second, stroke-width must
// not pass for width, so the viewBox supplies 30 x 40. Single quotes, a px suffix and a single
// border number are accepted. Three border numbers, a zero width, a size found only on a child and
// a root other than svg are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgHeaders,
    ::testing::Values(
        SvgCase{R"(<svg width="64" height="32"><rect width="1" height="2"/></svg>)", true, {64, 32}, 0},
        SvgCase{R"(<svg stroke-width="3" viewBox="0 0 30 40"></svg>)", true, {30, 40}, 0},
        SvgCase{R"(<svg width='10px' height='20px' data-border="5"></svg>)", true, {10, 20}, 5},
        SvgCase{R"(<svg width="10" height="20" data-border="1 2 3"></svg>)", false, {}, 0},
        SvgCase{R"(<svg width="0" height="20"></svg>)", false, {}, 0},
        SvgCase{R"(<svg><rect width="5" height="5"/></svg>)", false, {}, 0},
        SvgCase{R"(<html></html>)", false, {}, 0}),
    [](const ::testing::TestParamInfo<SvgCase>& row)
    { return TestNames::CaseName(row, row.param.ok ? "Reads" : "Rejects"); });

TEST_F(ContentBundleTest, SkeletonsLoadOnceAndBrokenOnesAreLoggedOnce)
{
    auto tiny = bundle->GetSkeletonData("Tiny");
    ASSERT_TRUE(tiny);
    // Compares pointers: the second request must return the very same object, not an equal one
    // loaded again.
    EXPECT_EQ(bundle->GetSkeletonData("Tiny"), tiny);
    EXPECT_EQ(bundle->GetSkeletonData("Broken"), nullptr);
    // The repeat is deliberate: the failure has to be remembered for the count below to stay at 1.
    EXPECT_EQ(bundle->GetSkeletonData("Broken"), nullptr);
    int reports = 0;
    for (const auto& entry : log.Entries())
        reports += entry.message.find("Skeleton Broken of bundle bundle is broken") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(bundle->GetSkeletonData("Nobody"), nullptr);
    EXPECT_EQ(bundle->GetSkeletonData("../skeletons/Tiny"), nullptr) << "names cannot leave the bundle";
}

TEST_F(ContentBundleTest, AudioClipsByNameWithoutExtension)
{
    auto click = bundle->GetAudioClipPath("Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->filename(), "Click.wav");
    EXPECT_FALSE(bundle->GetAudioClipPath("readme"));
    EXPECT_FALSE(bundle->GetAudioClipPath("Missing"));
}

TEST_F(ContentBundleTest, UnloadForgetsAssetsButWhatWasHandedOutStaysValid)
{
    // Both are taken before Unload and read after it: the holder keeps the data alive, while the
    // bundle itself answers every later lookup with nothing.
    Sprite body = bundle->GetAtlas("Creatures")->GetSprite("Tiny_body");
    auto tiny = bundle->GetSkeletonData("Tiny");
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(bundle->GetTextAsset("Balance.json"), nullptr);
    EXPECT_EQ(bundle->GetAtlas("Creatures"), nullptr);
    EXPECT_EQ(bundle->GetSkeletonData("Tiny"), nullptr);
    EXPECT_FALSE(bundle->GetAudioClipPath("Click"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->name, "Tiny_body");
    EXPECT_EQ(tiny->Name(), "Tiny");
}

TEST(ContentBundle, MissingFolderIsLoggedAndGivesNothing)
{
    LogCapture log;
    // A missing folder gives a null bundle and an error in the log, not an exception.
    EXPECT_EQ(ContentBundle::Load(BundleFolder / "nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not exist"));
}
