#pragma once
// Gems for videos on a rising ladder: 1, 2, 3 up to 7 for consecutive videos. After the seventh the
// ladder rests until ten minutes after the last video; a pause of ten minutes between videos also
// starts it again at 1. It lives only in memory: a new start begins at 1.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

#include <string>

namespace ZembraClicker
{

class PlayerInfoController;

class HardCurrencyAdLadder
{
public:
    static constexpr int MinutesUntilRewardReset = 10;
    static constexpr int MaximumReward = 7;
    static constexpr const char* SourceTag = "hard_for_ads";

    explicit HardCurrencyAdLadder(const Engine::Clock& clock) : _clock(clock) {}

    // Back to 1 when ten minutes or more passed since the last video.
    void ResetIfTimedOut();
    // A finished video: pays the current step, climbs one step.
    void RewardWatched(PlayerInfoController& player);

    // 1..8; 8 means all seven steps were paid.
    int CurrentReward() const { return _currentReward; }
    // The step the window shows: "+1" to "+7".
    std::string RewardText() const;
    // The ladder's bar: 0 at the first step, full once finished.
    float ProgressFill() const;
    // Finished and still waiting for its ten minutes.
    bool IsResting() const { return _currentReward > MaximumReward; }
    // Seconds until a rest ends (0 or less once over).
    double SecondsUntilReset() const;

private:
    const Engine::Clock& _clock;
    int _currentReward = 1;
    Engine::DateTimeOffset _lastUseTime = Engine::DateTimeOffset::MinValue();
};

} // namespace ZembraClicker
