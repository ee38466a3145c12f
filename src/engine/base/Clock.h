#pragma once
// The only source of time for game code. The host drives it: each frame it sets the wall
// clock and advances frame and game time; a scenario moves it at will. No game code reads
// the system clock.
#include "engine/base/DateTimeOffset.h"

#include <functional>

namespace Engine
{

class Clock
{
public:
    DateTimeOffset UtcNow() const { return _utcNow; }
    DateTimeOffset LocalNow() const { return _utcNow.ToOffset(_localOffsetMinutes); }
    int LocalOffsetMinutes() const { return _localOffsetMinutes; }

    // Seconds the current frame advanced game time by (0 before the first frame).
    float DeltaTime() const { return _deltaTime; }
    // Game time since start, in seconds; it does not move while the app is suspended.
    double GameTime() const { return _gameTime; }
    long long FrameCount() const { return _frameCount; }

    // Host side.
    void SetUtcNow(DateTimeOffset utcNow) { _utcNow = utcNow.ToUniversalTime(); }
    void SetLocalOffsetMinutes(int minutes) { _localOffsetMinutes = minutes; }
    // Starts a frame of dt seconds: game time moves by dt, the wall clock by dt as well.
    void BeginFrame(float dt)
    {
        _deltaTime = dt;
        _gameTime += dt;
        _utcNow = wallClockSource ? wallClockSource().ToUniversalTime() : _utcNow.AddSeconds(dt);
        ++_frameCount;
    }
    // When set (a real host), each frame reads the wall clock from it instead of adding dt.
    std::function<DateTimeOffset()> wallClockSource;
    // Moves only the wall clock (the app was closed or frozen).
    void AdvanceWallClock(double seconds) { _utcNow = _utcNow.AddSeconds(seconds); }

private:
    DateTimeOffset _utcNow = DateTimeOffset::FromCivil(2025, 1, 6, 12, 0, 0);
    int _localOffsetMinutes = 0;
    float _deltaTime = 0.0f;
    double _gameTime = 0.0;
    long long _frameCount = 0;
};

} // namespace Engine
