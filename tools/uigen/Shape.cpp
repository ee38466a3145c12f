/*
 * Turns plain coordinates into the tag and attributes of one SVG element, without angle brackets
 * or paint, paired with a box in the same coordinates. Numbers formatted here are rounded to two
 * decimals by SvgDocument::Num, while the box keeps the unrounded values.
 */
#include "Shape.h"

#include "SvgDocument.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZembraClicker::UiGen
{

using N = SvgDocument;

Shape Shape::Rect(double x, double y, double w, double h, double radius)
{
    std::string geometry = fmt::format("rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"", N::Num(x),
                                       N::Num(y), N::Num(w), N::Num(h));
    if (radius > 0)
    {
        // Caps the radius at half the shorter side, so 36 on a 140 by 12 rect becomes 6.
        const double r = std::min(radius, std::min(w, h) / 2);
        geometry += fmt::format(" rx=\"{0}\" ry=\"{0}\"", N::Num(r));
    }
    return Shape(geometry, Box{x, y, w, h});
}

Shape Shape::Circle(double cx, double cy, double r)
{
    return Shape(fmt::format("circle cx=\"{}\" cy=\"{}\" r=\"{}\"", N::Num(cx), N::Num(cy), N::Num(r)),
                 Box{cx - r, cy - r, 2 * r, 2 * r});
}

Shape Shape::Ellipse(double cx, double cy, double rx, double ry)
{
    return Shape(fmt::format("ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\"", N::Num(cx), N::Num(cy),
                             N::Num(rx), N::Num(ry)),
                 Box{cx - rx, cy - ry, 2 * rx, 2 * ry});
}

// The data is inserted verbatim, neither parsed nor rounded, so the caller must keep the bounds in
// step with it.
Shape Shape::Path(const std::string& data, const Box& bounds)
{
    return Shape("path d=\"" + data + "\"", bounds);
}

Shape Shape::Polygon(const std::vector<std::pair<double, double>>& points)
{
    std::string data;
    // Extremes that the first point replaces, so the list needs at least one point.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const auto [x, y] = points[i];
        data += fmt::format("{0}{1} {2} ", i == 0 ? "M" : "L", N::Num(x), N::Num(y));
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    data += "Z";
    return Shape("path d=\"" + data + "\"", Box{minX, minY, maxX - minX, maxY - minY});
}

} // namespace ZembraClicker::UiGen
