/*
 * Appends path commands to one string, with each call returning the builder for chaining. A path
 * has to start with M, as SVG requires.
 */
#include "PathBuilder.h"

#include "SvgDocument.h"

namespace ZembraClicker::UiGen
{

PathBuilder& PathBuilder::Op(char op, std::initializer_list<double> values)
{
    // The space goes between commands, not before the first: M(10, 20).L(30, 40) gives "M10 20 L30
    // 40".
    if (!_data.empty())
        _data += ' ';
    _data += op;
    bool first = true;
    for (double value : values)
    {
        if (!first)
            _data += ' ';
        _data += SvgDocument::Num(value);
        first = false;
    }
    return *this;
}

PathBuilder& PathBuilder::M(double x, double y)
{
    return Op('M', {x, y});
}
PathBuilder& PathBuilder::L(double x, double y)
{
    return Op('L', {x, y});
}
PathBuilder& PathBuilder::Q(double cx, double cy, double x, double y)
{
    return Op('Q', {cx, cy, x, y});
}
PathBuilder& PathBuilder::C(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    return Op('C', {c1x, c1y, c2x, c2y, x, y});
}
PathBuilder& PathBuilder::A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y)
{
    // SVG arc flags are written as 1 or 0, so the booleans become numbers here.
    return Op('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathBuilder& PathBuilder::Z()
{
    _data += " Z";
    return *this;
}

} // namespace ZembraClicker::UiGen
