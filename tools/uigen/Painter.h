#pragma once
// Draws shapes in the game's house style into one SVG document: a two-tone fill (light above, a soft
// darker band below), a thick dark outline and one white highlight; plus flat fills, strokes, drop
// shadows and stroke-font text.
#include "Color.h"
#include "Shape.h"
#include "SvgDocument.h"
#include "WorldStyle.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker::UiGen
{

// How a solid shape is finished; built by chaining, e.g. Finish().Line(4).NoHighlight().
struct Finish
{
    double Outline = -1; // stroke width; negative means the painter's default
    bool Highlight = true;
    std::optional<Box> HighlightAt; // where the highlight goes; default: upper left of the bounds
    double ShadeAt = 0.58;          // where the darker band starts, as a fraction of the height
    double Opacity = 1;
    std::string Extra; // further attributes, e.g. a transform

    Finish& Line(double width)
    {
        Outline = width;
        return *this;
    }
    Finish& NoHighlight()
    {
        Highlight = false;
        return *this;
    }
    Finish& Spot(const Box& box)
    {
        HighlightAt = box;
        return *this;
    }
    Finish& Shade(double at)
    {
        ShadeAt = at;
        return *this;
    }
    Finish& Alpha(double opacity)
    {
        Opacity = opacity;
        return *this;
    }
    Finish& With(std::string attributes)
    {
        Extra = std::move(attributes);
        return *this;
    }
};

class Painter
{
public:
    Painter(SvgDocument& document, const WorldStyle& world, double outlineWidth);

    SvgDocument& Doc() { return _doc; }
    const WorldStyle& World() const { return _world; }
    double OutlineWidth() const { return _outline; }
    Color Ink() const { return _world.Outline; }

    void Solid(const Shape& shape, Color base, const Finish& finish = {});
    void Flat(const Shape& shape, Color fill, double opacity = 1, std::string_view extra = {});
    // Fill with a paint reference (a gradient of the document) and the outline.
    void Painted(const Shape& shape, const std::string& paint, double outline = -1,
                 std::string_view extra = {});
    void Outline(const Shape& shape, double width = -1, std::optional<Color> colour = {});
    // An open stroke with round caps and joins.
    void Line(std::string_view pathData, Color colour, double width, double opacity = 1);
    void Highlight(const Box& box, double opacity = 0.5);
    void DropShadow(const Shape& shape, double dx, double dy, double opacity = 0.3);
    // Text centred on (cx, cy), glyphs `height` high; outlined text gets a dark rim for contrast.
    void Text(std::string_view text, double cx, double cy, double height, Color fill, bool outlined = true);

    // The vertical two-tone paint over a box.
    std::string TwoTone(const Box& box, Color base, double shadeAt = 0.58);

private:
    void Emit(const Shape& shape, std::string_view attributes);

    SvgDocument& _doc;
    const WorldStyle& _world;
    double _outline;
};

} // namespace ZembraClicker::UiGen
