#pragma once
// Plays a world's shipped configuration the way an engaged player would, in one long active
// session: buys the best-value item the shop sells, merges every pair, collects the free items and
// the level-up rewards. It prints when each milestone falls, which is how the curves are tuned.
// Deliberately simple: no boosts, ads, rooms or offline time, so real players move faster.
#include "config/ConfigsManager.h"

#include <string>
#include <vector>

namespace ZembraClicker::BalanceGen
{

struct Milestone
{
    double Seconds = 0.0;
    std::string What;
};

class SessionSimulator
{
public:
    explicit SessionSimulator(const ConfigsManager& configs);

    // Runs until the top item level or the time limit; returns the milestones in order.
    std::vector<Milestone> Run(double maxSeconds);

private:
    double Income() const;
    bool TryMerge();
    bool TryBuy();
    void Spawn();
    void AddExperience(int experience);
    void Note(std::string what);
    unsigned NextRandom();

    const ConfigsManager& _configs;
    std::vector<int> _board;
    std::vector<double> _prices;
    double _money = 10000.0;
    int _hardCurrency = 50;
    int _maxLevel = 1;
    int _playerLevel = 1;
    int _experience = 0;
    double _time = 0.0;
    int _merges = 0;
    unsigned _random = 12345u;
    std::vector<Milestone> _milestones;
};

} // namespace ZembraClicker::BalanceGen
