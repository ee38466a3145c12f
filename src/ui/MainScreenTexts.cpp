/*
 * Turns plain numbers into the labels and bar fills of the main screen. The functions keep no
 * state, and fills are clamped to the range 0 to 1.
 */
#include "ui/MainScreenTexts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker
{

std::string MainScreenTexts::Income(const BigInt& incomePerSecond)
{
    return Income(incomePerSecond.ToString());
}

std::string MainScreenTexts::Income(const std::string& incomePerSecond)
{
    return incomePerSecond + "/sec";
}

std::string MainScreenTexts::Multiplier(float value)
{
    return fmt::format("x{:.2f}", value);
}

std::string MainScreenTexts::MinutesSeconds(int seconds)
{
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string MainScreenTexts::Percentage(float progress)
{
    if (progress >= 1.0f)
        return "100%";
    // Rounds to the nearest whole: 0.456 gives "46%", 0.996 already gives "100%" and 0.004 gives
    // "%".
    const long rounded = std::lround(static_cast<double>(progress) * 100.0);
    // The "##" pattern writes no digit at all for a zero.
    return (rounded <= 0 ? std::string() : std::to_string(rounded)) + "%";
}

MainScreenTexts::NextItemProgress MainScreenTexts::NextItem(int maxLevelReached, int worldTopLevel,
                                                            float progress)
{
    NextItemProgress result;
    // Below the top, level 4 of 10 shows 4 and 5 with the real progress.
    if (maxLevelReached < worldTopLevel)
    {
        result.leftLevel = maxLevelReached;
        result.rightLevel = maxLevelReached + 1;
        result.percentage = Percentage(progress);
        result.slider = std::clamp(progress, 0.0f, 1.0f);
        return result;
    }
    // At the top there is no next level, so 10 of 10 shows 9 and 10 with a full bar.
    result.leftLevel = maxLevelReached - 1;
    result.rightLevel = maxLevelReached;
    result.percentage = "100%";
    result.slider = 1.0f;
    return result;
}

float MainScreenTexts::SpeedBoostBarFill(int secondsLeft)
{
    // Drains as time runs out: 450 seconds left is half a bar.
    return std::clamp(static_cast<float>(secondsLeft) / SpeedBoostMaxSeconds, 0.0f, 1.0f);
}

float MainScreenTexts::ShopFreeItemBarFill(int secondsUntilFree)
{
    // Fills while waiting: 75 seconds left gives 0.75, and zero or less a full bar.
    return std::clamp(1.0f - static_cast<float>(std::max(secondsUntilFree, 0)) / ShopFreeItemWaitSeconds,
                      0.0f, 1.0f);
}

std::string MainScreenTexts::TourneyPlace(int place)
{
    return place == 0 ? std::string("9999") : std::to_string(place);
}

} // namespace ZembraClicker
