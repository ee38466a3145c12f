/*
 * Notes the name of the sprite an object shows, then replaces it once with the main atlas's sprite
 * of that name. Start records the name, and Update retries TryAttach until an atlas manager is
 * there. The swap happens at once if the atlases are ready, otherwise on the next AtlasesUpdated,
 * after which the subscription is given up.
 */
#include "services/ImageAtlasReferenceUpdater.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "services/AtlasManager.h"

#include <exception>

namespace ZembraClicker
{

void ImageAtlasReferenceUpdater::Start()
{
    // A sprite renderer with a sprite takes precedence over an image. If neither has one, the name
    // stays empty and UpdateSprite swaps nothing.
    if (auto* renderer = Object().GetComponent<Engine::SpriteRenderer>(); renderer && renderer->GetSprite())
        _spriteName = renderer->GetSprite()->name;
    else if (auto* image = Object().GetComponent<Engine::Image>(); image && image->GetSprite())
        _spriteName = image->GetSprite()->name;
    else
        Engine::Log::Error("ImageAtlasReferenceUpdater on " + Object().Name() +
                           " has neither a sprite renderer nor an image with a sprite.");
    // Attaching happens in this frame's Update, so a missing service is reported once a frame.
}

void ImageAtlasReferenceUpdater::Update(float)
{
    if (!_attached)
        TryAttach();
}

void ImageAtlasReferenceUpdater::TryAttach()
{
    if (!_atlasManager)
    {
        // Once a frame until the service arrives.
        Engine::Log::Error("ImageAtlasReferenceUpdater on " + Object().Name() + " (" + Object().GetPath() +
                           ") has no AtlasManager.");
        return;
    }
    // Stops the retries from Update, whichever of the two paths below is taken.
    _attached = true;
    if (_atlasManager->IsInited())
    {
        UpdateSprite();
        return;
    }
    _atlasToken = _atlasManager->AtlasesUpdated.Subscribe([this] { UpdateSprite(); });
    _atlasSubscribed = true;
}

void ImageAtlasReferenceUpdater::UpdateSprite()
{
    if (!_spriteName.empty())
    {
        Engine::Sprite sprite = _atlasManager->GetSpriteByName(_spriteName);
        if (auto* renderer = Object().GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(sprite);
        else if (auto* image = Object().GetComponent<Engine::Image>())
            image->SetSprite(sprite);
    }
    // On the immediate path there is no subscription to drop. When called from the event, this is
    // what makes the swap happen only once.
    if (!_atlasSubscribed)
        return;
    _atlasManager->AtlasesUpdated.Unsubscribe(_atlasToken);
    _atlasSubscribed = false;
}

void ImageAtlasReferenceUpdater::OnDestroy()
{
    // Covers an object destroyed while still waiting, whose callback would otherwise keep a
    // dangling this.
    if (_atlasSubscribed && _atlasManager)
        _atlasManager->AtlasesUpdated.Unsubscribe(_atlasToken);
    _atlasSubscribed = false;
}

} // namespace ZembraClicker
