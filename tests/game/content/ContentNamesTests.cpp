// Every asset name that a world's documents or the game's own tables refer to exists in the bundle
// the game looks it up in. Bundles are loaded through the engine, as the game loads them, so a
// bundle that does not load fails here too. A failure lists every missing name.
#include "board/BoardSkinTables.h"
#include "config/ConfigFormatError.h"
#include "config/GameItemsDto.h"
#include "config/RoomsConfigDto.h"
#include "engine/content/ContentBundle.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/motion/EmitterDescription.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/GameEnvironment.h"
#include "services/AudioConfigDto.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ZembraClicker::Tests
{
namespace
{
namespace fs = std::filesystem;

const fs::path BundlesFolder = fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles";

// One set of parameters for the suite: Key selects the bundles on disk, while Environment selects
// the skin tables compiled into the game.
struct NamedWorld
{
    std::string Name;
    std::string Key; // the bundle names' world part
    GameEnvironment Environment;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of NamedWorld.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const NamedWorld& world, std::ostream* os)
{
    *os << world.Name;
}

// Name ends up in the test names, so it must be unique and alphanumeric. Key is pasted into folder
// names: "dragons" gives "maincontent_dragons" and, for room 3, "rooms_dragons_03".
const std::vector<NamedWorld> NamedWorlds = {
    {"Dragons", "dragons", GameEnvironment::Dragons},
    {"Monsters", "monsters", GameEnvironment::Monsters},
    {"BabyDragons", "babydragons", GameEnvironment::BabyDragons},
};

// The item template's closed loot boxes (one per tier) and the shadow under them.
const std::vector<std::string> LootBoxSprites = {"LootBoxTier1", "LootBoxTier2", "LootBoxTier3",
                                                 "LootBoxShadow"};

constexpr const char* MainAtlasName = "MainUiItems";

// Two is the minimum width, not a limit: 3 gives "03", 12 gives "12" and 100 gives "100".
std::string TwoDigits(int number)
{
    return fmt::format("{:02d}", number);
}

// Turns the collected lines into one message, the count first and then each line indented by two
// spaces. The tests stream it into their last EXPECT_TRUE, which evaluates it only when that check
// fails.
std::string Report(const std::vector<std::string>& missing)
{
    std::string text = fmt::format("{0} missing:", missing.size());
    for (const auto& line : missing)
        text += "\n  " + line;
    return text;
}

// Each test gets its own freshly loaded main bundle for one world. The tests collect missing names
// in a vector and check it once at the end, so one run shows all the gaps found rather than just
// the first.
class ContentNamesTest : public ::testing::TestWithParam<NamedWorld>
{
protected:
    // The ASSERTs here are fatal, and gtest does not run a test body after a fatal failure in
    // SetUp. That is why the tests use main without checking it for null.
    void SetUp() override
    {
        mainName = "maincontent_" + GetParam().Key;
        main = Engine::ContentBundle::Load(BundlesFolder / mainName);
        ASSERT_NE(main, nullptr) << mainName << " does not load";
        ASSERT_TRUE(main->IsLoaded());
    }

    // Reads a JSON document of the main bundle into its Dto. An ASSERT cannot be used in a
    // function that returns a value, so each problem is recorded with ADD_FAILURE and a default
    // Dto comes back. The test is then already marked as failed, but its body carries on with that
    // Dto.
    template <typename Dto> Dto ReadDocument(const char* fileName)
    {
        const std::string* text = main->GetTextAsset(fileName);
        if (!text)
        {
            ADD_FAILURE() << mainName << " has no " << fileName;
            return {};
        }
        // The last argument turns exceptions off, so malformed text comes back as a discarded
        // value, which is tested next.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded())
        {
            ADD_FAILURE() << mainName << "/" << fileName << " is not JSON";
            return {};
        }
        try
        {
            return Dto::FromJson(json, "");
        }
        catch (const ConfigFormatError& error)
        {
            ADD_FAILURE() << mainName << "/" << fileName << ": " << error.what();
            return {};
        }
    }

    // Every sprite the skeleton shows, in its setup or in any animation, must be in its atlas.
    void CheckSkeletonSprites(const Engine::SkeletonData& skeleton, const Engine::ContentBundle& bundle,
                              std::vector<std::string>& missing) const
    {
        // A missing atlas is reported as one line, instead of one line for each sprite that would
        // have been looked up in it.
        const auto atlas = bundle.GetAtlas(skeleton.AtlasName());
        if (!atlas)
        {
            missing.push_back(fmt::format("atlas {0} named by skeleton {1} in {2}", skeleton.AtlasName(),
                                          skeleton.Name(), mainName));
            return;
        }
        // A set, so that a sprite used by several slots or keys is looked up and reported once, in
        // alphabetical order.
        std::set<std::string> names;
        for (const auto& slot : skeleton.Slots())
            if (slot.attachment)
                names.insert(*slot.attachment);
        // An animation can swap in sprites that the setup never shows. Keys without a value name
        // no sprite and are skipped.
        for (const auto& animation : skeleton.Animations())
            for (const auto& timeline : animation.slots)
                for (const auto& key : timeline.attachment)
                    if (key.value)
                        names.insert(*key.value);
        for (const auto& name : names)
            if (!atlas->GetSprite(name))
                missing.push_back(fmt::format("sprite {0} of skeleton {1} in atlas {2} of {3}", name,
                                              skeleton.Name(), skeleton.AtlasName(), mainName));
    }

    // Appends to missing without clearing it, so several calls can share one report. The what text
    // only labels the line, as in: loot box sprite "LootBoxTier1" in MainUiItems of
    // maincontent_dragons.
    void CheckMainAtlasSprites(const std::vector<std::string>& sprites, const char* what,
                               std::vector<std::string>& missing) const
    {
        const auto atlas = main->GetAtlas(MainAtlasName);
        if (!atlas)
        {
            missing.push_back(fmt::format("atlas {0} of {1}", MainAtlasName, mainName));
            return;
        }
        for (const auto& name : sprites)
            if (!atlas->GetSprite(name))
                missing.push_back(
                    fmt::format("{0} sprite \"{1}\" in {2} of {3}", what, name, MainAtlasName, mainName));
    }

    std::string mainName;
    std::unique_ptr<Engine::ContentBundle> main;
};

TEST_P(ContentNamesTest, EveryItemLevelHasItsSkeleton)
{
    const auto items = ReadDocument<GameItemsDto>("GameItems.json");
    // With an empty list the loop below would have nothing to check and the test would pass.
    ASSERT_FALSE(items.GameItems.empty()) << mainName << "/GameItems.json lists no items";
    std::vector<std::string> missing;
    for (const auto& item : items.GameItems)
        if (!main->GetSkeletonData(item.AnimationName))
            missing.push_back(fmt::format("skeleton \"{0}\" of level {1} ({2}) in {3}", item.AnimationName,
                                          item.Level, item.Name, mainName));
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

TEST_P(ContentNamesTest, EverySkeletonOfTheBundleLoadsAndFindsItsSprites)
{
    // All of them, not only those the items name: a skeleton that no level names yet still ships.
    std::vector<std::string> missing;
    int skeletons = 0;
    // Walks the folder on disk, because the bundle is asked for skeletons by name and a list of
    // names would miss unused ones. The iterator throws if the folder does not exist, and its
    // order is unspecified, so the report's order can vary.
    for (const auto& file : fs::directory_iterator(main->Folder() / "skeletons"))
    {
        if (file.path().extension() != ".json")
            continue;
        // Counted before loading, so a skeleton that fails to load still counts and is reported by
        // name. The check on the count after the loop fails only when the folder holds no .json
        // file.
        ++skeletons;
        const std::string name = file.path().stem().string();
        const auto skeleton = main->GetSkeletonData(name);
        if (!skeleton)
            missing.push_back(fmt::format("loadable skeleton {0} in {1}", name, mainName));
        else
            CheckSkeletonSprites(*skeleton, *main, missing);
    }
    EXPECT_GT(skeletons, 0);
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

TEST_P(ContentNamesTest, EveryConfiguredClipIsInTheBundle)
{
    // ReadDocument does not fit here: this Dto parses the raw text itself and signals failure with
    // an empty optional, not with ConfigFormatError.
    const std::string* text = main->GetTextAsset(AudioConfigFileName);
    ASSERT_NE(text, nullptr) << mainName << " has no " << AudioConfigFileName;
    const auto config = AudioConfigDto::Parse(*text);
    ASSERT_TRUE(config.has_value()) << mainName << "/" << AudioConfigFileName << " does not read";
    ASSERT_FALSE(config->AudioClipInfoList.empty());
    std::vector<std::string> missing;
    for (const auto& info : config->AudioClipInfoList)
        if (!main->GetAudioClipPath(info.ClipName))
            missing.push_back(fmt::format("clip \"{0}\" of sound {1} in {2}", info.ClipName,
                                          SoundIdText(info.SoundId), mainName));
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

TEST_P(ContentNamesTest, EveryRoomHasItsBundleWithItsBackgroundAndEveryItemSkin)
{
    const auto rooms = ReadDocument<RoomsConfigDto>("Rooms.json");
    const auto items = ReadDocument<GameItemsDto>("GameItems.json");
    ASSERT_FALSE(rooms.RoomsInfo.empty()) << mainName << "/Rooms.json lists no rooms";
    // The levels that GameItems.json defines, gathered once so that each room's creatures can be
    // checked against them. If no items were read the set is empty, and every creature checked is
    // reported.
    std::set<int> levels;
    for (const auto& item : items.GameItems)
        levels.insert(item.Level);

    std::vector<std::string> missing;
    for (const auto& room : rooms.RoomsInfo)
    {
        const std::string bundleName = "rooms_" + GetParam().Key + "_" + TwoDigits(room.RoomId);
        const auto bundle = Engine::ContentBundle::Load(BundlesFolder / bundleName);
        // Without its bundle or its atlas a room gets a single line and the loop moves on to the
        // next room, so the skins and creature levels of that room are not examined.
        if (!bundle)
        {
            missing.push_back(fmt::format("loadable bundle {0} of room {1}", bundleName, room.RoomId));
            continue;
        }
        const std::string atlasName = "Room_" + TwoDigits(room.RoomId);
        const auto atlas = bundle->GetAtlas(atlasName);
        if (!atlas)
        {
            missing.push_back(fmt::format("atlas {0} in {1}", atlasName, bundleName));
            continue;
        }
        const std::string background = "back_" + TwoDigits(room.RoomId);
        if (!atlas->GetSprite(background))
            missing.push_back(fmt::format("background {0} in {1} of {2}", background, atlasName, bundleName));
        for (const auto& item : room.RoomItemsInfoList)
            for (const auto& skin : item.RoomItemSkinsList)
            {
                // Room 3, item 5 and skin 1 give "room_items_03_05_01". The order of room, item,
                // skin and the padding must match the sprite names in the atlas exactly.
                const std::string sprite = "room_items_" + TwoDigits(room.RoomId) + "_" +
                                           TwoDigits(item.RoomItemId) + "_" + TwoDigits(skin.SkinId);
                if (!atlas->GetSprite(sprite))
                    missing.push_back(
                        fmt::format("item skin {0} in {1} of {2}", sprite, atlasName, bundleName));
            }
        // The room's creatures show the skeleton of their level's configuration.
        for (const auto& creature : room.RoomGameItemsInfoList)
            if (levels.count(creature.GameItemLevel) == 0)
                missing.push_back(fmt::format("item level {0} shown in room {1} in {2}/GameItems.json",
                                              creature.GameItemLevel, room.RoomId, mainName));
    }
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

TEST_P(ContentNamesTest, EverySkinAndLootBoxSpriteIsInTheMainAtlas)
{
    std::vector<std::string> missing;
    // The game's own skin tables, so the test and the shop cannot drift apart.
    std::vector<std::string> platformSprites, backgroundSprites;
    for (const auto& skin : BoardSkinTables::PlatformSkins(GetParam().Environment))
        platformSprites.push_back(skin.SpriteName);
    for (const auto& skin : BoardSkinTables::BackgroundSkins(GetParam().Environment))
        backgroundSprites.push_back(skin.SpriteName);
    // An empty table would make the sprite check pass without looking up anything.
    ASSERT_FALSE(platformSprites.empty());
    ASSERT_FALSE(backgroundSprites.empty());
    // The three calls add to the same vector, so one report covers platforms, backgrounds and loot
    // boxes.
    CheckMainAtlasSprites(platformSprites, "platform skin", missing);
    CheckMainAtlasSprites(backgroundSprites, "background skin", missing);
    CheckMainAtlasSprites(LootBoxSprites, "loot box", missing);
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

TEST_P(ContentNamesTest, EveryEmitterIsDescribedAndFliesAMainAtlasSprite)
{
    const std::string* text = main->GetTextAsset("Emitters.json");
    ASSERT_NE(text, nullptr) << mainName << " has no Emitters.json";
    const auto emitters = nlohmann::json::parse(*text, nullptr, false);
    // Also catches text that is not JSON, since a discarded value is not an object. It has to come
    // before the loop, because value() throws when called on anything but an object.
    ASSERT_TRUE(emitters.is_object()) << mainName << "/Emitters.json is not a JSON object";
    std::vector<std::string> sprites;
    // The emitters the main screen builds.
    for (const char* name : {"FlyingCoins", "FlyingGems", "LandingStars"})
    {
        // A name absent from the document reaches FromJson as a null JSON value. The ASSERT after
        // it ends the test at the first emitter without a description, while an empty sprite name
        // is only recorded and still goes on to the atlas check.
        const auto description = Engine::EmitterDescription::FromJson(emitters.value(name, nlohmann::json()));
        ASSERT_TRUE(description) << name << " is not described in " << mainName;
        EXPECT_FALSE(description->sprite.empty()) << name;
        sprites.push_back(description->sprite);
    }
    std::vector<std::string> missing;
    CheckMainAtlasSprites(sprites, "emitter", missing);
    EXPECT_TRUE(missing.empty()) << Report(missing);
}

// Runs each of the six tests once per world, 18 in all, under names such as
// Worlds/ContentNamesTest.EveryItemLevelHasItsSkeleton/Dragons. A world added to NamedWorlds is
// covered without further changes here.
INSTANTIATE_TEST_SUITE_P(Worlds, ContentNamesTest, ::testing::ValuesIn(NamedWorlds),
                         [](const ::testing::TestParamInfo<NamedWorld>& param) { return param.param.Name; });

} // namespace
} // namespace ZembraClicker::Tests
