#pragma once
// Re-skins a scene sprite (or UI image) for the current world: it remembers the name of the
// sprite the scene shows and, once the world's main atlas is ready, swaps in that atlas's
// sprite of the same name. It re-skins once; a world switch reloads the scene anyway.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace ZembraClicker
{

class AtlasManager;

class ImageAtlasReferenceUpdater : public Engine::Component
{
public:
    void Init(AtlasManager& atlasManager) { _atlasManager = &atlasManager; }
    const std::string& SpriteName() const { return _spriteName; }
    bool IsWaitingForAtlas() const { return _atlasSubscribed; }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void TryAttach();
    void UpdateSprite();

    AtlasManager* _atlasManager = nullptr;
    std::string _spriteName;
    bool _attached = false;
    bool _atlasSubscribed = false;
    Engine::EventToken _atlasToken = 0;
};

} // namespace ZembraClicker
