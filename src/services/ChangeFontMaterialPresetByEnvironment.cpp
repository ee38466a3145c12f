/*
 * Picks the preset that matches the current game environment and copies its fill and outline onto
 * the Text of the same object. Init stores the atlas manager and subscribes UpdateMaterial to its
 * update event; Awake runs the same method. OnDestroy drops the subscription, because the callback
 * holds a raw this.
 */
#include "services/ChangeFontMaterialPresetByEnvironment.h"

#include "engine/base/Log.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "services/AtlasManager.h"

#include <exception>
#include <string>

namespace ZembraClicker
{

void ChangeFontMaterialPresetByEnvironment::Init(AtlasManager& atlasManager)
{
    _atlasManager = &atlasManager;
    _atlasToken = _atlasManager->AtlasesUpdated.Subscribe([this] { UpdateMaterial(); });
    _subscribed = true;
}

void ChangeFontMaterialPresetByEnvironment::UpdateMaterial()
{
    // Awake may call this without an atlas manager; the text then keeps its look until the event
    // fires after Init.
    if (!_atlasManager)
        return;
    GameEnvironment environment = _atlasManager->GetCurrentGameEnvironment();
    std::string world(GameEnvironmentName(environment));
    if (EnvironmentMaterials.empty())
    {
        Engine::Log::Error("There are no FontMaterial set for Environment(" + world + ") in object (" +
                           Object().Name() + ").");
        return;
    }
    // The first entry for the environment wins, so a later duplicate has no effect.
    const MaterialForEnvironment* chosen = nullptr;
    for (const auto& entry : EnvironmentMaterials)
        if (entry.GameEnvironment == environment)
        {
            chosen = &entry;
            break;
        }
    if (!chosen)
    {
        Engine::Log::Error("Could not find a FontMaterial for Environment(" + world + ") in object (" +
                           Object().Name() + "). Will use first one available.");
        // front() is valid here because the empty list has already returned above.
        chosen = &EnvironmentMaterials.front();
    }
    if (auto* text = Object().GetComponent<Engine::Text>())
    {
        text->SetColor(chosen->Material.fill);
        text->SetOutline(chosen->Material.outlineWidth, chosen->Material.outline);
    }
}

void ChangeFontMaterialPresetByEnvironment::OnDestroy()
{
    if (!_subscribed || !_atlasManager)
        return;
    _atlasManager->AtlasesUpdated.Unsubscribe(_atlasToken);
    _subscribed = false;
}

} // namespace ZembraClicker
