#pragma once
// A UI text run: UTF-8 content drawn inside the element's rect with a weight, a size in
// canvas units, an alignment, optional wrapping, outline and shadow. With auto-shrink on,
// the size steps down until the text fits the rect. Sizes come from the host's
// ITextMeasurer service (so layout matches the picture), or from a fixed estimate.
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"

#include <string>

namespace Engine
{

class Text : public Graphic
{
public:
    Text() { SetRaycastTarget(false); }

    const std::string& Content() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    FontWeight Weight() const { return _weight; }
    void SetWeight(FontWeight weight) { _weight = weight; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    float OutlineWidth() const { return _outlineWidth; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(float width, Color color)
    {
        _outlineWidth = width;
        _outlineColor = color;
    }
    // Offset in canvas units, y up; zero for none.
    Vec2 ShadowOffset() const { return _shadowOffset; }
    void SetShadow(Vec2 offset, Color color)
    {
        _shadowOffset = offset;
        _shadowColor = color;
    }
    bool AutoShrink() const { return _autoShrink; }
    void SetAutoShrink(bool enabled, float minimumSize = 12.0f)
    {
        _autoShrink = enabled;
        _minimumSize = minimumSize;
    }

    // Size of the text at a size (the font size by default), in canvas units; wraps at
    // maxWidth when that is positive.
    Vec2 Measure(float fontSize, float maxWidth) const;
    Vec2 PreferredSize() const;
    // The size it is drawn at: the font size, or smaller when auto-shrink needs it.
    float ResolvedFontSize() const;

    void Draw(RenderContext& context) const override;

private:
    std::string _text;
    FontWeight _weight = FontWeight::Bold;
    float _fontSize = 48.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _wrap = false;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Color::Black();
    Vec2 _shadowOffset{};
    Color _shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    bool _autoShrink = false;
    float _minimumSize = 12.0f;
};

} // namespace Engine
