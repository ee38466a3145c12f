#pragma once
// A named picture of an atlas. The engine only knows its source file and design size; the host
// rasterises the source at the resolution the screen needs and caches the texture.
#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace Engine
{

struct SpriteData
{
    std::string name;
    std::string atlas;
    // The SVG (or PNG) the host rasterises.
    std::string sourcePath;
    // Size in design pixels (1080 x 1920 screen), from the SVG's width and height.
    Vec2 size{100.0f, 100.0f};
    // 0..1 from the lower-left corner; the centre by default.
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in design pixels (left, bottom, right, top); zero for none.
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;

    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using Sprite = std::shared_ptr<const SpriteData>;

} // namespace Engine
