#pragma once
// Holds the current world's main sprite atlas ("MainUiItems") and tells the scene's sprites to
// re-skin themselves when a world switch brings a new one (AtlasesUpdated).
#include "engine/base/Event.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/render/Sprite.h"
#include "foundation/GameEnvironment.h"

#include <memory>
#include <string_view>

namespace ZembraClicker
{

class AssetBundlesManager;

class AtlasManager
{
public:
    static constexpr std::string_view MainAtlasTag = "MainUiItems";

    explicit AtlasManager(AssetBundlesManager& assetBundlesManager);

    // Reloads the main atlas from the current bundle, raises AtlasesUpdated, sets IsInited.
    void RefreshAtlases();
    // The main atlas's sprite of that name; nothing (with an error when there is no atlas at all).
    Engine::Sprite GetSpriteByName(std::string_view name);
    std::shared_ptr<const Engine::SpriteAtlas> GetAtlasByTag(std::string_view tag) const;
    GameEnvironment GetCurrentGameEnvironment() const;

    bool IsInited() const { return _isInited; }
    Engine::Event<> AtlasesUpdated;

private:
    AssetBundlesManager& _assetBundlesManager;
    std::shared_ptr<const Engine::SpriteAtlas> _mainAtlas;
    bool _isInited = false;
};

} // namespace ZembraClicker
