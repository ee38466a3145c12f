#pragma once
// Builds one SVG sprite as text: a defs section for gradients and a body of elements. Numbers are
// written with a fixed precision so that the generator's output is byte-for-byte repeatable.
#include "Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker::UiGen
{

struct GradientStop
{
    double Offset = 0;
    Color Colour;
    double Opacity = 1;
};

class SvgDocument
{
public:
    SvgDocument(double width, double height);

    double Width() const { return _width; }
    // Nine-slice borders in pixels, the same on every side (none by default).
    void SetBorder(double border) { _border = border; }
    double Height() const { return _height; }

    // Gradients are always in user space: the rasteriser draws bounding-box gradients flat.
    // Each returns the paint reference to use as a fill, "url(#id)".
    std::string LinearGradient(double x1, double y1, double x2, double y2,
                               const std::vector<GradientStop>& stops);
    std::string RadialGradient(double cx, double cy, double r, const std::vector<GradientStop>& stops);

    void Element(std::string_view text);
    void BeginGroup(std::string_view attributes);
    void EndGroup();

    std::string Text() const;

    // Two decimals at most, no trailing zeros, never "-0".
    static std::string Num(double value);

private:
    double _width;
    double _height;
    double _border = 0.0;
    int _nextId = 0;
    int _openGroups = 0;
    std::string _defs;
    std::string _body;
};

} // namespace ZembraClicker::UiGen
