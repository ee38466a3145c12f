/*
 * Looks up the sprite named in the emitter's description in the main atlas and hands it to the
 * emitter on the same object. UpdateSprite runs from Start if the atlases are ready, and again on
 * each AtlasesUpdated.
 */
#include "services/EmitterAtlasReferenceUpdater.h"

#include "engine/base/Log.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/scene/GameObject.h"
#include "services/AtlasManager.h"

namespace ZembraClicker
{

void EmitterAtlasReferenceUpdater::Init(AtlasManager& atlasManager)
{
    _atlasManager = &atlasManager;
    _atlasesUpdated = Engine::Subscription(atlasManager.AtlasesUpdated, [this] { UpdateSprite(); });
}

void EmitterAtlasReferenceUpdater::Start()
{
    // If the atlases are not ready yet, the subscription made in Init does the work later.
    // UpdateSprite itself does not test IsInited, since RefreshAtlases raises the event before
    // setting that flag.
    if (_atlasManager && _atlasManager->IsInited())
        UpdateSprite();
}

void EmitterAtlasReferenceUpdater::UpdateSprite()
{
    auto* emitter = Object().GetComponent<Engine::SpriteEmitter>();
    if (!emitter || !_atlasManager)
        return;
    const std::string& name = emitter->Description().sprite;
    if (name.empty())
        return;
    Engine::Sprite sprite = _atlasManager->GetSpriteByName(name);
    if (!sprite)
    {
        Engine::Log::Error("Emitter " + Object().Name() + " finds no sprite " + name + " in the main atlas.");
        return;
    }
    emitter->SetParticleSprite(std::move(sprite));
}

} // namespace ZembraClicker
