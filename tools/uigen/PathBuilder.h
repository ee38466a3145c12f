/*
 * Collects path commands through chained calls, then hands over the finished text for a shape or a
 * stroke.
 */
#pragma once
// Writes SVG path data with the document's number format.
#include <string>

namespace ZembraClicker::UiGen
{

class PathBuilder
{
public:
    PathBuilder& M(double x, double y);
    PathBuilder& L(double x, double y);
    PathBuilder& Q(double cx, double cy, double x, double y);
    PathBuilder& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
    PathBuilder& A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    PathBuilder& Z();
    // Refers to the builder's own buffer, so copy it if it must outlive the builder or later
    // calls.
    const std::string& Text() const { return _data; }

private:
    PathBuilder& Op(char op, std::initializer_list<double> values);
    std::string _data;
};

} // namespace ZembraClicker::UiGen
