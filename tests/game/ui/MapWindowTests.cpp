// The world map: which cards it lets the player press, where it says the player is, and what a
// press does (the current world closes the map; another is saved first, then loaded).
#include "MainUiTestWorld.h"
#include "engine/ui/Button.h"
#include "ui/UiBuilder.h"
#include "ui/windows/MapButtonHandler.h"
#include "ui/windows/MapWindowHandler.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace ZembraClicker::Testing
{
namespace
{

class MapWindowTest : public MainUiTest
{
protected:
    MapWindowTest() : ui([](std::string_view) { return Engine::Sprite(); }, nullptr)
    {
        saves->LoadNow(nullptr);
    }

    MapWindowHandler& BuildMap(GameEnvironment current)
    {
        Engine::Runtime::BuildScope scope(runtime);
        MapWindowHandler& map = MapWindowHandler::Build(ui, *popups);
        map.Construct(*mainUi, &sounds, *saves, *player, current,
                      [this](GameEnvironment world)
                      {
                          loaded = world;
                          // What the disk held when the switch began.
                          savedBeforeLoading = SaveTestSupport::ReadText(folder.Path() / "SaveFiles" /
                                                                         SaveManager::SaveFileName);
                      });
        return map;
    }

    // The map saves before it reads, so the current world's level is the player's own: the
    // player state is loaded again with it.
    void SetSavedLevels(int dragons, int monsters)
    {
        Entry().MaxGameItemLevelReached = dragons;
        LoadQuietly();
        auto& worlds = saves->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
        worlds[1].MaxGameItemLevelReached = monsters;
    }

    UiBuilder ui;
    std::optional<GameEnvironment> loaded;
    std::string savedBeforeLoading;
};

struct MapCase
{
    const char* name;
    int dragonsLevel;
    int monstersLevel;
    GameEnvironment current;
    // Dragons, Monsters, BabyDragons, the card to come.
    std::array<bool, 4> available;
    std::array<bool, 4> marker;
};

class MapCards : public MapWindowTest, public ::testing::WithParamInterface<MapCase>
{
};

TEST_P(MapCards, OpenByTheSavedLevelsAndMarkTheCurrentWorld)
{
    const MapCase& c = GetParam();
    SetSavedLevels(c.dragonsLevel, c.monstersLevel);
    MapWindowHandler& map = BuildMap(c.current);
    map.OpenWindow();
    ASSERT_TRUE(map.IsOpen());
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        MapButtonHandler* card = map.Button(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->IsAvailable(), c.available[i]);
        const Engine::GameObject* marker = card->Object().FindChild("LocationMarker");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->ActiveSelf(), c.marker[i]);
        const Engine::GameObject* lock = card->Object().FindChild("Locked");
        ASSERT_NE(lock, nullptr);
        // The card to come is never available and never shows a lock.
        EXPECT_EQ(lock->ActiveSelf(), i < 3 && !c.available[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapCards,
    ::testing::Values(MapCase{"DragonsAt19",
                              19,
                              14,
                              GameEnvironment::Dragons,
                              {true, false, false, false},
                              {true, false, false, false}},
                      MapCase{"DragonsAt20",
                              20,
                              14,
                              GameEnvironment::Dragons,
                              {true, true, false, false},
                              {true, false, false, false}},
                      MapCase{"MonstersAt15",
                              20,
                              15,
                              GameEnvironment::Monsters,
                              {true, true, true, false},
                              {false, true, false, false}},
                      // A developer switch can stand the player in a world the levels have not opened yet.
                      MapCase{"StandingInALockedWorld",
                              1,
                              1,
                              GameEnvironment::BabyDragons,
                              {true, false, true, false},
                              {false, false, true, false}}),
    CaseName);

TEST_F(MapWindowTest, TheCurrentWorldClosesTheMapAnotherIsSavedThenLoaded)
{
    SetSavedLevels(20, 1);
    MapWindowHandler& map = BuildMap(GameEnvironment::Dragons);
    map.OpenWindow();
    map.LoadDragons();
    EXPECT_FALSE(map.IsOpen());
    EXPECT_FALSE(loaded.has_value());

    map.OpenWindow();
    player->AddMoney(BigInt(777));
    map.LoadMonsters();
    ASSERT_EQ(loaded, GameEnvironment::Monsters);
    // The switch found the money of this session already on disk.
    EXPECT_NE(savedBeforeLoading.find(player->GetCurrentMoney().ToDecimalString()), std::string::npos);
}

TEST_F(MapWindowTest, TheTabMarkerFollowsTheSavedFlagAndGoesWithTheFirstOpening)
{
    Engine::GameObject* marker = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        marker = &popups->CreateChild("MapNewBadge");
    }
    MapWindowHandler& map = BuildMap(GameEnvironment::Dragons);
    map.SetAttention(*marker);

    // The save is handed out after the windows are built: a player who has seen the map loses
    // the marker then.
    document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses.OpenedMapWindow = true;
    LoadQuietly();
    EXPECT_FALSE(marker->ActiveSelf());

    document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses.OpenedMapWindow = false;
    player->OpenedMapWindow = false;
    LoadQuietly();
    EXPECT_TRUE(marker->ActiveSelf());
    map.OpenWindow();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_TRUE(player->OpenedMapWindow);
}

} // namespace
} // namespace ZembraClicker::Testing
