#pragma once
// A deterministic estimate of text size for when the host installed no measurer (tests,
// tools): a fixed advance per code point and a fixed line height, wrapping at spaces when it
// can and inside a word only when a word alone is too wide.
#include "engine/render/DrawList.h"

namespace Engine
{

class FallbackTextMeasurer final : public ITextMeasurer
{
public:
    static constexpr float RegularAdvance = 0.54f; // of the pixel size, per code point
    static constexpr float BoldAdvance = 0.58f;
    static constexpr float LineHeight = 1.25f;

    Vec2 Measure(const std::string& text, FontWeight weight, float pixelSize, float maxWidth) const override;
};

} // namespace Engine
