#pragma once
// The main scene's lookups of creature art and UI sprites in the current world's bundles.
// Creature art degrades gracefully: a level whose configuration or skeleton is missing falls
// back to the highest lower level that has both (a level above the list starts from its top).
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>

namespace ZembraClicker
{

class AssetBundlesManager;
class ConfigsManager;
struct GameItemDto;

class ResourcesManager
{
public:
    static constexpr std::string_view DynamicUiAtlasName = "DynamicUi";
    static constexpr std::string_view StartingAnimationName = "idle";
    static constexpr int SkeletonAnimationSortingOrder = 5;

    ResourcesManager(ConfigsManager& configsManager, AssetBundlesManager& assetBundlesManager);

    // A creature level with its art: the configuration and skeleton used to build an item.
    struct GameItemArt
    {
        const GameItemDto* config = nullptr;
        std::shared_ptr<const Engine::SkeletonData> skeleton;
    };
    // The level asked for, or the highest lower one with both configuration and skeleton;
    // nothing when even level 1 lacks them.
    GameItemArt FindGameItemArt(int level) const;

    // Logs an error with the name when the bundle has no such skeleton.
    std::shared_ptr<const Engine::SkeletonData> GetSkeletonDataAsset(std::string_view name) const;
    // The skeleton of that level's configuration; a level with no configuration answers with
    // the level below (nothing below level 1).
    std::shared_ptr<const Engine::SkeletonData> GetSkeletonDataAssetByGameItemLevel(int gameItemLevel) const;
    // A new object in the active scene showing the skeleton, playing "idle" when it has one;
    // nothing when the skeleton is missing.
    Engine::SkeletonAnimation* GetSkeletonAnimationByName(Engine::Runtime& runtime,
                                                          std::string_view name) const;

    Engine::Sprite GetSpriteForUi(std::string_view uiSpriteName) const;
    Engine::Sprite GetSpriteForRoom(int roomId, std::string_view uiSpriteName) const;

private:
    int ClampToConfiguredLevels(int level) const;

    ConfigsManager& _configsManager;
    AssetBundlesManager& _assetBundlesManager;
};

} // namespace ZembraClicker
