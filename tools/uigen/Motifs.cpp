/*
 * Builds small shapes from a centre or box plus a size, and composes emblems out of them. The
 * shape builders only return geometry, while the Draw functions put several elements into the
 * painter's document. Later elements cover earlier ones there, so the order of calls is the
 * stacking order. The y axis points down, so subtracting from cy moves up.
 */
#include "Motifs.h"

#include "PathBuilder.h"

#include <cmath>
#include <numbers>

namespace ZembraClicker::UiGen
{

// Corners alternate between the outer and inner radius, starting straight up at rotation 0. Five
// points give ten corners, 36 degrees apart.
Shape Motifs::Star(double cx, double cy, double outer, double inner, int points, double rotation)
{
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < points * 2; ++i)
    {
        const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return Shape::Polygon(corners);
}

Shape Motifs::Heart(double cx, double cy, double size)
{
    const double s = size / 2;
    PathBuilder path;
    path.M(cx, cy + s * 0.95)
        .C(cx - s * 0.3, cy + s * 0.65, cx - s, cy + s * 0.2, cx - s, cy - s * 0.3)
        .C(cx - s, cy - s * 0.85, cx - s * 0.25, cy - s * 1.0, cx, cy - s * 0.5)
        .C(cx + s * 0.25, cy - s * 1.0, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3)
        .C(cx + s, cy + s * 0.2, cx + s * 0.3, cy + s * 0.65, cx, cy + s * 0.95)
        .Z();
    // The box runs from 0.9s above the centre to the tip 0.95s below it, 1.85s in all.
    // Painter::Solid places its shading by a shape's bounds, so change box and curve together.
    return Shape::Path(path.Text(), Box{cx - s, cy - s * 0.9, 2 * s, s * 1.85});
}

Shape Motifs::Cloud(double x, double y, double w, double h)
{
    // Four bumps on a flat-ish base.
    PathBuilder path;
    // Some control points lie outside the box, but they only pull the curve towards them.
    const double base = y + h;
    path.M(x + w * 0.12, base)
        .C(x - w * 0.04, base, x - w * 0.02, y + h * 0.5, x + w * 0.16, y + h * 0.52)
        .C(x + w * 0.16, y + h * 0.12, x + w * 0.44, y + h * 0.02, x + w * 0.52, y + h * 0.3)
        .C(x + w * 0.6, y - h * 0.08, x + w * 0.9, y + h * 0.1, x + w * 0.84, y + h * 0.48)
        .C(x + w * 1.03, y + h * 0.48, x + w * 1.04, base, x + w * 0.88, base)
        .Z();
    return Shape::Path(path.Text(), Box{x, y, w, h});
}

Shape Motifs::Sparkle(double cx, double cy, double size)
{
    const double s = size / 2;
    // Control points close to the centre bend the sides inward. With size 40, s is 20 and k is
    // 4.4, so a side's midpoint is (0 + 8.8 + 20) / 4 = 7.2 from each axis, where a plain diamond
    // has 10.
    const double k = s * 0.22;
    PathBuilder path;
    path.M(cx, cy - s)
        .Q(cx + k, cy - k, cx + s, cy)
        .Q(cx + k, cy + k, cx, cy + s)
        .Q(cx - k, cy + k, cx - s, cy)
        .Q(cx - k, cy - k, cx, cy - s)
        .Z();
    return Shape::Path(path.Text(), Box{cx - s, cy - s, size, size});
}

void Motifs::DrawStar(Painter& p, double cx, double cy, double r, Color colour)
{
    p.Solid(
        Star(cx, cy, r, r * 0.5), colour,
        Finish().Line(std::max(2.0, r * 0.16)).Spot(Box{cx - r * 0.35, cy - r * 0.45, r * 0.4, r * 0.25}));
}

void Motifs::DrawCoin(Painter& p, double cx, double cy, double r)
{
    const Color gold = Color::Hex(0xffc21a);
    // The floor keeps small coins readable: radius 14 would give 1.54 and gets 2.5.
    const double outline = std::max(2.5, r * 0.11);
    // Rim seen slightly from below: a darker edge under the face.
    p.Solid(Shape::Ellipse(cx, cy + r * 0.1, r, r * 0.98), Color::Hex(0xd98a00),
            Finish().Line(outline).NoHighlight());
    p.Solid(Shape::Circle(cx, cy - r * 0.02, r * 0.92), gold,
            Finish().Line(outline).NoHighlight().Shade(0.7));
    p.Outline(Shape::Circle(cx, cy - r * 0.02, r * 0.66), r * 0.08, Color::Hex(0xe09a00));
    // Embossed star in the middle.
    p.Flat(Star(cx, cy - r * 0.02, r * 0.42, r * 0.2), Color::Hex(0xfff1a8));
    p.Outline(Star(cx, cy - r * 0.02, r * 0.42, r * 0.2), r * 0.05, Color::Hex(0xd98a00));
    // Painted last, because the ring and star would cover a highlight made by Solid.
    p.Highlight(Box{cx - r * 0.62, cy - r * 0.7, r * 0.42, r * 0.26}, 0.7);
}

void Motifs::DrawGem(Painter& p, double cx, double cy, double r, Color colour)
{
    const double outline = std::max(2.5, r * 0.1);
    auto facet = [&](const std::vector<std::pair<double, double>>& points, Color c)
    { p.Flat(Shape::Polygon(points), c); };
    const double top = cy - r * 0.62, girdle = cy - r * 0.18, bottom = cy + r * 0.9;
    const std::vector<std::pair<double, double>> outlinePts = {
        {cx - r * 0.5, top}, {cx + r * 0.5, top}, {cx + r, girdle}, {cx, bottom}, {cx - r, girdle}};
    // This base colour stays visible as the middle lower facet, which none of the facets below
    // covers.
    p.Flat(Shape::Polygon(outlinePts), colour);
    facet({{cx - r * 0.5, top}, {cx + r * 0.5, top}, {cx + r * 0.28, girdle}, {cx - r * 0.28, girdle}},
          colour.Lighter(0.35));
    facet({{cx - r, girdle}, {cx - r * 0.28, girdle}, {cx, bottom}}, colour.Darker(0.1));
    facet({{cx + r, girdle}, {cx + r * 0.28, girdle}, {cx, bottom}}, colour.Darker(0.35));
    facet({{cx - r * 0.5, top}, {cx - r * 0.28, girdle}, {cx - r, girdle}}, colour.Lighter(0.15));
    facet({{cx + r * 0.5, top}, {cx + r * 0.28, girdle}, {cx + r, girdle}}, colour.Darker(0.15));
    // Drawn after the facets so that the stroke hides their edges along the silhouette.
    p.Outline(Shape::Polygon(outlinePts), outline);
    p.Flat(Sparkle(cx - r * 0.22, cy - r * 0.42, r * 0.38), Color(255, 255, 255), 0.9);
}

void Motifs::DrawTick(Painter& p, double cx, double cy, double size, Color colour)
{
    const double s = size / 2;
    PathBuilder path;
    path.M(cx - s * 0.75, cy).L(cx - s * 0.2, cy + s * 0.55).L(cx + s * 0.8, cy - s * 0.6);
    // The wide ink stroke goes under the coloured one. At size 100 they are 34 and 20 wide,
    // leaving a rim of 7 on each side.
    p.Line(path.Text(), p.Ink(), size * 0.34);
    p.Line(path.Text(), colour, size * 0.2);
}

void Motifs::DrawCross(Painter& p, double cx, double cy, double size, Color colour)
{
    const double s = size / 2;
    PathBuilder path;
    // Both arms share one path, so the ink of one arm can't cut across the colour of the other.
    path.M(cx - s * 0.6, cy - s * 0.6)
        .L(cx + s * 0.6, cy + s * 0.6)
        .M(cx + s * 0.6, cy - s * 0.6)
        .L(cx - s * 0.6, cy + s * 0.6);
    p.Line(path.Text(), p.Ink(), size * 0.34);
    p.Line(path.Text(), colour, size * 0.2);
}

} // namespace ZembraClicker::UiGen
