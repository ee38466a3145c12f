#pragma once
// A greedy player's next move, read off the state line alone: answer the window on top, open
// boxes, merge the lowest matching pair, buy from the buy button while a platform is free, sell
// the lowest creature when the board is stuck and something better is affordable, take the
// free gold, the flying bonus and (for an active player) the speed boost and time warps, and
// travel to the newest world once it opens. When none of that is possible it waits and says why.
#include "Move.h"
#include "PlayerModel.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace BalanceSim
{

class MoveChooser
{
public:
    // What the player remembers between moves.
    struct Memory
    {
        int TopItemLevel = 30;
        // The highest item level seen in each world, by its name on the state line.
        std::map<std::string, int> BestLevelOf;
        // Presses tried on the window on top; starts again when another window is on top.
        std::string WindowOnTop;
        int WindowAttempts = 0;
        // Game seconds of the last speed-boost and world-switch tries, so a refused one is not
        // retried every frame.
        double LastBoostTry = -1e9;
        double LastSwitchTry = -1e9;
        double LastFreeGoldTry = -1e9;
        double LastBonusTry = -1e9;
        bool WantsTimeWarp = false;
    };

    static constexpr int TimeWarpGems = 45;
    static constexpr int TimeWarpFromItemLevel = 10;

    static Move Choose(const nlohmann::json& state, const PlayerModel& model, Memory& memory, double now);

    // The affordable creature to buy, from the buy button or the shop's money rows, of at least
    // lowestLevel: the highest level whose worth per coin (level L is worth 2^(L-1) level-1
    // creatures) is at least half the best offer's; 0 when nothing is affordable.
    static int BestPurchase(const nlohmann::json& state, int lowestLevel);

    // The world a player in this world travels to: the newest open one with levels still to
    // reach (empty when that is this one).
    static std::string NextWorld(const std::string& world, const Memory& memory);

private:
    static Move AnswerWindow(const nlohmann::json& state, const PlayerModel& model, Memory& memory);
};

} // namespace BalanceSim
