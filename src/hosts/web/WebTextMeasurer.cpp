/*
 * Asks the page for a text's size through a two-float buffer on the C++ stack, which JavaScript
 * fills before the call returns.
 */
#include "hosts/web/WebTextMeasurer.h"

#include <emscripten.h>

namespace ZembraHost
{
namespace
{
// HEAPF32 is indexed by floats, so the byte address is divided by 4. Without the page's measurer
// the size is estimated and maxWidth ignored: "abcd" at 20 pixels gives 44 by 25.
EM_JS(void, JsMeasureText, (const char* text, int weight, float pixelSize, float maxWidth, float* out), {
    var size = Module.zembraText ? Module.zembraText.measure(UTF8ToString(text), weight, pixelSize, maxWidth)
                                 : [ UTF8ToString(text).length * pixelSize * 0.55, pixelSize * 1.25 ];
    HEAPF32[out >> 2] = size[0];
    HEAPF32[(out >> 2) + 1] = size[1];
});
} // namespace

Engine::Vec2 WebTextMeasurer::Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                                      float maxWidth) const
{
    float size[2] = {0.0f, 0.0f};
    JsMeasureText(text.c_str(), int(weight), pixelSize, maxWidth, size);
    return {size[0], size[1]};
}

} // namespace ZembraHost
