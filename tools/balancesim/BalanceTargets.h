#pragma once
// The pace the game is tuned to, checked against one model's report: the first merge, item
// levels 5 and 10 (time with the game open), the days until Monsters and BabyDragons open,
// how long the buy button may ask for more than two minutes of income, and dead ends.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BalanceSim
{

class BalanceTargets
{
public:
    struct Result
    {
        std::string What;
        std::string Target;
        std::string Actual;
        bool Met = false;
    };

    static constexpr double FirstMergeSeconds = 60.0;
    static constexpr double ItemLevel5Seconds = 300.0;
    static constexpr double ItemLevel10Seconds = 1800.0;
    static constexpr double MonstersDays = 3.0;
    static constexpr double BabyDragonsDays = 7.0;

    static std::vector<Result> Check(const nlohmann::json& report);
    // Play seconds in Dragons until the item level, or a negative value when it never came.
    static double PlayedUntilItemLevel(const nlohmann::json& report, const std::string& world, int level);
};

} // namespace BalanceSim
