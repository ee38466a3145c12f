#pragma once
// A sound player that keeps every sound and every boost switch it was given, in order.
#include "economy/ISoundPlayer.h"

#include <algorithm>
#include <vector>

namespace ZembraClicker::Testing
{

class RecordingSounds final : public ISoundPlayer
{
public:
    std::vector<SoundId> Played;
    std::vector<bool> SpeedBoostSwitches;
    std::vector<bool> IncomeBoostSwitches;
    void PlaySound(SoundId sound) override { Played.push_back(sound); }
    void SpeedBoostStatusChanged(bool active) override { SpeedBoostSwitches.push_back(active); }
    void IncomeBoostStatusChanged(bool active) override { IncomeBoostSwitches.push_back(active); }
    long Count(SoundId sound) const { return std::count(Played.begin(), Played.end(), sound); }
};

} // namespace ZembraClicker::Testing
