/*
 * Collects a sprite in two strings, gradient definitions in _defs and elements in _body, which
 * Text joins into a complete document. A gradient call stores its definition at once and returns
 * the reference for a later element to use as paint. Body text is kept in call order, so later
 * elements paint over earlier ones. Groups must be balanced before Text is called.
 */
#include "SvgDocument.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace ZembraClicker::UiGen
{

SvgDocument::SvgDocument(double width, double height) : _width(width), _height(height) {}

namespace
{
std::string Stops(const std::vector<GradientStop>& stops)
{
    std::string text;
    for (const auto& stop : stops)
    {
        text += fmt::format("<stop offset=\"{}\" stop-color=\"{}\"", SvgDocument::Num(stop.Offset),
                            stop.Colour.Text());
        // SVG takes a missing stop-opacity as 1, so opaque stops omit it.
        if (stop.Opacity < 1)
            text += fmt::format(" stop-opacity=\"{}\"", SvgDocument::Num(stop.Opacity));
        text += "/>";
    }
    return text;
}
} // namespace

std::string SvgDocument::LinearGradient(double x1, double y1, double x2, double y2,
                                        const std::vector<GradientStop>& stops)
{
    // Both gradient kinds share this counter, which keeps ids unique within a document and
    // repeatable between runs: g0, g1, g2.
    const auto id = fmt::format("g{}", _nextId++);
    _defs += fmt::format("<linearGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" x1=\"{}\" y1=\"{}\" "
                         "x2=\"{}\" y2=\"{}\">{}</linearGradient>\n",
                         id, Num(x1), Num(y1), Num(x2), Num(y2), Stops(stops));
    return "url(#" + id + ")";
}

std::string SvgDocument::RadialGradient(double cx, double cy, double r,
                                        const std::vector<GradientStop>& stops)
{
    const auto id = fmt::format("g{}", _nextId++);
    _defs += fmt::format("<radialGradient id=\"{}\" gradientUnits=\"userSpaceOnUse\" cx=\"{}\" cy=\"{}\" "
                         "r=\"{}\">{}</radialGradient>\n",
                         id, Num(cx), Num(cy), Num(r), Stops(stops));
    return "url(#" + id + ")";
}

void SvgDocument::Element(std::string_view text)
{
    _body.append(text);
    _body += '\n';
}

void SvgDocument::BeginGroup(std::string_view attributes)
{
    _body += "<g";
    if (!attributes.empty())
    {
        _body += ' ';
        _body.append(attributes);
    }
    _body += ">\n";
    ++_openGroups;
}

void SvgDocument::EndGroup()
{
    if (_openGroups == 0)
        throw std::logic_error("EndGroup without BeginGroup");
    --_openGroups;
    _body += "</g>\n";
}

std::string SvgDocument::Text() const
{
    if (_openGroups != 0)
        throw std::logic_error("SVG document has unclosed groups");
    // Renderers ignore data- attributes, so the border travels as metadata and does not change the
    // picture.
    const std::string border = _border > 0.0 ? fmt::format(" data-border=\"{}\"", Num(_border)) : "";
    std::string text = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
                                   "viewBox=\"0 0 {0} {1}\"{2}>\n",
                                   Num(_width), Num(_height), border);
    if (!_defs.empty())
        text += "<defs>\n" + _defs + "</defs>\n";
    text += _body;
    text += "</svg>\n";
    return text;
}

std::string SvgDocument::Num(double value)
{
    // Rounding comes before the zero test so that -0.004, which rounds to -0, is caught too.
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0; // drops the sign of -0
    auto text = fmt::format("{:.2f}", rounded);
    // The two fixed decimals guarantee a point, which stops the stripping: 100 goes from "100.00"
    // to "100." and then "100", keeping its own zeros.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace ZembraClicker::UiGen
