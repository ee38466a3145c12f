/*
 * Collects shapes as a list of SVG command letters with their points, which SvgCanvas later scales
 * and writes out as path text. The command methods append to that list and return the builder, so
 * calls chain. The static makers build on them: Taper computes an outline and hands it to Smooth,
 * Star hands its corners to Polygon. Nothing checks the order of commands, so a caller has to
 * begin a path with MoveTo.
 */
#include "PathBuilder.h"

namespace ZembraClicker::CreatureGen
{

PathBuilder& PathBuilder::MoveTo(Vec2 p)
{
    _commands.push_back({'M', {p}});
    return *this;
}

PathBuilder& PathBuilder::LineTo(Vec2 p)
{
    _commands.push_back({'L', {p}});
    return *this;
}

PathBuilder& PathBuilder::QuadTo(Vec2 control, Vec2 p)
{
    _commands.push_back({'Q', {control, p}});
    return *this;
}

PathBuilder& PathBuilder::CubicTo(Vec2 c1, Vec2 c2, Vec2 p)
{
    _commands.push_back({'C', {c1, c2, p}});
    return *this;
}

PathBuilder& PathBuilder::Close()
{
    _commands.push_back({'Z', {}});
    return *this;
}

PathBuilder& PathBuilder::Append(const PathBuilder& other)
{
    _commands.insert(_commands.end(), other._commands.begin(), other._commands.end());
    return *this;
}

PathBuilder PathBuilder::Smooth(const std::vector<Vec2>& points, bool closed)
{
    PathBuilder path;
    const size_t n = points.size();
    if (n < 2)
        return path;
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. C++ keeps the sign in %, hence the added n: with four points, -1 % 4 is -1, and adding
    // 4 gives index 3, the last point.
    auto at = [&](long i) -> Vec2
    {
        if (closed)
            return points[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        return points[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    path.MoveTo(points[0]);
    // Closing needs one more segment, from the last point back to the first: four points give four
    // segments closed, three open.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i)
    {
        const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The tangent at a point is half the chord between its neighbours, and a Bezier handle is
        // a third of the tangent, which makes one sixth. For x values 0, 6, 12, 18 the middle
        // segment gets handles at 8 and 10.
        path.CubicTo(p1 + (p2 - p0) * (1.0 / 6), p2 - (p3 - p1) * (1.0 / 6), p2);
    }
    if (closed)
        path.Close();
    return path;
}

PathBuilder PathBuilder::Ellipse(Vec2 centre, double rx, double ry)
{
    // Four cubic quarter arcs; kappa makes them round.
    constexpr double k = 0.5522847498;
    PathBuilder path;
    path.MoveTo({centre.x + rx, centre.y});
    path.CubicTo({centre.x + rx, centre.y + ry * k}, {centre.x + rx * k, centre.y + ry},
                 {centre.x, centre.y + ry});
    path.CubicTo({centre.x - rx * k, centre.y + ry}, {centre.x - rx, centre.y + ry * k},
                 {centre.x - rx, centre.y});
    path.CubicTo({centre.x - rx, centre.y - ry * k}, {centre.x - rx * k, centre.y - ry},
                 {centre.x, centre.y - ry});
    path.CubicTo({centre.x + rx * k, centre.y - ry}, {centre.x + rx, centre.y - ry * k},
                 {centre.x + rx, centre.y});
    path.Close();
    return path;
}

PathBuilder PathBuilder::Taper(const std::vector<Vec2>& centreLine, const std::vector<double>& halfWidths)
{
    const size_t n = centreLine.size();
    // Too few points or a width count that doesn't match yields an empty path, not an error.
    if (n < 2 || halfWidths.size() != n)
        return {};
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (size_t i = 0; i < n; ++i)
    {
        const Vec2 before = centreLine[i == 0 ? 0 : i - 1];
        const Vec2 after = centreLine[i + 1 < n ? i + 1 : n - 1];
        // An end point stands in for its own missing neighbour, so the normal there follows a
        // single segment.
        const Vec2 normal = (after - before).Normalized().Perpendicular();
        left.push_back(centreLine[i] + normal * halfWidths[i]);
        right.push_back(centreLine[i] - normal * halfWidths[i]);
    }
    std::vector<Vec2> outline = left;
    const Vec2 tip = centreLine.back();
    if (halfWidths.back() > 0.5)
    {
        // A rounded end: one extra point beyond the tip.
        const Vec2 dir = (centreLine[n - 1] - centreLine[n - 2]).Normalized();
        outline.push_back(tip + dir * halfWidths.back());
    }
    else
    {
        // Both sides meet in the tip; the loop below skips the right one so that the outline
        // doesn't hold it twice.
        outline.back() = tip;
        right.back() = tip;
    }
    // Runs backwards so the outline goes out along the left side and returns along the right.
    // Testing before the decrement lets the unsigned index reach 0 without wrapping.
    for (size_t i = n; i-- > 0;)
    {
        if (i == n - 1 && halfWidths.back() <= 0.5)
            continue;
        outline.push_back(right[i]);
    }
    return Smooth(outline, true);
}

PathBuilder PathBuilder::Star(Vec2 centre, int spikes, double outer, double inner, double rotationDegrees)
{
    std::vector<Vec2> points;
    for (int i = 0; i < spikes * 2; ++i)
    {
        const double radius = i % 2 == 0 ? outer : inner;
        // Spikes and notches alternate at half the spike spacing: four spikes give a point every
        // 45 degrees.
        points.push_back(Polar(centre, radius, rotationDegrees - 90 + 180.0 * i / spikes));
    }
    return Polygon(points);
}

PathBuilder PathBuilder::Polygon(const std::vector<Vec2>& points)
{
    PathBuilder path;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i == 0)
            path.MoveTo(points[i]);
        else
            path.LineTo(points[i]);
    }
    path.Close();
    return path;
}

// Commands and points keep their order, so a mirrored outline runs round the other way.
PathBuilder PathBuilder::Mirrored() const
{
    PathBuilder path;
    for (const auto& command : _commands)
    {
        Command mirrored{command.op, {}};
        for (const auto& p : command.points)
            mirrored.points.push_back(p.Mirrored());
        path._commands.push_back(mirrored);
    }
    return path;
}

} // namespace ZembraClicker::CreatureGen
