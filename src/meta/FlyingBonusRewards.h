#pragma once
// What the flying bonus's window offers and pays: four bonus loot boxes, a minute of income boost
// (each for a video or 3 gems) or seven and a half minutes of income for free. The offer is drawn
// when the window opens; while the tutorial has not finished with the bonus it is always the boost.
#include "foundation/BigInt.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class GridController;
class PlayerInfoController;

enum class FlyingBonusUfoWindowRewardType
{
    Unknown = 0,
    LootBoxes = 1,
    IncomeBoost = 2,
    FreeGold = 3
};

class FlyingBonusRewards
{
public:
    static constexpr int HardCurrencyPrice = 3;
    static constexpr float TimeWarpRewardHours = 0.125f;
    static constexpr int LootBoxesCount = 4;
    static constexpr float IncomeBoostSeconds = 60.0f;
    static constexpr const char* HardCurrencySource = "flying_bonus_ufo_reward";
    static constexpr unsigned DefaultRandomSeed = 20250108u;

    // The board may be null (no loot boxes then).
    FlyingBonusRewards(PlayerInfoController& player, GridController* board,
                       unsigned randomSeed = DefaultRandomSeed);

    // The offer of a window opening now.
    FlyingBonusUfoWindowRewardType Choose(bool tutorialFinishedWithBonus);
    // The next Choose gives this one (developer tools, to reach each offer).
    void ForceNext(FlyingBonusUfoWindowRewardType type) { _forced = type; }

    BigInt FreeGoldAmount() const;
    // Pays the reward; false (with an error, nothing paid) for an unknown type.
    bool Pay(FlyingBonusUfoWindowRewardType type);
    // Takes 3 gems and pays; false (nothing taken) when the player has fewer.
    bool PayForHardCurrency(FlyingBonusUfoWindowRewardType type);

    static std::string_view TypeName(FlyingBonusUfoWindowRewardType type);
    static std::optional<FlyingBonusUfoWindowRewardType> ParseTypeName(std::string_view name);
    // "flying_bonus_ufo_reward_" and the type's name.
    static std::string AdRewardName(FlyingBonusUfoWindowRewardType type);

private:
    PlayerInfoController& _player;
    GridController* _board;
    std::mt19937 _random;
    std::optional<FlyingBonusUfoWindowRewardType> _forced;
};

} // namespace ZembraClicker
