/*
 * Builds one SVG part as text. Painting calls scale their paths from design units to pixels,
 * append elements to the body, so later ones lie on top, and widen the shared bounds through
 * PathData. The gradient methods write to the definitions and return a reference that a caller
 * passes on as a fill. Finish moves the drawing to the origin and reports its size and centre; it
 * changes nothing, so the canvas can be painted on afterwards.
 */
#include "SvgCanvas.h"

#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{

// One decimal keeps the text short. A value like -0.04 rounds to negative zero, which is replaced
// so that "-0.0" isn't written.
std::string SvgCanvas::Num(double v) const
{
    const double rounded = std::round(v * 10.0) / 10.0;
    return fmt::format("{:.1f}", rounded == 0.0 ? 0.0 : rounded);
}

// Besides making the text this widens the bounds. Control points count too: a Bezier stays within
// the hull of its points, so the box may be larger than the curve but doesn't cut it off. The
// margin is half the stroke plus one pixel; width 4 at scale 2 gives 5.
std::string SvgCanvas::PathData(const PathBuilder& path, double strokeWidth)
{
    std::string d;
    Box box;
    for (const auto& command : path.Commands())
    {
        d += command.op;
        for (const auto& p : command.points)
        {
            const Vec2 q = p * _scale;
            box.Add(q);
            d += Num(q.x) + "," + Num(q.y) + " ";
        }
    }
    if (!box.Empty())
    {
        box.Inflate(strokeWidth * _scale / 2 + 1);
        _bounds.Add(box);
    }
    return d;
}

std::string SvgCanvas::LinearGradient(Vec2 from, Vec2 to, const Stops& stops)
{
    // The canvas name and a counter shared with RadialGlow make the id, so parts with different
    // names can go into one document without clashes.
    const std::string id = fmt::format("{}_g{}", _name, _gradients++);
    // With userSpaceOnUse the gradient lives in the coordinates of the shape it fills, so its ends
    // need the same scaling as the path points.
    const Vec2 a = from * _scale;
    const Vec2 b = to * _scale;
    _defs += fmt::format(
        "<linearGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{}\" y1=\"{}\" x2=\"{}\" "
        "y2=\"{}\">",
        id, Num(a.x), Num(a.y), Num(b.x), Num(b.y));
    for (const auto& [offset, color] : stops)
        _defs += fmt::format("<stop offset=\"{:.2f}\" stop-color=\"{}\"/>", offset, color.Hex());
    _defs += "</linearGradient>\n";
    return "url(#" + id + ")";
}

// Defines the gradient without drawing or touching the bounds. Opacity falls to 45% of the inner
// value just past halfway, then to nothing: 0.8 becomes 0.36, then 0.
std::string SvgCanvas::RadialGlow(Vec2 centre, double radius, const Color& color, double innerOpacity)
{
    const std::string id = fmt::format("{}_g{}", _name, _gradients++);
    const Vec2 c = centre * _scale;
    _defs +=
        fmt::format("<radialGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" cx=\"{}\" cy=\"{}\" r=\"{}\">"
                    "<stop offset=\"0.00\" stop-color=\"{}\" stop-opacity=\"{:.2f}\"/>"
                    "<stop offset=\"0.55\" stop-color=\"{}\" stop-opacity=\"{:.2f}\"/>"
                    "<stop offset=\"1.00\" stop-color=\"{}\" stop-opacity=\"0\"/></radialGradient>\n",
                    id, Num(c.x), Num(c.y), Num(radius * _scale), color.Lighter(0.3).Hex(), innerOpacity,
                    color.Hex(), innerOpacity * 0.45, color.Hex());
    return "url(#" + id + ")";
}

void SvgCanvas::Shaded(const PathBuilder& path, const Color& base, double outline)
{
    // Measured in design units, because LinearGradient scales its end points itself. An empty path
    // returns before any gradient is defined.
    Box box;
    for (const auto& command : path.Commands())
        for (const auto& p : command.points)
            box.Add(p);
    if (box.Empty())
        return;
    // Light from the upper left; the turn to shade is narrow so it reads as two tones.
    const Vec2 from = box.min + Vec2{box.Size().x * 0.15, box.Size().y * 0.05};
    // For a box from (0, 0) to (100, 200) the gradient runs from (15, 10) to (90, 200).
    const Vec2 to = box.max - Vec2{box.Size().x * 0.1, 0};
    const std::string fill = LinearGradient(
        from, to,
        {{0.0, base.Lighter(0.18)}, {0.45, base}, {0.62, base.Shaded(0.28)}, {1.0, base.Shaded(0.36)}});
    Outlined(path, fill, base.Outline(), outline);
}

void SvgCanvas::Filled(const PathBuilder& path, const std::string& fill, double fillOpacity)
{
    const std::string d = PathData(path, 0);
    if (fillOpacity < 1.0)
        _body += fmt::format("<path d=\"{}\" fill=\"{}\" fill-opacity=\"{:.2f}\"/>\n", d, fill, fillOpacity);
    else
        _body += fmt::format("<path d=\"{}\" fill=\"{}\"/>\n", d, fill);
}

void SvgCanvas::Outlined(const PathBuilder& path, const std::string& fill, const Color& stroke, double width)
{
    const std::string d = PathData(path, width);
    _body += fmt::format(
        "<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\"/>\n", d, fill,
        stroke.Hex(), Num(width * _scale));
}

void SvgCanvas::Stroke(const PathBuilder& path, const Color& stroke, double width, double opacity)
{
    const std::string d = PathData(path, width);
    const std::string alpha =
        opacity < 1.0 ? fmt::format(" stroke-opacity=\"{:.2f}\"", opacity) : std::string();
    _body +=
        fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\" "
                    "stroke-linejoin=\"round\"{}/>\n",
                    d, stroke.Hex(), Num(width * _scale), alpha);
}

void SvgCanvas::Highlight(Vec2 centre, double rx, double ry, double rotationDegrees, double opacity)
{
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i)
    {
        const Vec2 p = Polar({0, 0}, 1, 45.0 * i);
        // Stretching comes before turning; the other way round, the ellipse's axes would stay
        // upright and the angle would have no proper effect.
        const Vec2 r = Affine::Rotate(rotationDegrees).Apply({p.x * rx, p.y * ry});
        points.push_back(centre + r);
    }
    Filled(PathBuilder::Smooth(points, true), "#ffffff", opacity);
}

SvgPart SvgCanvas::Finish() const
{
    SvgPart part;
    part.name = _name;
    // With nothing drawn the part carries just its name, and gradients already defined are
    // dropped.
    if (_bounds.Empty())
        return part;
    const double minX = std::floor(_bounds.min.x);
    const double minY = std::floor(_bounds.min.y);
    part.width = static_cast<int>(std::ceil(_bounds.max.x - minX));
    part.height = static_cast<int>(std::ceil(_bounds.max.y - minY));
    // Even sizes keep the centre on whole pixels.
    part.width += part.width % 2;
    part.height += part.height % 2;
    // Taken after the sizes were made even, so the extra pixel falls on the right or bottom.
    // Bounds from 10.4 to 24.2 start at 10, measure 15, grow to 16 and centre on 18, in scaled
    // pixels and not design units.
    part.centre = {minX + part.width / 2.0, minY + part.height / 2.0};
    part.defs = _defs;
    // The group shift brings the lowest corner to (0, 0). Since minX and minY are whole numbers,
    // shapes keep their position relative to the pixel grid.
    part.content = fmt::format("<g transform=\"translate({} {})\">\n{}</g>\n", Num(-minX), Num(-minY), _body);
    return part;
}

} // namespace ZembraClicker::CreatureGen
