/*
 * Turns shapes and colours into SVG elements and appends them to the document it was given. Filled
 * shapes and outlines go through Emit, while strokes and text go through Line. Nothing is
 * reordered, so callers must paint from back to front. The painter holds references, so the
 * document and the world must outlive it.
 */
#include "Painter.h"

#include "StrokeFont.h"

#include <fmt/format.h>

namespace ZembraClicker::UiGen
{

using N = SvgDocument;

Painter::Painter(SvgDocument& document, const WorldStyle& world, double outlineWidth)
    : _doc(document), _world(world), _outline(outlineWidth)
{
}

// Geometry has to supply the element name and its own attributes without brackets, since this adds
// them.
void Painter::Emit(const Shape& shape, std::string_view attributes)
{
    _doc.Element("<" + shape.Geometry() + " " + std::string(attributes) + "/>");
}

// The stops follow shadeAt: 0.58 puts the base colour at 0.48 and the dark band at 0.62. Values
// between 0.1 and 0.96 keep the stops in order. The gradient spans the box, so the box needs a
// real height.
std::string Painter::TwoTone(const Box& box, Color base, double shadeAt)
{
    return _doc.LinearGradient(0, box.Y, 0, box.Bottom(),
                               {{0, base.Lighter(0.22)},
                                {shadeAt - 0.1, base},
                                {shadeAt + 0.04, base.Darker(0.2)},
                                {1, base.Darker(0.32)}});
}

void Painter::Solid(const Shape& shape, Color base, const Finish& finish)
{
    // Negative picks the default width; zero leaves out the stroke.
    const double outline = finish.Outline < 0 ? _outline : finish.Outline;
    std::string attributes = "fill=\"" + TwoTone(shape.Bounds(), base, finish.ShadeAt) + "\"";
    if (outline > 0)
        attributes += fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                  Ink().Text(), N::Num(outline));
    if (finish.Opacity < 1)
        attributes += " opacity=\"" + N::Num(finish.Opacity) + "\"";
    if (!finish.Extra.empty())
        attributes += " " + finish.Extra;
    Emit(shape, attributes);
    if (finish.Highlight)
    {
        const auto& b = shape.Bounds();
        const Box spot =
            finish.HighlightAt.value_or(Box{b.X + b.W * 0.16, b.Y + b.H * 0.12, b.W * 0.3, b.H * 0.14});
        // The highlight is a separate element, so it needs the same extra attributes; otherwise a
        // transform would move the shape and leave its highlight behind.
        if (finish.Extra.empty())
            Highlight(spot);
        else
        {
            _doc.BeginGroup(finish.Extra);
            Highlight(spot);
            _doc.EndGroup();
        }
    }
}

void Painter::Flat(const Shape& shape, Color fill, double opacity, std::string_view extra)
{
    std::string attributes = "fill=\"" + fill.Text() + "\"";
    if (opacity < 1)
        attributes += " fill-opacity=\"" + N::Num(opacity) + "\"";
    if (!extra.empty())
        attributes += fmt::format(" {0}", extra);
    Emit(shape, attributes);
}

void Painter::Painted(const Shape& shape, const std::string& paint, double outline, std::string_view extra)
{
    const double width = outline < 0 ? _outline : outline;
    std::string attributes = "fill=\"" + paint + "\"";
    if (width > 0)
        attributes += fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                                  Ink().Text(), N::Num(width));
    if (!extra.empty())
        attributes += fmt::format(" {0}", extra);
    Emit(shape, attributes);
}

void Painter::Outline(const Shape& shape, double width, std::optional<Color> colour)
{
    Emit(shape, fmt::format("fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"",
                            colour.value_or(Ink()).Text(), N::Num(width < 0 ? _outline : width)));
}

void Painter::Line(std::string_view pathData, Color colour, double width, double opacity)
{
    // The explicit fill of none matters, because SVG fills even open paths black by default.
    std::string element = fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" "
                                      "stroke-linecap=\"round\" stroke-linejoin=\"round\"",
                                      pathData, colour.Text(), N::Num(width));
    if (opacity < 1)
        element += " stroke-opacity=\"" + N::Num(opacity) + "\"";
    _doc.Element(element + "/>");
}

void Painter::Highlight(const Box& box, double opacity)
{
    Flat(Shape::Ellipse(box.Cx(), box.Cy(), box.W / 2, box.H / 2), Color(255, 255, 255), opacity);
}

// Call this before painting the shape itself, or the shadow lands on top of it.
void Painter::DropShadow(const Shape& shape, double dx, double dy, double opacity)
{
    Flat(shape, _world.Outline, opacity,
         fmt::format("transform=\"translate({} {})\"", N::Num(dx), N::Num(dy)));
}

void Painter::Text(std::string_view text, double cx, double cy, double height, Color fill, bool outlined)
{
    const double width = StrokeFont::TextWidth(text, height);
    const auto data = StrokeFont::PathData(text, cx - width / 2, cy - height / 2, height);
    // Height 50 gives a stroke of 10 over an ink stroke of 18, a rim of 4 on each side.
    const double stroke = height * 0.2;
    if (outlined)
        Line(data, Ink(), stroke + height * 0.16);
    Line(data, fill, stroke);
}

} // namespace ZembraClicker::UiGen
