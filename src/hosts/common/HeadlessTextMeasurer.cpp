/*
 * Estimates the size of a text block by walking its bytes and wrapping at any character, not just
 * at spaces.
 */
#include "hosts/common/HeadlessTextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace ZembraHost
{

// At size 20 in regular weight the advance is 10.8 and a line is 25 high, so "abcd" within width
// 25 breaks after "b" and measures 22 by 50.
Engine::Vec2 HeadlessTextMeasurer::Measure(const std::string& text, Engine::FontWeight weight,
                                           float pixelSize, float maxWidth) const
{
    float advance = pixelSize * (weight == Engine::FontWeight::Bold ? 0.58f : 0.54f);
    float lineHeight = pixelSize * 1.25f;
    float widest = 0.0f, lineWidth = 0.0f;
    int lines = text.empty() ? 0 : 1;
    for (unsigned char c : text)
    {
        if ((c & 0xC0) == 0x80)
            continue; // UTF-8 continuation byte: one glyph per code point
        // Requiring a non-empty line keeps a character wider than maxWidth from leaving a blank
        // line before it. A maxWidth of zero or less turns wrapping off.
        if (c == '\n' || (maxWidth > 0.0f && lineWidth + advance > maxWidth && lineWidth > 0.0f))
        {
            widest = std::max(widest, lineWidth);
            lineWidth = 0.0f;
            ++lines;
            if (c == '\n')
                continue;
        }
        lineWidth += advance;
    }
    widest = std::max(widest, lineWidth);
    return {std::ceil(widest), std::ceil(float(lines) * lineHeight)};
}

} // namespace ZembraHost
