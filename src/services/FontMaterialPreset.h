#pragma once
// How a text is coloured in one world: fill, outline and its width.
#include "engine/base/Math.h"

namespace ZembraClicker
{

struct FontMaterialPreset
{
    Engine::Color fill = Engine::Color::White();
    Engine::Color outline = Engine::Color::Black();
    float outlineWidth = 0.0f;

    bool operator==(const FontMaterialPreset&) const = default;
};

} // namespace ZembraClicker
