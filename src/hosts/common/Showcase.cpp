#include "hosts/common/Showcase.h"

namespace ZembraHost
{

void Showcase::Build(Engine::Runtime& runtime)
{
    runtime.RegisterScene(SceneIndex, "Showcase", [](Engine::Scene& scene) { scene.CreateRoot("Showcase"); });
    runtime.LoadScene(SceneIndex);
}

} // namespace ZembraHost
