#pragma once
// A small line chart written as SVG by hand: axes with round ticks (decades on a log scale),
// one polyline per series with a legend, and optional marker-only series for targets. Enough
// for the balance report's charts without a plotting package.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BalanceSim
{

class SvgChart
{
public:
    struct Series
    {
        std::string Name;
        std::string Colour;
        std::vector<std::pair<double, double>> Points;
        // Markers only (targets), no line.
        bool MarkersOnly = false;
    };
    using Format = std::function<std::string(double)>;

    SvgChart(std::string title, std::string xLabel, std::string yLabel);

    void SetLogY(bool logY) { _logY = logY; }
    void SetYFormat(Format format) { _yFormat = std::move(format); }
    void SetXFormat(Format format) { _xFormat = std::move(format); }
    // Fixes the y range instead of fitting it to the points.
    void SetYRange(double low, double high);
    void Add(Series series);

    std::string Render() const;

    static constexpr double Width = 760.0;
    static constexpr double Height = 440.0;
    static constexpr double Left = 90.0;
    static constexpr double Right = 170.0;
    static constexpr double Top = 40.0;
    static constexpr double Bottom = 60.0;

    // Where a value lands on the canvas (after the ranges are fitted to the series).
    double XOf(double x) const;
    double YOf(double y) const;
    // The tick values the axes draw.
    std::vector<double> XTicks() const;
    std::vector<double> YTicks() const;

private:
    void Fit();

    std::string _title;
    std::string _xLabel;
    std::string _yLabel;
    bool _logY = false;
    bool _fixedY = false;
    Format _yFormat;
    Format _xFormat;
    std::vector<Series> _series;
    double _xLow = 0.0, _xHigh = 1.0, _yLow = 0.0, _yHigh = 1.0;
};

} // namespace BalanceSim
