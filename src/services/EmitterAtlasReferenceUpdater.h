#pragma once
// Re-skins an emitter's particles for the current world: the emitter's description names its
// sprite, and this gives the emitter the current main atlas's sprite of that name, now and each
// time the atlases are refreshed for another world. Without such a sprite the emitter keeps the
// one it has (an error names it).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class AtlasManager;

class EmitterAtlasReferenceUpdater : public Engine::Component
{
public:
    void Init(AtlasManager& atlasManager);

protected:
    void Start() override;

private:
    void UpdateSprite();

    AtlasManager* _atlasManager = nullptr;
    Engine::Subscription _atlasesUpdated;
};

} // namespace ZembraClicker
