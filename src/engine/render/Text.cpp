/*
 * Measures a text run and turns it into one draw command. Draw resolves the font size first, and
 * with auto-shrink that search measures the text repeatedly, through the runtime's ITextMeasurer
 * service if there is one and a FallbackTextMeasurer otherwise. Sizes stay in canvas units until
 * Draw multiplies them by the pixel scale.
 */
#include "engine/render/Text.h"

#include "engine/render/FallbackTextMeasurer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine
{

Vec2 Text::Measure(float fontSize, float maxWidth) const
{
    if (const ITextMeasurer* measurer = GetRuntime().GetService<ITextMeasurer>())
        return measurer->Measure(_text, _weight, fontSize, maxWidth);
    return FallbackTextMeasurer{}.Measure(_text, _weight, fontSize, maxWidth);
}

Vec2 Text::PreferredSize() const
{
    RectTransform* rect = GetRectTransform();
    // A width of 0 means no wrapping, so wrapping text without a rect is measured unwrapped too.
    float width = _wrap && rect ? rect->Size().x : 0.0f;
    return Measure(_fontSize, width);
}

float Text::ResolvedFontSize() const
{
    RectTransform* rect = GetRectTransform();
    if (!_autoShrink || !rect || _text.empty())
        return _fontSize;
    Vec2 box = rect->Size();
    auto fits = [&](float size)
    {
        Vec2 measured = Measure(size, _wrap ? box.x : 0.0f);
        // The half unit absorbs rounding in the measurer: a box 200 wide accepts 200.5.
        return measured.x <= box.x + 0.5f && measured.y <= box.y + 0.5f;
    };
    if (fits(_fontSize))
        return _fontSize;
    // Whole sizes, largest that fits; the minimum when nothing does.
    int low = int(std::ceil(_minimumSize)), high = int(std::floor(_fontSize));
    float best = _minimumSize;
    while (low <= high)
    {
        // Halving relies on a smaller size fitting whenever a larger one does. From 12 to 48 it
        // tries 30 first, then 39 if that fits or 20 if not.
        int middle = (low + high) / 2;
        if (fits(float(middle)))
        {
            best = float(middle);
            low = middle + 1;
        }
        else
        {
            high = middle - 1;
        }
    }
    return best;
}

void Text::Draw(RenderContext& context) const
{
    RectTransform* rect = GetRectTransform();
    if (!rect || _text.empty())
        return;
    Affine2D toPixels = LocalToPixels(context);
    Vec2 corners[4];
    LocalRectToPixels(toPixels, rect->LocalRect(), corners);
    float scale = toPixels.Scale().y;
    TextCommand command;
    command.text = _text;
    command.weight = _weight;
    command.pixelSize = ResolvedFontSize() * scale;
    command.color = DrawColor(context);
    command.box = Rect::Enclosing(corners);
    command.alignment = _alignment;
    command.wrap = _wrap;
    command.outlineWidth = _outlineWidth * scale;
    // Multiplying the alphas fades the outline with the text: 0.5 under a draw alpha of 0.5 gives
    // 0.25.
    command.outlineColor = _outlineColor.WithAlpha(_outlineColor.a * command.color.a);
    Vec2 shadow = toPixels.ApplyVector(_shadowOffset);
    command.shadowOffset = shadow;
    command.shadowColor = _shadowColor.WithAlpha(_shadowColor.a * command.color.a);
    context.drawList.AddText(std::move(command));
}

} // namespace Engine
