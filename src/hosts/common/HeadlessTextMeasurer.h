#pragma once
// Text measuring without a font renderer: a fixed per-character advance, so layout in the
// headless host is deterministic and close to what the SDL host draws with the game's font.
#include "engine/render/DrawList.h"

namespace ZembraHost
{

class HeadlessTextMeasurer final : public Engine::ITextMeasurer
{
public:
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                         float maxWidth) const override;
};

} // namespace ZembraHost
