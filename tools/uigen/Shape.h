#pragma once
// The geometry of one SVG element (rect, circle, ellipse or path) with its bounding box; the painter
// decides how it is filled and outlined.
#include <string>
#include <utility>
#include <vector>

namespace ZembraClicker::UiGen
{

struct Box
{
    double X = 0;
    double Y = 0;
    double W = 0;
    double H = 0;

    double Cx() const { return X + W / 2; }
    double Cy() const { return Y + H / 2; }
    double Right() const { return X + W; }
    double Bottom() const { return Y + H; }
    Box Inset(double by) const { return Box{X + by, Y + by, W - 2 * by, H - 2 * by}; }
};

class Shape
{
public:
    static Shape Rect(double x, double y, double w, double h, double radius);
    static Shape Rect(const Box& box, double radius) { return Rect(box.X, box.Y, box.W, box.H, radius); }
    static Shape Circle(double cx, double cy, double r);
    static Shape Ellipse(double cx, double cy, double rx, double ry);
    static Shape Path(const std::string& data, const Box& bounds);
    // A closed polygon; its bounds are computed.
    static Shape Polygon(const std::vector<std::pair<double, double>>& points);

    // The element's tag and geometry attributes, e.g. `rect x="1" y="2" width="3" height="4"`.
    const std::string& Geometry() const { return _geometry; }
    const Box& Bounds() const { return _bounds; }

private:
    Shape(std::string geometry, const Box& bounds) : _geometry(std::move(geometry)), _bounds(bounds) {}

    std::string _geometry;
    Box _bounds;
};

} // namespace ZembraClicker::UiGen
