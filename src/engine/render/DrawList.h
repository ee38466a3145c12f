#pragma once
// What a host draws each frame: one ordered list of textured quads, text runs and clip
// changes, in screen pixels (origin top-left, y down). The engine produces it; a host only
// draws it, in order, so every host shows the same picture.
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Engine
{

enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontWeight
{
    Regular,
    Medium,
    Bold
};

struct QuadCommand
{
    Sprite sprite;
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left of the picture.
    Vec2 corners[4];
    // The part of the sprite shown, 0..1 with (0,0) at the sprite's top-left (for fills and
    // nine-slice pieces); the whole sprite by default.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color{};
    // On-screen size of the whole sprite in pixels, so the host can rasterise it sharply.
    Vec2 rasterSize{};
    // When set, each corner has its own uv (same order and space as uv) and the uv rect is
    // ignored: for pieces that are not rectangles of the sprite, such as radial fills.
    bool hasCornerUv = false;
    Vec2 cornerUv[4]{};
};

struct TextCommand
{
    std::string text; // UTF-8
    FontWeight weight = FontWeight::Bold;
    float pixelSize = 32.0f;
    Color color{};
    Rect box{}; // screen pixels: x, y = top-left corner, y down
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    float outlineWidth = 0.0f; // pixels
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{}; // pixels; zero for no shadow
    Color shadowColor{0, 0, 0, 0.5f};
};

struct ClipCommand
{
    Rect rect{}; // screen pixels, top-left origin
};

struct DrawCommand
{
    enum class Kind
    {
        Quad,
        Text,
        PushClip,
        PopClip
    };
    Kind kind = Kind::Quad;
    QuadCommand quad;
    TextCommand text;
    ClipCommand clip;
};

class DrawList
{
public:
    void Clear() { _commands.clear(); }
    void AddQuad(QuadCommand quad)
    {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Quad;
        command.quad = std::move(quad);
        _commands.push_back(std::move(command));
    }
    void AddText(TextCommand text)
    {
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        command.text = std::move(text);
        _commands.push_back(std::move(command));
    }
    void PushClip(Rect rect)
    {
        DrawCommand command;
        command.kind = DrawCommand::Kind::PushClip;
        command.clip.rect = rect;
        _commands.push_back(std::move(command));
    }
    void PopClip()
    {
        DrawCommand command;
        command.kind = DrawCommand::Kind::PopClip;
        _commands.push_back(std::move(command));
    }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }

private:
    std::vector<DrawCommand> _commands;
};

// Measures text the way the host will draw it, so layout matches the picture. Hosts install
// one; the headless host uses a deterministic estimate.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    // Size in pixels of the text at that pixel size; with maxWidth > 0 the text wraps at it.
    virtual Vec2 Measure(const std::string& text, FontWeight weight, float pixelSize,
                         float maxWidth) const = 0;
};

} // namespace Engine
