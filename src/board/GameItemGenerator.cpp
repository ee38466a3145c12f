#include "board/GameItemGenerator.h"

#include "board/GameItem.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/base/PortableRandom.h"

namespace ZembraClicker
{

GameItemGenerator::GameItemGenerator(const ConfigsManager& configs, SkeletonLookup skeletons,
                                     AtlasLookup atlases, unsigned randomSeed)
    : _configs(configs), _skeletons(std::move(skeletons)), _atlases(std::move(atlases)), _random(randomSeed)
{
}

GameItem* GameItemGenerator::GenerateGameItemWithLevel(int level, bool randomAnimationStartTime,
                                                       const ItemFactory& factory)
{
    const auto& items = _configs.GetGameItemsDto().GameItems;
    for (int current = level; current >= 1 || current == level; --current)
    {
        const GameItemDto* config = nullptr;
        if (current >= 1 && current <= static_cast<int>(items.size()))
            config = &items[static_cast<std::size_t>(current - 1)];
        if (!config)
        {
            Engine::Log::Error("Can't find GameItem with Level ({0}) in config.", current);
            if (current < 2)
                return nullptr;
            continue;
        }
        std::shared_ptr<const Engine::SkeletonData> skeleton =
            _skeletons ? _skeletons(config->AnimationName) : nullptr;
        if (!skeleton)
        {
            if (current < 2)
                return nullptr;
            continue;
        }
        if (!factory)
            return nullptr;
        GameItem& item = factory();
        if (item.SkeletonAnimation)
        {
            item.SkeletonAnimation->SetSkeletonData(skeleton,
                                                    _atlases ? _atlases(skeleton->AtlasName()) : nullptr);
            std::string_view start = StartingAnimationName;
            if (!skeleton->FindAnimation(start) && !skeleton->Animations().empty())
                start = skeleton->Animations().front().name;
            item.SkeletonAnimation->SetAnimation(0, start, true);
        }
        item.Name = config->Name;
        item.Level = config->Level;
        item.Speed = config->Speed;
        item.Earnings = config->Earnings.Clone();
        item.ExperienceForMerging = config->ExperienceForMerging;
        if (randomAnimationStartTime)
        {
            Engine::AnimationState* state =
                item.SkeletonAnimation ? item.SkeletonAnimation->State() : nullptr;
            Engine::TrackEntry* track = state ? state->GetCurrent(0) : nullptr;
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
    return nullptr;
}

} // namespace ZembraClicker
