#include "services/AtlasManager.h"

#include "engine/base/Log.h"
#include "services/AssetBundlesManager.h"

#include <string>

namespace ZembraClicker
{

// The engine resolves atlases by itself (sprites carry their atlas), so there are no atlas
// requests to attach to and nothing to log for them.
AtlasManager::AtlasManager(AssetBundlesManager& assetBundlesManager)
    : _assetBundlesManager(assetBundlesManager)
{
}

void AtlasManager::RefreshAtlases()
{
    _mainAtlas = _assetBundlesManager.GetAtlasFromBundle(MainAtlasTag);
    AtlasesUpdated.Raise();
    _isInited = true;
}

Engine::Sprite AtlasManager::GetSpriteByName(std::string_view name)
{
    if (!_mainAtlas)
        _mainAtlas = _assetBundlesManager.GetAtlasFromBundle(MainAtlasTag);
    if (!_mainAtlas)
    {
        Engine::Log::Error("Trying to get a sprite(" + std::string(name) +
                           ") from main atlas but there is no atlas.");
        return nullptr;
    }
    return _mainAtlas->GetSprite(name);
}

std::shared_ptr<const Engine::SpriteAtlas> AtlasManager::GetAtlasByTag(std::string_view tag) const
{
    return _assetBundlesManager.GetAtlasFromBundle(tag);
}

GameEnvironment AtlasManager::GetCurrentGameEnvironment() const
{
    return _assetBundlesManager.CurrentGameEnvironment();
}

} // namespace ZembraClicker
