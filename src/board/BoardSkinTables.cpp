/*
 * Keeps the skin lists as function-local statics, picks the list by world and searches it by skin
 * id. The price methods go through the same search and turn a missing skin into an empty optional.
 * The lists are built on first use and not changed afterwards, so the references and pointers
 * handed out stay valid while the program runs.
 */
#include "board/BoardSkinTables.h"

#include <algorithm>

namespace ZembraClicker
{
namespace
{
// Position and id differ: skin 6 stands second, so index 1 holds id 6 and index 2 holds id 2. Look
// a skin up by its id, not by its index.
const std::vector<PlatformSkin>& DragonsPlatforms()
{
    static const std::vector<PlatformSkin> skins = {
        {1, "platform v1-150x76", {0.0f, 0.0f}, 0, "Default"},
        {6, "PlaygroundWindowPlatformPillow_v6", {0.0f, 0.1f}, 0, "Night"},
        {2, "PlaygroundWindowPlatformPillow_v2", {0.0f, 0.1f}, 60, "Green"},
        {3, "PlaygroundWindowPlatformPillow_v3", {0.0f, 0.1f}, 60, "Milka"},
        {4, "PlaygroundWindowPlatformPillow_v4", {0.0f, 0.1f}, 60, "MyPet"},
        {5, "PlaygroundWindowPlatformPillow_v5", {0.0f, 0.1f}, 60, "Rainbow"},
        {7, "PlaygroundWindowPlatformPillow_v7", {0.0f, 0.1f}, 60, "Love"},
        {8, "PlaygroundWindowPlatformPillow_v8", {0.0f, 0.1f}, 60, "Heart"},
        {9, "PlaygroundWindowPlatformPillow_v9", {0.0f, 0.1f}, 60, "Donut"},
        {10, "PlaygroundWindowPlatformPillow_v10", {0.0f, 0.1f}, 60, "Pearl"},
        {11, "PlaygroundWindowPlatformPillow_v11", {0.0f, 0.1f}, 60, "Towel"},
        {12, "PlaygroundWindowPlatformPillow_v12", {0.0f, 0.1f}, 60, "Chair"},
    };
    return skins;
}

const std::vector<PlatformSkin>& DefaultPlatforms()
{
    static const std::vector<PlatformSkin> skins = {{1, "platform v1-150x76", {0.0f, 0.0f}, 0, "Default"}};
    return skins;
}

const std::vector<BackgroundSkin>& DragonsBackgrounds()
{
    static const std::vector<BackgroundSkin> skins = {
        {1, "0000background", 0}, {2, "0001background_v2", 150}, {3, "0001background_v3", 150}};
    return skins;
}

const std::vector<BackgroundSkin>& DefaultBackgrounds()
{
    static const std::vector<BackgroundSkin> skins = {{1, "0000background", 0}};
    return skins;
}

// The lookups return references, so a world without a list still needs a lasting empty vector; a
// temporary would leave the caller with a dangling reference.
const std::vector<PlatformSkin>& NoPlatforms()
{
    static const std::vector<PlatformSkin> none;
    return none;
}

const std::vector<BackgroundSkin>& NoBackgrounds()
{
    static const std::vector<BackgroundSkin> none;
    return none;
}
} // namespace

const std::vector<PlatformSkin>& BoardSkinTables::PlatformSkins(GameEnvironment world)
{
    switch (world)
    {
    case GameEnvironment::Dragons:
        return DragonsPlatforms();
    case GameEnvironment::Monsters:
    case GameEnvironment::BabyDragons:
        return DefaultPlatforms();
    }
    // Reached by a value that matches no case; the caller gets an empty list, and a search in it
    // finds nothing.
    return NoPlatforms();
}

const std::vector<BackgroundSkin>& BoardSkinTables::BackgroundSkins(GameEnvironment world)
{
    switch (world)
    {
    case GameEnvironment::Dragons:
        return DragonsBackgrounds();
    case GameEnvironment::Monsters:
    case GameEnvironment::BabyDragons:
        return DefaultBackgrounds();
    }
    return NoBackgrounds();
}

const PlatformSkin* BoardSkinTables::FindPlatformSkin(GameEnvironment world, int skinId)
{
    const auto& skins = PlatformSkins(world);
    // The first match wins, so a second entry with the same id would stay hidden. Id 6 finds the
    // second Dragons entry, while for Monsters it ends in nullptr.
    auto it = std::find_if(skins.begin(), skins.end(),
                           [skinId](const PlatformSkin& s) { return s.SkinId == skinId; });
    return it == skins.end() ? nullptr : &*it;
}

const BackgroundSkin* BoardSkinTables::FindBackgroundSkin(GameEnvironment world, int skinId)
{
    const auto& skins = BackgroundSkins(world);
    auto it = std::find_if(skins.begin(), skins.end(),
                           [skinId](const BackgroundSkin& s) { return s.SkinId == skinId; });
    return it == skins.end() ? nullptr : &*it;
}

std::optional<int> BoardSkinTables::GetPlatformSkinHardCurrencyPrice(GameEnvironment world, int skinId) const
{
    const PlatformSkin* skin = FindPlatformSkin(world, skinId);
    // A price of 0 is a real answer and differs from an empty one: for Dragons, skin 6 gives 0 and
    // skin 13 gives nullopt.
    return skin ? std::optional<int>(skin->HardCurrencyPrice) : std::nullopt;
}

std::optional<int> BoardSkinTables::GetBackgroundSkinHardCurrencyPrice(GameEnvironment world,
                                                                       int skinId) const
{
    const BackgroundSkin* skin = FindBackgroundSkin(world, skinId);
    return skin ? std::optional<int>(skin->HardCurrencyPrice) : std::nullopt;
}

} // namespace ZembraClicker
