/*
 * Plays a simplified game against the config tables and notes when milestones are reached. Run
 * moves the clock in half-second steps: income first, then a free item when one is due, then at
 * most one player action, which is a merge, else a purchase, else clearing a platform. Board,
 * money, prices and clock are members shared by these steps, and a second Run would go on from
 * where the first stopped.
 */
#include "SessionSimulator.h"

#include "config/IntListText.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::BalanceGen
{

namespace
{
constexpr int Platforms = 12;
constexpr double FullIncomeMultiplier = 1.3; // no upgrades, no boost
constexpr double FullSpeedMultiplier = 1.5;
constexpr double SecondsBetweenActions = 1.5; // a player drags about this fast
constexpr double TutorialSeconds = 60.0;      // free items start once the tutorial is through

// Goes through decimal text, so digits beyond a double's precision are lost, and stod throws when
// the value is too large for a double.
double ToDouble(const BigInt& value)
{
    return std::stod(value.ToDecimalString());
}
} // namespace

SessionSimulator::SessionSimulator(const ConfigsManager& configs) : _configs(configs), _board(Platforms, 0)
{
    // A working copy that purchases make dearer. Level n is at index n - 1, so the config has to
    // list the items in level order from 1.
    for (const auto& item : configs.GetGameItemsDto().GameItems)
        _prices.push_back(ToDouble(item.Price));
}

unsigned SessionSimulator::NextRandom()
{
    _random = _random * 1103515245u + 12345u;
    return (_random >> 8) & 0xFFFFu;
}

void SessionSimulator::Note(std::string what)
{
    _milestones.push_back({_time, std::move(what)});
}

// Sums earnings times speed over the board, where 0 is an empty platform. An item with earnings 10
// and speed 0.5 adds 5, and the multipliers 1.3 and 1.5 make that 9.75 a second.
double SessionSimulator::Income() const
{
    double income = 0.0;
    for (int level : _board)
    {
        if (level == 0)
            continue;
        const GameItemDto* item = _configs.GetGameItemConfigByLevel(level);
        income += ToDouble(item->Earnings) * item->Speed;
    }
    return income * FullIncomeMultiplier * FullSpeedMultiplier;
}

void SessionSimulator::AddExperience(int experience)
{
    _experience = std::min(_experience + experience, _configs.GetMaxPlayerExperience());
    // One merge can bring several levels. If the next two need 10 and 20, then 35 experience
    // passes both and leaves 5.
    while (_playerLevel < _configs.GetPlayerMaxLevel() &&
           _experience >= _configs.GetPlayerExpRequiredForLevelUp(_playerLevel))
    {
        _experience -= _configs.GetPlayerExpRequiredForLevelUp(_playerLevel);
        ++_playerLevel;
        const UserLevelsInfoEntryDto* entry = _configs.GetPlayerLevelsInfoForLevel(_playerLevel);
        _money += ToDouble(entry->MoneyReward);
        _hardCurrency += entry->HardCurrencyReward;
        Note(fmt::format("player level {0} (item level {1})", _playerLevel, _maxLevel));
    }
}

// Merges one pair at most, the lowest. The loop stops below the top level, which has no level
// above it to become.
bool SessionSimulator::TryMerge()
{
    const int top = static_cast<int>(_prices.size());
    for (int level = 1; level < top; ++level)
    {
        auto first = std::find(_board.begin(), _board.end(), level);
        if (first == _board.end())
            continue;
        auto second = std::find(first + 1, _board.end(), level);
        if (second == _board.end())
            continue;
        *first = level + 1;
        *second = 0;
        if (++_merges == 1)
            Note("first merge");
        if (level + 1 > _maxLevel)
        {
            _maxLevel = level + 1;
            Note(fmt::format("item level {0} (income {1:.3g}/s)", _maxLevel, Income()));
        }
        AddExperience(_configs.GetGameItemConfigByLevel(level + 1)->ExperienceForMerging);
        return true;
    }
    return false;
}

bool SessionSimulator::TryBuy()
{
    auto freeSlot = std::find(_board.begin(), _board.end(), 0);
    if (freeSlot == _board.end())
        return false;
    // The shop sells for money the levels below max(highest, 5) - 3.
    const int shopTop = std::max(_maxLevel, 5) - 4;
    int best = 0;
    double bestValue = 0.0;
    for (int level = 1; level <= shopTop; ++level)
    {
        const double price = _prices[static_cast<std::size_t>(level - 1)];
        // Worth in level 1 items for each coin: level 1 at 100 gives 0.01, level 2 at 150 gives
        // 0.013 and wins. On a tie the lower level stays.
        const double value = std::pow(2.0, level - 1) / price;
        if (price <= _money && value > bestValue)
        {
            best = level;
            bestValue = value;
        }
    }
    if (best == 0)
        return false;
    // A reference, so the raised price stays for the next purchase; the money is taken before the
    // raise. Level 1 goes from 100 to 107.
    double& price = _prices[static_cast<std::size_t>(best - 1)];
    _money -= price;
    price *= best == 1 ? 1.07 : _configs.GetGameItemPricesMultiplierOnPurchase();
    *freeSlot = best;
    return true;
}

void SessionSimulator::Spawn()
{
    const auto* entry = _configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(_maxLevel);
    const std::vector<int> levels = IntListText::Parse(entry->LevelsToGenerate).value_or(std::vector<int>{});
    const std::vector<int> weights = IntListText::Parse(entry->Weights).value_or(std::vector<int>{});
    int sum = 0;
    for (int weight : weights)
        sum += weight;
    // A weighted draw: with weights 70 and 30, picks 0 to 69 take the first level and 70 to 99 the
    // second. The max avoids a division by zero when there are no weights.
    int pick = static_cast<int>(NextRandom() % static_cast<unsigned>(std::max(sum, 1)));
    std::size_t index = 0;
    for (int running = 0; index < weights.size(); ++index)
        if ((running += weights[index]) > pick)
            break;
    // On a full board the drawn item is lost.
    auto freeSlot = std::find(_board.begin(), _board.end(), 0);
    if (freeSlot != _board.end())
        *freeSlot = levels[std::min(index, levels.size() - 1)];
}

std::vector<Milestone> SessionSimulator::Run(double maxSeconds)
{
    double nextAction = 0.0;
    double nextSpawn = TutorialSeconds;
    const int top = static_cast<int>(_prices.size());
    while (_time < maxSeconds && _maxLevel < top)
    {
        _time += 0.5;
        _money += Income() * 0.5;
        if (_time >= nextSpawn)
        {
            Spawn();
            // The next item comes 12 to 27 seconds later.
            nextSpawn = _time + 12.0 + static_cast<double>(NextRandom() % 16u);
        }
        if (_time >= nextAction)
        {
            nextAction = _time + SecondsBetweenActions;
            // The order matters: a platform is cleared only if there was no pair, no purchase and
            // no free platform. If one is free but money is short, the action passes unused.
            // Clearing adds no money.
            if (!TryMerge() && !TryBuy() && std::find(_board.begin(), _board.end(), 0) == _board.end())
            {
                // A full board without a pair: the player sells the lowest item on the trash can.
                *std::min_element(_board.begin(), _board.end()) = 0;
            }
        }
    }
    Note(fmt::format("end: item level {0}, player level {1}, {2} merges, {3} gems", _maxLevel, _playerLevel,
                     _merges, _hardCurrency));
    return _milestones;
}

} // namespace ZembraClicker::BalanceGen
