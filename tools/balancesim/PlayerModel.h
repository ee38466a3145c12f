#pragma once
// How one kind of player plays: when the sessions of a day start and how long they last, and
// what the player does with the game open (watches the videos it is offered, spends gems on
// time warps, keeps playing while nothing is left to do or closes the game).
#include <optional>
#include <string>
#include <vector>

namespace BalanceSim
{

struct PlayerModel
{
    struct Session
    {
        double StartHour = 0.0; // of the day, UTC
        double Minutes = 0.0;   // at most this long
    };

    std::string Name;
    std::vector<Session> Sessions;
    bool WatchesAds = false;
    bool TakesSpeedBoosts = false;
    bool BuysTimeWarps = false;
    // Closes the game as soon as nothing is left to merge or buy.
    bool LeavesWhenIdle = false;

    static PlayerModel Active();
    static PlayerModel Casual();
    static PlayerModel IdleOnly();
    static std::optional<PlayerModel> Named(const std::string& name);
    static std::vector<std::string> Names();

    // The longest session of a day: waiting longer than this with nothing to do is a dead end.
    double LongestSessionSeconds() const;
};

} // namespace BalanceSim
