/*
 * Checks which bundle is loaded for a world or a room, when it is replaced, and what the getters
 * answer when something is missing. The fixture writes small bundles to a content folder, and a
 * test builds a manager on its root, which loads the Dragons bundle at once. Afterwards the world
 * is set first and LoadAllBundles is called second, while a room bundle is loaded when its atlas
 * is asked for. Much of the proof lies in the log, so it matters whether a test starts its capture
 * before or after it creates the manager.
 */
#include "AssetTestBundles.h"
#include "engine/base/Log.h"
#include "services/AssetBundlesManager.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ZembraClicker;
using Engine::LogLevel;

namespace
{
// Compares whole messages and counts them, which tells one load from two; a plain search could
// not.
int CountMessages(const Engine::LogCapture& log, const std::string& message)
{
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [&](const auto& entry) { return entry.message == message; }));
}

class AssetBundlesManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* world : {"dragons", "monsters", "babydragons"})
            content.MainBundle(world);
        // Just two Dragons rooms get an atlas. Their names come from the manager's own naming
        // methods, so the written files match what it will look for.
        for (int room : {3, 4})
            content.Sprite(AssetBundlesManager::RoomBundleName(GameEnvironment::Dragons, room),
                           AssetBundlesManager::RoomAtlasName(room), "Sofa");
    }

    // The managers are locals of the tests, so they are gone before this content is destroyed.
    AssetTests::TestContent content;
};
} // namespace

TEST(AssetBundleNamesTest, NamesFollowTheWorldAndTwoDigitRoomIds)
{
    struct Case
    {
        GameEnvironment world;
        int room;
        const char* main;
        const char* roomBundle;
    };
    // Room 1 is padded to 01, while 12 stays as it is. The value 3 is no known world, and both
    // bundle names are then empty.
    const std::vector<Case> cases = {
        {GameEnvironment::Dragons, 1, "maincontent_dragons", "rooms_dragons_01"},
        {GameEnvironment::Monsters, 12, "maincontent_monsters", "rooms_monsters_12"},
        {GameEnvironment::BabyDragons, 6, "maincontent_babydragons", "rooms_babydragons_06"},
        {static_cast<GameEnvironment>(3), 1, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.main);
        EXPECT_EQ(AssetBundlesManager::MainBundleName(c.world), c.main);
        EXPECT_EQ(AssetBundlesManager::RoomBundleName(c.world, c.room), c.roomBundle);
    }
    EXPECT_EQ(AssetBundlesManager::RoomAtlasName(3), "Room_03");
    EXPECT_EQ(AssetBundlesManager::RoomAtlasName(12), "Room_12");
}

TEST_F(AssetBundlesManagerTest, CreationLoadsDragonsAndLoadingItAgainIsSkipped)
{
    // The capture starts before the manager is created, because creation itself writes the message
    // counted below.
    Engine::LogCapture log;
    AssetBundlesManager manager(content.Root());
    EXPECT_EQ(CountMessages(log, "AssetBundles loaded for Environment Dragons."), 1);
    EXPECT_EQ(manager.GetTextAsset("Marker.txt"), "dragons");
    auto atlas = manager.GetAtlasFromBundle("MainUiItems");

    manager.LoadAllBundles();
    EXPECT_EQ(
        CountMessages(
            log, "AssetBundles already loaded when requested to load for Environment Dragons. Skipping."),
        1);
    EXPECT_EQ(CountMessages(log, "AssetBundles loaded for Environment Dragons."), 1)
        << "nothing is loaded again";
    EXPECT_EQ(manager.GetAtlasFromBundle("MainUiItems"), atlas) << "the same loaded bundle keeps serving";
}

TEST_F(AssetBundlesManagerTest, SwitchingWorldsUnloadsTheOldBundleFirst)
{
    AssetBundlesManager manager(content.Root());
    auto dragonsAtlas = manager.GetAtlasFromBundle("MainUiItems");
    // This capture starts after creation, so the log holds exactly the two messages of the switch:
    // first the unloading, then the loading.
    Engine::LogCapture log;
    manager.SetCurrentGameEnvironment(GameEnvironment::Monsters);
    manager.LoadAllBundles();
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Have to Unload the old bundle before loading a new one.");
    EXPECT_EQ(log.Entries()[1].message, "AssetBundles loaded for Environment Monsters.");
    EXPECT_EQ(manager.LoadedBundleEnvironment(), static_cast<int>(GameEnvironment::Monsters));
    EXPECT_EQ(manager.GetTextAsset("Marker.txt"), "monsters");
    auto monstersAtlas = manager.GetAtlasFromBundle("MainUiItems");
    ASSERT_NE(monstersAtlas, nullptr);
    // The new world has an atlas of its own under the same name, and the old one must go on
    // answering for whoever still holds it.
    EXPECT_NE(monstersAtlas, dragonsAtlas);
    ASSERT_NE(dragonsAtlas->GetSprite("Platform"), nullptr) << "assets handed out before stay usable";
}

TEST_F(AssetBundlesManagerTest, AnUnknownWorldLoadsNothingAndKeepsWhatIsLoaded)
{
    AssetBundlesManager manager(content.Root());
    Engine::LogCapture log;
    manager.SetCurrentGameEnvironment(static_cast<GameEnvironment>(7));
    manager.LoadAllBundles();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown Game Enviorment (7). Can not load bundles."));
    // The room getter meets the same unknown world and logs the same message, which brings the
    // count to 2.
    EXPECT_EQ(manager.GetAtlasForRoomFromBundle(3), nullptr);
    EXPECT_EQ(CountMessages(log, "Unknown Game Enviorment (7). Can not load bundles."), 2);
    // This reports the world that is loaded, not the one asked for, so it still says Dragons.
    EXPECT_EQ(manager.LoadedBundleEnvironment(), static_cast<int>(GameEnvironment::Dragons));
    EXPECT_EQ(manager.GetTextAsset("Marker.txt"), "dragons");
}

TEST_F(AssetBundlesManagerTest, OneRoomBundleAtATimeLoadedOnFirstUse)
{
    AssetBundlesManager manager(content.Root());
    Engine::LogCapture log;
    // The first call loads the bundle and the second is served from it, hence the same atlas and a
    // single load message.
    auto first = manager.GetAtlasForRoomFromBundle(3);
    auto second = manager.GetAtlasForRoomFromBundle(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Room_03");
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountMessages(log, "Room asset bundles loaded for Environment Dragons and room 03."), 1);

    // There is one place for a room bundle, so asking for room 4 puts out room 3. The message
    // names both bundles.
    auto fourth = manager.GetAtlasForRoomFromBundle(4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->Name(), "Room_04");
    EXPECT_EQ(CountMessages(log, "Have to Unload the old bundle (rooms_dragons_03) before loading a new one "
                                 "(rooms_dragons_04)."),
              1);
    EXPECT_EQ(manager.LoadedRoomBundleId(), "rooms_dragons_04");
    ASSERT_NE(fourth->GetSprite("Sofa"), nullptr);
}

TEST_F(AssetBundlesManagerTest, WithoutABundleEveryGetterLogsAndAnswersNothing)
{
    AssetTests::TestContent empty;
    Engine::LogCapture log;
    AssetBundlesManager manager(empty.Root());
    EXPECT_FALSE(manager.HasMainBundle());
    // With no main bundle loaded, -1 is returned in place of a world.
    EXPECT_EQ(manager.LoadedBundleEnvironment(), -1);

    // The getters return different types, so each is wrapped in a function that says whether it
    // came back empty. This lets one loop check them all.
    struct Case
    {
        const char* message;
        std::function<bool()> answersNothing;
    };
    const std::vector<Case> cases = {
        {"Can't get TextAsset due to AssetBundle not loaded yet.",
         [&] { return !manager.GetTextAsset("Balance.json"); }},
        {"Can't get SpriteAtlas due to AssetBundle not loaded yet.",
         [&] { return manager.GetAtlasFromBundle("MainUiItems") == nullptr; }},
        {"Can't get AudioClip due to AssetBundle not loaded yet.",
         [&] { return !manager.GetAudioClipFromBundle("Click"); }},
        {"Can't get SkeletonDataAsset due to AssetBundle not loaded yet.",
         [&] { return manager.GetSkeletonDataAsset("Ember") == nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        // Cleared for each getter, so a message from an earlier one cannot satisfy the check.
        log.Clear();
        EXPECT_TRUE(c.answersNothing());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
}

TEST_F(AssetBundlesManagerTest, ANameMissingFromTheBundleIsAnsweredQuietly)
{
    AssetBundlesManager manager(content.Root());
    // Started after creation, so the load message is not in it and the log must stay completely
    // empty. A missing name is not an error here, unlike a missing bundle.
    Engine::LogCapture log;
    EXPECT_FALSE(manager.GetTextAsset("Nope.json"));
    EXPECT_EQ(manager.GetAtlasFromBundle("Nope"), nullptr);
    EXPECT_EQ(manager.GetSkeletonDataAsset("Nope"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}
