#pragma once
// Gives a UI text its world's look (fill and outline colours) when it is created and again
// whenever the atlases change with the world.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "foundation/GameEnvironment.h"
#include "services/FontMaterialPreset.h"

#include <vector>

namespace ZembraClicker
{

class AtlasManager;

struct MaterialForEnvironment
{
    ZembraClicker::GameEnvironment GameEnvironment = ZembraClicker::GameEnvironment::Dragons;
    FontMaterialPreset Material;
};

class ChangeFontMaterialPresetByEnvironment : public Engine::Component
{
public:
    std::vector<MaterialForEnvironment> EnvironmentMaterials;

    void Init(AtlasManager& atlasManager);
    // Applies the current world's preset (the first one, with an error, when it has none).
    void UpdateMaterial();

protected:
    void Awake() override { UpdateMaterial(); }
    void OnDestroy() override;

private:
    AtlasManager* _atlasManager = nullptr;
    Engine::EventToken _atlasToken = 0;
    bool _subscribed = false;
};

} // namespace ZembraClicker
