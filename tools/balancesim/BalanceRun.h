#pragma once
// One player model over a number of days: a fresh data folder, the game started at the first
// session of the first day, and every later session reached with the clock operation and a
// restart, as a phone would reopen the app. The result is the recorder's report plus how fast
// the run went (game seconds per wall second).
#include "PlayerModel.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

namespace BalanceSim
{

class BalanceRun
{
public:
    struct Options
    {
        PlayerModel Model;
        double Days = 30.0;
        std::filesystem::path DataDir;
        std::filesystem::path ContentDir;
        // Midnight of the first day, UTC.
        std::string FirstMidnight = "2025-01-06T00:00:00Z";
        // Every move with its game time, when set.
        std::ostream* Trace = nullptr;
    };

    explicit BalanceRun(Options options);
    nlohmann::json Play();

private:
    int TopItemLevel() const;

    Options _options;
};

} // namespace BalanceSim
