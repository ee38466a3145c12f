/*
 * Draws line and marker charts as SVG text. Series are collected through Add, and each Add calls
 * Fit, which works out axis ranges from all the points so far. Render then maps data to pixels
 * through XOf and YOf and returns the whole document. Fit uses the logarithmic setting as it
 * stands at that moment, so choose the scale before adding series.
 */
#include "SvgChart.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace BalanceSim
{

namespace
{
// Works character by character, so the ampersand of an entity just written is not escaped again.
// Quotes pass through unchanged, so the result suits element text, not attribute values.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A round step (1, 2 or 5 times a power of ten) that cuts the span into about six parts.
double NiceStep(double span)
{
    // A single point or equal values give a span of 0, whose logarithm is not finite.
    if (span <= 0.0)
        return 1.0;
    const double raw = span / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // A span of 28 gives raw 4.67 and power 1, so the step is 5. A span of 50 gives raw 8.33,
    // which is above 5, and falls through to 10.
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

std::string Plain(double value)
{
    return fmt::format("{:g}", value);
}
} // namespace

SvgChart::SvgChart(std::string title, std::string xLabel, std::string yLabel)
    : _title(std::move(title)), _xLabel(std::move(xLabel)), _yLabel(std::move(yLabel)), _yFormat(Plain),
      _xFormat(Plain)
{
}

void SvgChart::SetYRange(double low, double high)
{
    // From now on Fit leaves the y axis alone and adapts only x. High must differ from low,
    // because YOf divides by their distance.
    _fixedY = true;
    _yLow = low;
    _yHigh = high;
    Fit();
}

void SvgChart::Add(Series series)
{
    _series.push_back(std::move(series));
    Fit();
}

void SvgChart::Fit()
{
    // Starting from reversed infinities lets the first usable point set both ends.
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
    double yLow = xLow, yHigh = -xLow;
    for (const Series& series : _series)
        for (const auto& [x, y] : series.Points)
        {
            // A point that a logarithmic axis cannot show must not stretch the x range either.
            if (_logY && y <= 0.0)
                continue;
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
            yLow = std::min(yLow, y);
            yHigh = std::max(yHigh, y);
        }
    // Still infinite means there was no usable point, so an empty chart gets a small default
    // range.
    if (!std::isfinite(xLow))
        xLow = 0.0, xHigh = 1.0, yLow = _logY ? 1.0 : 0.0, yHigh = _logY ? 10.0 : 1.0;
    // Both ends move outwards to whole steps: 2 to 30 has step 5 and becomes 0 to 30. The high end
    // is at least one step above the low one, so XOf never divides by zero even for a single x.
    const double xStep = NiceStep(xHigh - xLow);
    _xLow = std::floor(xLow / xStep) * xStep;
    _xHigh = std::max(_xLow + xStep, std::ceil(xHigh / xStep) * xStep);
    if (_fixedY)
        return;
    if (_logY)
    {
        // Rounds out to whole decades: 30 to 4000 becomes 10 to 10000. If all values are 100, the
        // range is 100 to 1000.
        _yLow = std::pow(10.0, std::floor(std::log10(yLow)));
        _yHigh = std::max(_yLow * 10.0, std::pow(10.0, std::ceil(std::log10(yHigh))));
    }
    else
    {
        // Zero is taken into the span, so the axis starts at 0 unless a value is negative: 2 to 9
        // has step 2 and runs from 0 to 10.
        const double yStep = NiceStep(yHigh - std::min(0.0, yLow));
        _yLow = std::min(0.0, std::floor(yLow / yStep) * yStep);
        _yHigh = std::max(_yLow + yStep, std::ceil(yHigh / yStep) * yStep);
    }
}

double SvgChart::XOf(double x) const
{
    return Left + (x - _xLow) / (_xHigh - _xLow) * (Width - Left - Right);
}

double SvgChart::YOf(double y) const
{
    // The share is 0 at the bottom and 1 at the top, and is subtracted because SVG's y grows
    // downwards. On a logarithmic axis 100 lies halfway between 10 and 1000, and values below the
    // range are held at the bottom edge.
    double share = 0.0;
    if (_logY)
        share =
            (std::log10(std::max(y, _yLow)) - std::log10(_yLow)) / (std::log10(_yHigh) - std::log10(_yLow));
    else
        share = (y - _yLow) / (_yHigh - _yLow);
    return Height - Bottom - share * (Height - Top - Bottom);
}

std::vector<double> SvgChart::XTicks() const
{
    std::vector<double> ticks;
    const double step = NiceStep(_xHigh - _xLow);
    // Repeated adding gathers rounding errors, and the small tolerance keeps the last tick from
    // being lost to them.
    for (double x = _xLow; x <= _xHigh + step * 1e-9; x += step)
        ticks.push_back(x);
    return ticks;
}

std::vector<double> SvgChart::YTicks() const
{
    std::vector<double> ticks;
    if (_logY)
    {
        // Every decade; every other one when there are many.
        const int decades = static_cast<int>(std::lround(std::log10(_yHigh / _yLow)));
        // With 9 decades the ticks fall on 0, 2, 4, 6 and 8, so the top edge has no label then.
        const int every = decades > 8 ? 2 : 1;
        for (int i = 0; i <= decades; i += every)
            ticks.push_back(_yLow * std::pow(10.0, i));
        return ticks;
    }
    const double step = NiceStep(_yHigh - _yLow);
    for (double y = _yLow; y <= _yHigh + step * 1e-9; y += step)
        ticks.push_back(y);
    return ticks;
}

// SVG paints in document order, so the grid comes first, then the frame, and the series last, on
// top of both.
std::string SvgChart::Render() const
{
    std::string svg = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
                                  "viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\" font-size=\"12\">\n",
                                  Width, Height);
    svg += fmt::format("<rect width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n", Width, Height);
    svg += fmt::format("<text x=\"{}\" y=\"24\" font-size=\"16\" text-anchor=\"middle\">{}</text>\n",
                       (Left + Width - Right) / 2.0, Escaped(_title));
    const double plotBottom = Height - Bottom;
    const double plotRight = Width - Right;
    for (double x : XTicks())
    {
        const double px = XOf(x);
        svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#e4e4e4\"/>\n",
                           px, Top, plotBottom);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", px,
                           plotBottom + 18, Escaped(_xFormat(x)));
    }
    for (double y : YTicks())
    {
        const double py = YOf(y);
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#e4e4e4\"/>\n",
                           Left, py, plotRight);
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n", Left - 6, py + 4,
                           Escaped(_yFormat(y)));
    }
    svg +=
        fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#404040\"/>\n",
                    Left, Top, plotRight - Left, plotBottom - Top);
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
                       (Left + plotRight) / 2.0, Height - 16, Escaped(_xLabel));
    svg +=
        fmt::format("<text transform=\"translate(18 {:.1f}) rotate(-90)\" text-anchor=\"middle\">{}</text>\n",
                    (Top + plotBottom) / 2.0, Escaped(_yLabel));

    // The legend stands in the right margin, one entry per series in the order they were added, 20
    // pixels apart.
    double legendY = Top + 10.0;
    for (const Series& series : _series)
    {
        if (series.MarkersOnly)
        {
            for (const auto& [x, y] : series.Points)
                svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"5\" fill=\"none\" stroke=\"{}\" "
                                   "stroke-width=\"2\"/>\n",
                                   XOf(x), YOf(y), series.Colour);
            svg += fmt::format("<circle cx=\"{}\" cy=\"{:.1f}\" r=\"5\" fill=\"none\" stroke=\"{}\" "
                               "stroke-width=\"2\"/>\n",
                               plotRight + 22, legendY - 4, series.Colour);
        }
        else
        {
            std::string points;
            // Dropping a point here makes the line run straight between its neighbours.
            for (const auto& [x, y] : series.Points)
                if (!_logY || y > 0.0)
                    points += fmt::format("{:.1f},{:.1f} ", XOf(x), YOf(y));
            svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n",
                               points, series.Colour);
            svg += fmt::format("<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"{}\" "
                               "stroke-width=\"2\"/>\n",
                               plotRight + 12, legendY - 4, plotRight + 32, legendY - 4, series.Colour);
        }
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\">{}</text>\n", plotRight + 38, legendY,
                           Escaped(series.Name));
        legendY += 20.0;
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace BalanceSim
