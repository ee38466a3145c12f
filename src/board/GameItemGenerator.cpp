/*
 * Turns a requested level into a configured, drawn game item. The level is clamped to the
 * configured range, then NearestArt searches outwards for a skeleton, and only when one is found
 * does the factory build the object that gets the art, animation and stats. The lookups and the
 * factory come in as functions, so scene building stays with the caller. One random generator,
 * seeded in the constructor, is shared by the calls, so animation start points depend on the order
 * in which items are made.
 */
#include "board/GameItemGenerator.h"

#include "board/GameItem.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/base/PortableRandom.h"

#include <algorithm>
#include <optional>

namespace ZembraClicker
{

// Keeps a reference to the configuration, which must outlive the generator; the lookups are moved
// in and may be empty.
GameItemGenerator::GameItemGenerator(const ConfigsManager& configs, SkeletonLookup skeletons,
                                     AtlasLookup atlases, unsigned randomSeed)
    : _configs(configs), _skeletons(std::move(skeletons)), _atlases(std::move(atlases)), _random(randomSeed)
{
}

std::shared_ptr<const Engine::SkeletonData> GameItemGenerator::NearestArt(int level) const
{
    const auto& items = _configs.GetGameItemsDto().GameItems;
    const int count = static_cast<int>(items.size());
    // Lower levels first at each distance: a creature rather looks a little younger than older.
    for (int distance = 0; distance < count; ++distance)
    {
        // With five configured levels, level 3 tries 3, 2, 4, 1, 5. Candidates outside the list
        // are skipped, and the break at distance 0 keeps the same level from being looked up
        // twice.
        for (int candidate : {level - distance, level + distance})
        {
            if (candidate < 1 || candidate > count || (distance == 0 && candidate != level))
                continue;
            const std::string& name = items[static_cast<std::size_t>(candidate - 1)].AnimationName;
            if (auto skeleton = _skeletons ? _skeletons(name) : nullptr)
                return skeleton;
            if (distance == 0)
                break;
        }
    }
    return nullptr;
}

GameItem* GameItemGenerator::GenerateGameItemWithLevel(int level, bool randomAnimationStartTime,
                                                       const ItemFactory& factory)
{
    const auto& items = _configs.GetGameItemsDto().GameItems;
    if (items.empty())
    {
        Engine::Log::Error("Can't find GameItem with Level ({0}) in config.", level);
        return nullptr;
    }
    // A level the configuration does not know (a crafted save, a shortened list) plays as the
    // nearest level it does know, and keeps its own level for the save.
    const int configLevel = std::clamp(level, 1, static_cast<int>(items.size()));
    if (configLevel != level)
        Engine::Log::Warning("A creature of level {0} has no configuration: it plays as level {1} and keeps "
                             "its level in the save.",
                             level, configLevel);
    const GameItemDto& config = items[static_cast<std::size_t>(configLevel - 1)];
    std::shared_ptr<const Engine::SkeletonData> skeleton = NearestArt(configLevel);
    // Checked before the factory runs, so a failure here leaves no half-made object in the scene.
    if (!skeleton || !factory)
        return nullptr;
    GameItem& item = factory();
    if (item.SkeletonAnimation)
    {
        item.SkeletonAnimation->SetSkeletonData(skeleton,
                                                _atlases ? _atlases(skeleton->AtlasName()) : nullptr);
        std::string_view start = StartingAnimationName;
        // A skeleton without the usual starting animation plays its first one instead; if it has
        // none, the usual name is still passed on.
        if (!skeleton->FindAnimation(start) && !skeleton->Animations().empty())
            start = skeleton->Animations().front().name;
        item.SkeletonAnimation->SetAnimation(0, start, true);
    }
    item.Name = config.Name;
    item.Level = configLevel;
    // Set only when the level was clamped: asking for 12 of 10 gives Level 10 and KeptLevel 12.
    item.KeptLevel = configLevel != level ? std::optional<int>(level) : std::nullopt;
    item.Speed = config.Speed;
    item.Earnings = config.Earnings.Clone();
    item.ExperienceForMerging = config.ExperienceForMerging;
    if (randomAnimationStartTime)
    {
        Engine::AnimationState* state = item.SkeletonAnimation ? item.SkeletonAnimation->State() : nullptr;
        Engine::TrackEntry* track = state ? state->GetCurrent(0) : nullptr;
        // Without a current track the item is still returned, just without a random start.
        if (!track)
            Engine::Log::Error("Failed to set animation current time on GameItem: {0}", item.Name);
        else
        {
            track->SetTrackTime(Engine::PortableRandom::UniformFloat(_random, track->AnimationStart(),
                                                                     track->AnimationEnd()));
            item.SkeletonAnimation->Refresh();
        }
    }
    return &item;
}

} // namespace ZembraClicker
