#pragma once
// Everything a balance run learns about one player model, gathered from the state lines the
// game prints and the waits the player makes: when each item and player level is first
// reached in each world, money and income over time, when worlds open and are entered, gems
// earned and spent, how much of the play time is spent waiting, dead ends, and how long the
// buy button asks for more than two minutes of income.
#include "Move.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BalanceSim
{

class BalanceRecorder
{
public:
    struct Milestone
    {
        int Level = 0;
        double Elapsed = 0.0; // game seconds since the run began (calendar time)
        double Played = 0.0;  // seconds the game was open, since the run began
        double InWorld = 0.0; // seconds the game was open in this world until then
    };
    struct Sample
    {
        double Elapsed = 0.0;
        double Income = 0.0;
        double Money = 0.0;
    };
    struct World
    {
        double OpenedAt = -1.0; // calendar seconds; -1 while closed
        double EnteredAt = -1.0;
        double Played = 0.0;
        std::vector<Milestone> ItemLevels;
        std::vector<Milestone> PlayerLevels;
        std::vector<Sample> Samples;
        long long GemsEarned = 0;
        long long GemsSpent = 0;
        int Merges = 0;
        int Buys = 0;
    };
    struct Day
    {
        double Played = 0.0;
        double Waiting = 0.0;
        double Unaffordable = 0.0;
    };
    struct DeadEnd
    {
        double Elapsed = 0.0;
        double Seconds = 0.0;
        std::string What;
    };

    // sessionSeconds: the model's longest session, the yardstick of dead ends and price stretches.
    // topItemLevel: once the last world has it, the game is finished and waiting is no dead end.
    BalanceRecorder(double sessionSeconds, int topItemLevel, double sampleEverySeconds = 300.0);

    void BeginSession(double elapsed);
    void EndSession();
    // A state line read at that instant (calendar seconds since the run began).
    void Observe(double elapsed, const nlohmann::json& state);
    // The player spent that long with the game open: acting, or waiting for a reason.
    void Played(MoveKind kind, WaitReason reason, double seconds);

    const std::map<std::string, World>& Worlds() const { return _worlds; }
    const std::vector<Day>& Days() const { return _days; }
    const std::vector<DeadEnd>& DeadEnds() const { return _deadEnds; }
    double PlayedSeconds() const { return _played; }
    // Calendar seconds when the last world reached the top item level; negative before.
    double FinishedAt() const { return _finishedAt; }
    // The longest stretch of play with the buy button above two minutes of income.
    double LongestOverpricedStretch() const { return _longestOverpriced; }
    int OverpricedStretchesLongerThanASession() const { return _overpricedTooLong; }
    static constexpr double AffordableIncomeSeconds = 120.0;

    nlohmann::json ToJson() const;

private:
    World& WorldNamed(const std::string& name);
    Day& Today();
    void CloseWaitStreak();
    void CloseOverpricedStretch();

    double _sessionSeconds;
    int _topItemLevel;
    double _finishedAt = -1.0;
    double _sampleEvery;
    double _now = 0.0;
    double _played = 0.0;
    std::string _world;
    std::map<std::string, World> _worlds;
    std::vector<Day> _days;
    std::vector<DeadEnd> _deadEnds;
    int _lastGems = -1;
    int _lastItemLevel = 0;
    int _lastPlayerLevel = 0;
    double _lastSample = -1e18;
    // Open stretches: waiting with nothing to do, and the buy button overpriced.
    double _waitStreak = 0.0;
    double _waitStreakStart = 0.0;
    WaitReason _waitStreakReason = WaitReason::None;
    bool _overpriced = false;
    double _overpricedStreak = 0.0;
    double _longestOverpriced = 0.0;
    double _overpricedSince = 0.0;
    double _longestOverpricedAt = -1.0;
    std::string _longestOverpricedWhere;
    int _overpricedTooLong = 0;
    // Merges and buys of the session so far: a session without either is a dead end.
    int _sessionActions = 0;
    double _sessionStart = 0.0;
    bool _inSession = false;
};

} // namespace BalanceSim
