/*
 * Checks how art is found for an item level, a sprite name or an animation name, and what is used
 * when it is missing. The fixture copies the real Dragons configuration into a test bundle and
 * writes a small skeleton for its items, leaving out the levels a test names. ResourcesManager
 * then joins the two sources: the configuration gives the animation name of a level, and the
 * bundle gives the skeleton of that name. The last tests call SkeletonAnimationsHelper directly on
 * skeletons parsed from text, with no bundle involved.
 */
#include "AssetTestBundles.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "services/AssetBundlesManager.h"
#include "services/ResourcesManager.h"
#include "services/SkeletonAnimationsHelper.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace ZembraClicker;
using Engine::LogLevel;

namespace
{
// Returns the whole file as text. If it cannot be opened the result is empty, and parsing it as
// JSON in Build then throws. ZEMBRA_CONTENT_DIR has to be defined by the build.
std::string ReadShipped(const std::string& name)
{
    std::ifstream file(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / "maincontent_dragons" /
                       name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped Dragons configuration with skeletons for every level but the ones left out.
class AssetResourcesTest : public ::testing::Test
{
protected:
    // Call this once at the start of a test. All content has to be written before the bundle
    // manager is created, because that loads the Dragons bundle.
    void Build(std::initializer_list<int> levelsWithoutArt, const std::function<void()>& moreContent = {})
    {
        const std::string bundle = "maincontent_dragons";
        content.Write(bundle, "GameItems.json", ReadShipped("GameItems.json"));
        content.Write(bundle, "Balance.json", ReadShipped("Balance.json"));
        // The names and levels are read from the same file the manager uses, so the tests keep up
        // with changes to the configuration.
        auto items = nlohmann::json::parse(ReadShipped("GameItems.json")).at("GameItems");
        for (const auto& item : items)
        {
            int level = item.at("Level").get<int>();
            // Filled for levels without art too, so a test can check that the error names the
            // missing skeleton.
            animationNames[level] = item.at("AnimationName").get<std::string>();
            if (std::find(levelsWithoutArt.begin(), levelsWithoutArt.end(), level) == levelsWithoutArt.end())
                content.Skeleton(bundle, animationNames[level], {"idle"});
        }
        // The tests take this count as the highest level, so the configuration has to number its
        // items from 1 without gaps.
        levelCount = static_cast<int>(items.size());
        // The last chance to add files, just before the managers are created.
        if (moreContent)
            moreContent();
        bundles = std::make_unique<AssetBundlesManager>(content.Root());
        configs = std::make_unique<ConfigsManager>(*bundles);
        // An ASSERT compiles only in a function that returns void, so Build has to keep that
        // return type.
        ASSERT_TRUE(configs->IsConfigsLoaded());
        resources = std::make_unique<ResourcesManager>(*configs, *bundles);
    }

    // Each manager refers to the ones above it. Members are destroyed from the bottom up, so this
    // order keeps them valid to the end.
    AssetTests::TestContent content;
    std::map<int, std::string> animationNames;
    int levelCount = 0;
    std::unique_ptr<AssetBundlesManager> bundles;
    std::unique_ptr<ConfigsManager> configs;
    std::unique_ptr<ResourcesManager> resources;
};
} // namespace

TEST_F(AssetResourcesTest, MissingArtFallsBackToTheHighestLowerLevelWithArt)
{
    Build({1, 7});
    struct Case
    {
        int asked;
        int expected; // 0: nothing
    };
    // Level 7 has no skeleton and falls to 6, while 8 and 2 have their own. Level 1 has none and
    // nothing below it, and level 0 is no item, so both give nothing.
    for (const Case& c : std::vector<Case>{{7, 6}, {8, 8}, {2, 2}, {1, 0}, {0, 0}})
    {
        SCOPED_TRACE(c.asked);
        ResourcesManager::GameItemArt art = resources->FindGameItemArt(c.asked);
        if (c.expected == 0)
        {
            // When nothing is found both parts are null, so a caller never gets a configuration
            // without its skeleton.
            EXPECT_EQ(art.config, nullptr);
            EXPECT_EQ(art.skeleton, nullptr);
            continue;
        }
        ASSERT_NE(art.config, nullptr);
        // The expected values are those of the level that supplied the art. For level 7 that is
        // the name and speed of level 6.
        const GameItemDto* expected = configs->GetGameItemConfigByLevel(c.expected);
        EXPECT_EQ(art.config->Level, c.expected);
        EXPECT_EQ(art.config->Name, expected->Name)
            << "the lower level's name, speed and earnings come with it";
        EXPECT_EQ(art.config->Speed, expected->Speed);
        ASSERT_NE(art.skeleton, nullptr);
        EXPECT_EQ(art.skeleton->Name(), animationNames[c.expected]);
    }
}

TEST_F(AssetResourcesTest, MissingConfigurationFallsBackALevelButMissingArtDoesNot)
{
    Build({7});
    Engine::LogCapture log;
    // Starts two levels past the end and must come down one at a time. With 50 levels it would ask
    // for 52, log that 51 is missing too, and answer with the skeleton of 50.
    auto beyond = resources->GetSkeletonDataAssetByGameItemLevel(levelCount + 2);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->Name(), animationNames[levelCount]);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find GameItem with Level (" +
                                                  std::to_string(levelCount + 1) + ") in config."));

    log.Clear();
    // Level 7 is configured, so there is no step down, although its skeleton is missing.
    // FindGameItemArt answers the same level with the art of level 6.
    EXPECT_EQ(resources->GetSkeletonDataAssetByGameItemLevel(7), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, animationNames[7])) << "the missing skeleton is named";
    // Going down ends at 0 with null.
    EXPECT_EQ(resources->GetSkeletonDataAssetByGameItemLevel(0), nullptr);
}

TEST_F(AssetResourcesTest, SkeletonAnimationByNamePlaysIdleOnANewObject)
{
    // Adds a skeleton that has an animation but no idle, for the second half of the test.
    Build({}, [this] { content.Skeleton("maincontent_dragons", "NoIdle", {"walk"}); });
    Engine::Runtime runtime;
    Engine::LogCapture log;

    // The new object belongs to the runtime, so the returned pointer is good for as long as the
    // runtime lives.
    Engine::SkeletonAnimation* animation = resources->GetSkeletonAnimationByName(runtime, animationNames[3]);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->SortingOrder(), ResourcesManager::SkeletonAnimationSortingOrder);
    ASSERT_NE(animation->State(), nullptr);
    ASSERT_NE(animation->State()->GetCurrent(0), nullptr);
    EXPECT_EQ(animation->State()->GetCurrent(0)->Animation().name, "idle");
    EXPECT_TRUE(animation->State()->GetCurrent(0)->Loop());

    Engine::SkeletonAnimation* noIdle = resources->GetSkeletonAnimationByName(runtime, "NoIdle");
    ASSERT_NE(noIdle, nullptr);
    // Without idle the object is still created and returned; it just has nothing playing on track
    // 0, and the error says why.
    EXPECT_EQ(noIdle->State()->GetCurrent(0), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Can't find starting animation with name: idle, in asset: NoIdle."));
    // With no skeleton of that name there is no animation component to return.
    EXPECT_EQ(resources->GetSkeletonAnimationByName(runtime, "Absent"), nullptr);
}

TEST_F(AssetResourcesTest, UiAndRoomSpritesComeFromTheirAtlases)
{
    // The icon goes into an atlas of the main bundle and the lamp into the bundle of room 2, so
    // each lookup can succeed in just one of the two places.
    Build({},
          [this]
          {
              content.Sprite("maincontent_dragons", "DynamicUi", "IncomeIcon");
              content.Sprite("rooms_dragons_02", "Room_02", "Lamp");
          });
    Engine::LogCapture log;
    Engine::Sprite icon = resources->GetSpriteForUi("IncomeIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->atlas, "DynamicUi");
    Engine::Sprite lamp = resources->GetSpriteForRoom(2, "Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->atlas, "Room_02");
    // Finding a sprite must not leave a message, or the error checks below would prove little.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Can't find sprite"));

    struct Case
    {
        std::function<Engine::Sprite()> get;
        const char* message;
    };
    // A room sprite is not found through the UI, nor a UI sprite through the room. Room 5 has no
    // bundle at all and ends with the same message as a missing sprite.
    for (const Case& c :
         std::vector<Case>{
             {[this] { return resources->GetSpriteForUi("Lamp"); }, "Can't find sprite Lamp."},
             {[this] { return resources->GetSpriteForRoom(2, "IncomeIcon"); },
              "Can't find sprite IncomeIcon."},
             {[this] { return resources->GetSpriteForRoom(5, "Lamp"); }, "Can't find sprite Lamp."}})
    {
        SCOPED_TRACE(c.message);
        log.Clear();
        EXPECT_EQ(c.get(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
}

TEST(SkeletonAnimationsHelperTest, ValidAnimationNameFallsBackInOrder)
{
    // A null warning means that the log must stay empty. A null error is not checked.
    struct Case
    {
        const char* why;
        std::vector<std::string> animations;
        const char* asked;
        const char* expected;
        const char* warning;
        const char* error;
    };
    // The order is the name asked for, then animation, then the first in the list, then an empty
    // string. With hop and walk, neither idle nor animation exists, so hop is returned after a
    // warning and an error.
    const std::vector<Case> cases = {
        {"present", {"walk", "idle"}, "idle", "idle", nullptr, nullptr},
        {"the fallback name",
         {"walk", "animation"},
         "idle",
         "animation",
         "Couldn't find animation idle. Will try animation. For S",
         nullptr},
        {"the first one",
         {"hop", "walk"},
         "idle",
         "hop",
         "Couldn't find animation idle.",
         "Couldn't find animation animation."},
        {"none at all",
         {},
         "idle",
         "",
         "Couldn't find animation idle.",
         "Couldn't find animation animation."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        std::string error;
        // Parsed from text in memory. The name S given here is the one that ends the warning about
        // the fallback.
        auto data =
            Engine::SkeletonData::Parse(AssetTests::TestContent::SkeletonJson("S", c.animations), error);
        ASSERT_NE(data, nullptr) << error;
        Engine::LogCapture log;
        EXPECT_EQ(SkeletonAnimationsHelper::GetValidAnimationName(data.get(), c.asked), c.expected);
        if (c.warning)
        {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        }
        else
        {
            EXPECT_TRUE(log.Entries().empty());
        }
        if (c.error)
        {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
    }
    // Null data is allowed and gives an empty name.
    EXPECT_EQ(SkeletonAnimationsHelper::GetValidAnimationName(nullptr, "idle"), "");
}

TEST(SkeletonAnimationsHelperTest, UpdateSkeletonAnimationPlaysTheValidAnimationFromItsStart)
{
    std::string error;
    auto first = Engine::SkeletonData::Parse(AssetTests::TestContent::SkeletonJson("A", {"idle"}), error);
    auto second =
        Engine::SkeletonData::Parse(AssetTests::TestContent::SkeletonJson("B", {"animation"}), error);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Engine::Runtime runtime;
    auto& animation = runtime.CreateObject("Creature").AddComponent<Engine::SkeletonAnimation>();
    SkeletonAnimationsHelper::UpdateSkeletonAnimation(animation, "idle", first, nullptr);
    // Moves the track well past its start, so the 0 expected after the next update shows a real
    // restart.
    animation.Advance(0.6f);
    ASSERT_NE(animation.State()->GetCurrent(0), nullptr);
    EXPECT_GT(animation.State()->GetCurrent(0)->TrackTime(), 0.5f);

    // The second skeleton has no idle, so the update must swap the data, choose animation in its
    // place and begin at time 0.
    SkeletonAnimationsHelper::UpdateSkeletonAnimation(animation, "idle", second, nullptr);
    EXPECT_EQ(animation.Data(), second);
    ASSERT_NE(animation.State()->GetCurrent(0), nullptr);
    EXPECT_EQ(animation.State()->GetCurrent(0)->Animation().name, "animation");
    EXPECT_FLOAT_EQ(animation.State()->GetCurrent(0)->TrackTime(), 0.0f);

    Engine::GameObject& uiObject = runtime.CreateObject("UiCreature");
    // The UI version is a different component on a RectTransform object, but it must choose the
    // same fallback name and loop it.
    uiObject.AddComponent<Engine::RectTransform>();
    auto& graphic = uiObject.AddComponent<Engine::SkeletonGraphic>();
    SkeletonAnimationsHelper::UpdateUiSkeletonGraphic(graphic, "idle", second, nullptr);
    EXPECT_EQ(graphic.Data(), second);
    ASSERT_NE(graphic.State()->GetCurrent(0), nullptr);
    EXPECT_EQ(graphic.State()->GetCurrent(0)->Animation().name, "animation");
    EXPECT_TRUE(graphic.State()->GetCurrent(0)->Loop());
}
