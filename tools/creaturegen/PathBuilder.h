#pragma once

#include "Geometry.h"

#include <string>
#include <vector>

namespace ZembraClicker::CreatureGen
{

// An SVG path in design coordinates, built from commands or from a few control points, so the
// painters can describe organic shapes (smooth blobs, tapered horns and tails) in a line or two.
class PathBuilder
{
public:
    struct Command
    {
        char op = 'M'; // M, L, C, Q or Z
        std::vector<Vec2> points;
    };

    PathBuilder& MoveTo(Vec2 p);
    PathBuilder& LineTo(Vec2 p);
    PathBuilder& QuadTo(Vec2 control, Vec2 p);
    PathBuilder& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    PathBuilder& Close();
    // Appends another path's commands (for shapes made of several islands).
    PathBuilder& Append(const PathBuilder& other);

    // A smooth curve through the points (Catmull-Rom turned into cubic Beziers).
    static PathBuilder Smooth(const std::vector<Vec2>& points, bool closed);
    static PathBuilder Ellipse(Vec2 centre, double rx, double ry);
    // A closed outline around a centre line whose half width varies along it; the far end is a
    // point when its width is zero. Used for horns, tails, tentacles and claws.
    static PathBuilder Taper(const std::vector<Vec2>& centreLine, const std::vector<double>& halfWidths);
    // A regular star, for sparkles and gem glints.
    static PathBuilder Star(Vec2 centre, int spikes, double outer, double inner, double rotationDegrees);
    static PathBuilder Polygon(const std::vector<Vec2>& points);

    // Same path mirrored across the creature's vertical centre line.
    PathBuilder Mirrored() const;
    const std::vector<Command>& Commands() const { return _commands; }

private:
    std::vector<Command> _commands;
};

} // namespace ZembraClicker::CreatureGen
