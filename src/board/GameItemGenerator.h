#pragma once
// Makes game items from the world's item configuration and creature skeletons. An item is never
// made at a level other than the one asked for: a level the configuration lacks plays as the
// nearest configured one and keeps its own for the save, and a level without a skeleton is drawn
// with the nearest level's art.
#include "engine/content/SpriteAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <random>
#include <string_view>

namespace ZembraClicker
{

class ConfigsManager;
class GameItem;

class GameItemGenerator
{
public:
    static constexpr std::string_view StartingAnimationName = "idle";
    // Fixed, so a session replays the same animation start points.
    static constexpr unsigned DefaultRandomSeed = 20250107u;

    // A skeleton by name (logging when it is missing), an atlas by name, and the item template.
    using SkeletonLookup = std::function<std::shared_ptr<const Engine::SkeletonData>(std::string_view)>;
    using AtlasLookup = std::function<std::shared_ptr<const Engine::SpriteAtlas>(std::string_view)>;
    using ItemFactory = std::function<GameItem&()>;

    GameItemGenerator(const ConfigsManager& configs, SkeletonLookup skeletons, AtlasLookup atlases,
                      unsigned randomSeed = DefaultRandomSeed);

    // A new item of the level made by the factory, its animation started at a random point when
    // asked; nothing when the configuration is empty or no level has art.
    GameItem* GenerateGameItemWithLevel(int level, bool randomAnimationStartTime, const ItemFactory& factory);

private:
    // The skeleton of the configured level, or of the nearest one that has one.
    std::shared_ptr<const Engine::SkeletonData> NearestArt(int level) const;

    const ConfigsManager& _configs;
    SkeletonLookup _skeletons;
    AtlasLookup _atlases;
    std::mt19937 _random;
};

} // namespace ZembraClicker
