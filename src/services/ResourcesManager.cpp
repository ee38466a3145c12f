/*
 * Turns creature levels and sprite names into art by joining the configuration with the loaded
 * bundles. Level lookups first clamp the level to the configured list, then walk down towards
 * level 1 and ask the bundles for the skeleton that the configuration names. Failed lookups are
 * logged and come back as null or empty results, so callers must check what they get.
 */
#include "services/ResourcesManager.h"

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "services/AssetBundlesManager.h"

#include <string>

namespace ZembraClicker
{

namespace
{
void LogMissingLevel(int level)
{
    Engine::Log::Error("Can't find GameItem with Level ({0}) in config.", level);
}

// A missing atlas and a missing sprite end the same way: one error with the sprite's name and a
// null sprite.
Engine::Sprite SpriteOrError(const std::shared_ptr<const Engine::SpriteAtlas>& atlas, std::string_view name)
{
    Engine::Sprite sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite)
        Engine::Log::Error("Can't find sprite " + std::string(name) + ".");
    return sprite;
}
} // namespace

ResourcesManager::ResourcesManager(ConfigsManager& configsManager, AssetBundlesManager& assetBundlesManager)
    : _configsManager(configsManager), _assetBundlesManager(assetBundlesManager)
{
}

ResourcesManager::GameItemArt ResourcesManager::FindGameItemArt(int level) const
{
    // Each pass needs both halves, so a level with a configuration but no skeleton is passed over
    // too. A level of 0 or less skips the loop and gives the empty result.
    for (int current = ClampToConfiguredLevels(level); current >= 1; --current)
    {
        const GameItemDto* config = _configsManager.GetGameItemConfigByLevel(current);
        if (!config)
        {
            LogMissingLevel(current);
            continue;
        }
        auto skeleton = GetSkeletonDataAsset(config->AnimationName);
        if (skeleton)
            return GameItemArt{config, std::move(skeleton)};
    }
    return {};
}

// The size of the list serves as its highest level. With 30 entries, level 1000 logs level 31 once
// and becomes 30; level 12 comes back as it is, and so do zero and negative levels, which the
// callers' loops reject.
int ResourcesManager::ClampToConfiguredLevels(int level) const
{
    // A crafted save's level far above the list must not walk (and log) every level down to it.
    const int count = static_cast<int>(_configsManager.GetGameItemsDto().GameItems.size());
    if (level <= count)
        return level;
    LogMissingLevel(count + 1);
    return count;
}

std::shared_ptr<const Engine::SkeletonData>
ResourcesManager::GetSkeletonDataAsset(std::string_view name) const
{
    auto data = _assetBundlesManager.GetSkeletonDataAsset(name);
    if (!data)
        Engine::Log::Error("Can't find SkeletonDataAsset with name " + std::string(name) + ".");
    return data;
}

std::shared_ptr<const Engine::SkeletonData>
ResourcesManager::GetSkeletonDataAssetByGameItemLevel(int gameItemLevel) const
{
    for (int level = ClampToConfiguredLevels(gameItemLevel); level >= 1; --level)
    {
        // The first level with a configuration decides the answer. Unlike in FindGameItemArt, a
        // missing skeleton there returns null and does not move on to a lower level.
        if (const GameItemDto* config = _configsManager.GetGameItemConfigByLevel(level))
            return GetSkeletonDataAsset(config->AnimationName);
        LogMissingLevel(level);
    }
    return nullptr;
}

Engine::SkeletonAnimation* ResourcesManager::GetSkeletonAnimationByName(Engine::Runtime& runtime,
                                                                        std::string_view name) const
{
    auto data = GetSkeletonDataAsset(name);
    // Checked before the object is created, so a failed lookup leaves no empty object in the
    // scene.
    if (!data)
        return nullptr;
    Engine::GameObject& object = runtime.CreateObject(std::string(name));
    auto& animation = object.AddComponent<Engine::SkeletonAnimation>();
    animation.SetSortingOrder(SkeletonAnimationSortingOrder);
    animation.SetSkeletonData(data, _assetBundlesManager.GetAtlasFromBundle(data->AtlasName()));
    // A skeleton without the starting animation is still returned, with an error logged and no
    // animation set here.
    if (data->FindAnimation(StartingAnimationName))
        animation.SetAnimation(0, StartingAnimationName, true);
    else
        Engine::Log::Error("Can't find starting animation with name: " + std::string(StartingAnimationName) +
                           ", in asset: " + std::string(name) + ".");
    return &animation;
}

Engine::Sprite ResourcesManager::GetSpriteForUi(std::string_view uiSpriteName) const
{
    return SpriteOrError(_assetBundlesManager.GetAtlasFromBundle(DynamicUiAtlasName), uiSpriteName);
}

Engine::Sprite ResourcesManager::GetSpriteForRoom(int roomId, std::string_view uiSpriteName) const
{
    return SpriteOrError(_assetBundlesManager.GetAtlasForRoomFromBundle(roomId), uiSpriteName);
}

} // namespace ZembraClicker
