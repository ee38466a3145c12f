/*
 * Adds up presented frames and their drawing time until Tick finds the interval over, then words
 * them as one line and starts the next interval.
 */
#include "hosts/sdl/FrameRateReport.h"

#include <fmt/format.h>

namespace ZembraHost
{

FrameRateReport::FrameRateReport(double intervalSeconds)
    : _interval(intervalSeconds > 0.0 ? intervalSeconds : 1.0)
{
}

void FrameRateReport::Presented(const Draw& draw)
{
    ++_presented;
    ++_total;
    _drawSeconds += draw.seconds;
    _last = draw;
}

std::optional<std::string> FrameRateReport::Tick(double now, bool idle)
{
    const double elapsed = now - _intervalStart;
    // The rate is divided by the real elapsed time, not the nominal interval: 60 frames in 1.25 s
    // give 48.0 fps.
    if (elapsed < _interval)
        return std::nullopt;
    std::string line =
        fmt::format("Frames at {0:.1f} s: {1} presented in {2:.2f} s ({3:.1f} fps, {4})", now, _presented,
                    elapsed, double(_presented) / elapsed, idle ? "idle" : "active");
    // The counts come from the latest frame, while the drawing time is the interval's average:
    // 0.030 s over 60 frames reads 0.500 ms. Requiring a presented frame avoids a division by
    // zero.
    if (_last && _presented > 0)
        line += fmt::format(
            "; a frame: {0} commands, {1} geometry batches, {2} texture copies, {3:.3f} ms drawing",
            _last->commands, _last->geometryBatches, _last->textureCopies,
            _drawSeconds * 1000.0 / double(_presented));
    if (_last && _presented > 0 && _last->fewestBatches >= 0)
        line += fmt::format(", {0} geometry batches at best", _last->fewestBatches);
    _intervalStart = now;
    _presented = 0;
    _drawSeconds = 0.0;
    return line;
}

} // namespace ZembraHost
