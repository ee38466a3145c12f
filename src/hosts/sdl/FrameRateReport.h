#pragma once
// Counts the frames the desktop host presents and what drawing them cost, and words it as one log
// line a second when asked (ZEMBRA_FRAME_STATS=1), so a benchmark watching the host can tell the
// display's rate from the idle rate and see a frame's draw submissions. The host passes the times
// in; nothing here reads a clock. Plain arithmetic: no SDL here.
#include <optional>
#include <string>

namespace ZembraHost
{

class FrameRateReport
{
public:
    struct Draw
    {
        int commands = 0;
        int geometryBatches = 0;
        int textureCopies = 0;
        double seconds = 0.0;   // the draw and the renderer's work for it, before presenting
        int fewestBatches = -1; // the geometry batches its textures allow at best; -1 uncounted
    };

    explicit FrameRateReport(double intervalSeconds = 1.0);

    // A frame reached the screen.
    void Presented(const Draw& draw);
    // The line for the interval that ended by now (seconds since launch), or nothing before then;
    // idle says whether the host runs at its idle rate.
    std::optional<std::string> Tick(double now, bool idle);
    long long TotalPresented() const { return _total; }

private:
    double _interval;
    double _intervalStart = 0.0;
    int _presented = 0;
    double _drawSeconds = 0.0;
    long long _total = 0;
    std::optional<Draw> _last;
};

} // namespace ZembraHost
