#pragma once
// Keeps its object (a root) alive across scene loads; the app-wide objects carry it.
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class DontDeleteOnLoad : public Engine::Component
{
protected:
    void Start() override;
};

} // namespace ZembraClicker
