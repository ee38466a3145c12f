#pragma once

#include "Color.h"
#include "PathBuilder.h"
#include "SvgPart.h"

#include <string>
#include <utility>
#include <vector>

namespace ZembraClicker::CreatureGen
{

// Draws one vector part in creature space (root at the origin, y down) at the creature's size
// factor, keeps track of its bounds and turns it into an SvgPart. All fills use the house style:
// a soft two-tone gradient in user space, a thick dark outline and a single highlight.
class SvgCanvas
{
public:
    using Stops = std::vector<std::pair<double, Color>>;

    SvgCanvas(std::string name, double scale) : _name(std::move(name)), _scale(scale) {}

    double Scale() const { return _scale; }
    // Outline width used by every shaded shape, in design units before scaling.
    static constexpr double OutlineWidth = 5.0;

    std::string LinearGradient(Vec2 from, Vec2 to, const Stops& stops);
    // Radial gradient whose stops also fade out (opacity per stop), for glows.
    std::string RadialGlow(Vec2 centre, double radius, const Color& color, double innerOpacity);

    // Body of the house style: two-tone gradient from the upper left, dark outline on top.
    void Shaded(const PathBuilder& path, const Color& base, double outline = OutlineWidth);
    void Filled(const PathBuilder& path, const std::string& fill, double fillOpacity = 1.0);
    void Outlined(const PathBuilder& path, const std::string& fill, const Color& stroke, double width);
    void Stroke(const PathBuilder& path, const Color& stroke, double width, double opacity = 1.0);
    // The one highlight: a soft white ellipse.
    void Highlight(Vec2 centre, double rx, double ry, double rotationDegrees = 0, double opacity = 0.55);

    // Makes sure the part covers the box too (open and closed eyes share one frame).
    void IncludeBounds(const Box& box) { _bounds.Add(box); }
    const Box& Bounds() const { return _bounds; }
    SvgPart Finish() const;

private:
    std::string PathData(const PathBuilder& path, double strokeWidth);
    std::string Num(double v) const;

    std::string _name;
    double _scale = 1.0;
    std::string _defs;
    std::string _body;
    Box _bounds;
    int _gradients = 0;
};

} // namespace ZembraClicker::CreatureGen
