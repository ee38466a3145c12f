#pragma once
// Measures text with the browser's Canvas 2D and the Quicksand font the page loaded, wrapping
// the way the page's text drawer wraps, so layout matches the picture.
#include "engine/render/DrawList.h"

namespace ZembraHost
{

class WebTextMeasurer final : public Engine::ITextMeasurer
{
public:
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                         float maxWidth) const override;
};

} // namespace ZembraHost
