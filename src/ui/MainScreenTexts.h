#pragma once
// The main screen's number formats, kept apart from the widgets so each rule can be checked on
// its own: income per second, the multiplier labels, the next-level progress, the boost timer.
#include "foundation/BigInt.h"

#include <string>

namespace ZembraClicker
{

class MainScreenTexts
{
public:
    // Seconds of the longest speed boost: a full boost bar.
    static constexpr float SpeedBoostMaxSeconds = 900.0f;
    // Seconds between two free shop items for an ad: a full shop bar.
    static constexpr float ShopFreeItemWaitSeconds = 300.0f;
    // Speed multipliers up to this are not worth a label.
    static constexpr float SpeedLabelThreshold = 1.01f;

    static std::string Income(const BigInt& incomePerSecond);
    // The same with the amount already written in the player's notation.
    static std::string Income(const std::string& incomePerSecond);
    // "x" and two decimals: x1.30.
    static std::string Multiplier(float value);
    // Minutes and seconds, two digits each: 07:30. Negative counts as zero.
    static std::string MinutesSeconds(int seconds);
    // Rounded whole percent with no digits for zero ("%" alone), "100%" from 1 up.
    static std::string Percentage(float progress);

    struct NextItemProgress
    {
        int leftLevel = 0;
        int rightLevel = 0;
        std::string percentage;
        float slider = 0.0f;
    };
    // From the highest level reached, the world's top level and the progress toward the next.
    static NextItemProgress NextItem(int maxLevelReached, int worldTopLevel, float progress);

    static float SpeedBoostBarFill(int secondsLeft);
    static float ShopFreeItemBarFill(int secondsUntilFree);
    // The tournament place, "9999" for none yet.
    static std::string TourneyPlace(int place);
};

} // namespace ZembraClicker
