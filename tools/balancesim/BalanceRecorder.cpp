/*
 * Folds a stream of game states and timed moves into milestones per world, totals per day and a
 * list of dead ends. Observe sets the current world, the clock and whether the buy button is
 * overpriced; Played then adds each move's seconds to whatever Observe saw last, so a state must
 * be observed before the moves it applies to. Waiting and overpriced stretches stay open across
 * calls, and across sessions, until something closes them. Reaching the top item level in the last
 * world stops the search for dead ends.
 */
#include "BalanceRecorder.h"

#include "Amounts.h"
#include "SecondsPerDay.h"
#include "meta/MapAvailability.h"

#include <algorithm>
#include <cmath>

namespace BalanceSim
{

namespace
{
constexpr const char* LastWorld = "BabyDragons";

// Each milestone carries three clocks: elapsed time, total time played, and time played in that
// world alone.
nlohmann::json MilestonesJson(const std::vector<BalanceRecorder::Milestone>& milestones)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& milestone : milestones)
        list.push_back({{"level", milestone.Level},
                        {"elapsed", milestone.Elapsed},
                        {"played", milestone.Played},
                        {"inWorld", milestone.InWorld}});
    return list;
}
} // namespace

BalanceRecorder::BalanceRecorder(double sessionSeconds, int topItemLevel, double sampleEverySeconds)
    : _sessionSeconds(sessionSeconds), _topItemLevel(topItemLevel), _sampleEvery(sampleEverySeconds)
{
}

BalanceRecorder::World& BalanceRecorder::WorldNamed(const std::string& name)
{
    // Creates the world on first mention, so one that has opened but was never entered still
    // appears in the result.
    return _worlds[name];
}

BalanceRecorder::Day& BalanceRecorder::Today()
{
    const auto index = static_cast<std::size_t>(std::max(0.0, std::floor(_now / SecondsPerDay)));
    // Days skipped without play get default entries, so the index stays equal to the day number.
    if (_days.size() <= index)
        _days.resize(index + 1);
    return _days[index];
}

void BalanceRecorder::BeginSession(double elapsed)
{
    _now = elapsed;
    _inSession = true;
    _sessionActions = 0;
    _sessionStart = elapsed;
}

void BalanceRecorder::EndSession()
{
    // Only merges, buys and sells count as actions. A session before any world was seen, or after
    // the finish, is not reported.
    if (_inSession && _sessionActions == 0 && !_world.empty() && _finishedAt < 0.0)
        _deadEnds.push_back(
            {_sessionStart, _now - _sessionStart, "a whole session with nothing to merge or buy"});
    _inSession = false;
}

void BalanceRecorder::Observe(double elapsed, const nlohmann::json& state)
{
    _now = elapsed;
    // An incomplete state moves the clock and changes nothing else.
    if (!state.contains("world") || !state.contains("maxItemLevel"))
        return;
    const std::string name = state["world"].get<std::string>();
    // This reference is used to the end of the method while WorldNamed may insert other worlds
    // below, so the container must keep references valid on insertion.
    World& world = WorldNamed(name);
    if (name != _world)
    {
        // Gems belong to the player, not to a world: their balance carries across the switch.
        _world = name;
        // Levels are tracked per world, so they restart here. The far past sample time makes the
        // first state after a switch record a sample at once. Negative times mean not yet, so a
        // return visit keeps the first entry time.
        _lastItemLevel = 0;
        _lastPlayerLevel = 0;
        _lastSample = -1e18;
        if (world.EnteredAt < 0.0)
            world.EnteredAt = elapsed;
        if (world.OpenedAt < 0.0)
            world.OpenedAt = elapsed;
    }

    const int itemLevel = state["maxItemLevel"].get<int>();
    // A jump from level 3 to 6 records 4, 5 and 6 at the same moment. The check against the last
    // stored level prevents duplicates when the player returns to a world, because the tracker has
    // been reset to 0.
    for (int level = std::max(_lastItemLevel + 1, 1); level <= itemLevel; ++level)
        if (world.ItemLevels.empty() || world.ItemLevels.back().Level < level)
            world.ItemLevels.push_back({level, elapsed, _played, world.Played});
    _lastItemLevel = std::max(_lastItemLevel, itemLevel);
    const int playerLevel = state.value("level", 0);
    for (int level = std::max(_lastPlayerLevel + 1, 1); level <= playerLevel; ++level)
        if (world.PlayerLevels.empty() || world.PlayerLevels.back().Level < level)
            world.PlayerLevels.push_back({level, elapsed, _played, world.Played});
    _lastPlayerLevel = std::max(_lastPlayerLevel, playerLevel);

    // The map's rule: a world opens once the one before it reached its level.
    if (name == "Dragons" && itemLevel >= ZembraClicker::MapAvailability::MonstersOpensAtDragonsLevel &&
        WorldNamed("Monsters").OpenedAt < 0.0)
        WorldNamed("Monsters").OpenedAt = elapsed;
    if (name == "Monsters" && itemLevel >= ZembraClicker::MapAvailability::BabyDragonsOpensAtMonstersLevel &&
        WorldNamed("BabyDragons").OpenedAt < 0.0)
        WorldNamed("BabyDragons").OpenedAt = elapsed;

    if (name == LastWorld && itemLevel >= _topItemLevel && _finishedAt < 0.0)
    {
        // Everything there is to reach is reached: what follows is no dead end.
        CloseWaitStreak();
        _finishedAt = elapsed;
    }

    const int gems = state.value("hardCurrency", 0);
    // The first state only sets the baseline, so starting gems don't count as earned. Only the net
    // change between two states is seen: 10 earned and 15 spent in between count as 5 spent.
    if (_lastGems >= 0)
    {
        if (gems > _lastGems)
            world.GemsEarned += gems - _lastGems;
        else
            world.GemsSpent += _lastGems - gems;
    }
    _lastGems = gems;

    const double income = AmountValue(state.value("incomePerSecond", "0"));
    const double money = AmountValue(state.value("money", "0"));
    if (elapsed - _lastSample >= _sampleEvery)
    {
        world.Samples.push_back({elapsed, income, money});
        _lastSample = elapsed;
    }

    // A finished game has nothing left worth buying.
    bool overpriced = false;
    // With no income there is no waiting time to compare, so the price isn't called too high.
    if (state.contains("buyButton") && income > 0.0 && _finishedAt < 0.0)
        overpriced = AmountValue(state["buyButton"].value("price", "0")) > AffordableIncomeSeconds * income;
    // Only the change of state matters: the stretch is closed when the price comes back into
    // reach, and its start is set once, when it leaves.
    if (!overpriced && _overpriced)
        CloseOverpricedStretch();
    if (overpriced && !_overpriced)
        _overpricedSince = elapsed;
    _overpriced = overpriced;
}

void BalanceRecorder::Played(MoveKind kind, WaitReason reason, double seconds)
{
    _played += seconds;
    // The clock moves before the day is looked up, so a move that crosses midnight counts wholly
    // for the day it ends in.
    _now += seconds;
    Day& day = Today();
    day.Played += seconds;
    if (!_world.empty())
        WorldNamed(_world).Played += seconds;
    if (_overpriced)
        _overpricedStreak += seconds;

    const bool stuck = (kind == MoveKind::Wait || kind == MoveKind::Leave) && _finishedAt < 0.0;
    if (stuck && (reason == WaitReason::NothingAffordable || reason == WaitReason::BoardStuck))
    {
        // The clock already includes this move, so the streak began that many seconds earlier. The
        // first reason names the whole streak, even if later waits have the other one.
        if (_waitStreak == 0.0)
        {
            _waitStreakStart = _now - seconds;
            _waitStreakReason = reason;
        }
        _waitStreak += seconds;
        day.Waiting += seconds;
        if (reason == WaitReason::NothingAffordable)
            day.Unaffordable += seconds;
        return;
    }
    // Only these moves end a waiting streak. Other moves, and waits for other reasons, leave it
    // open without adding to it.
    if (kind == MoveKind::Merge || kind == MoveKind::Buy || kind == MoveKind::Sell)
    {
        CloseWaitStreak();
        ++_sessionActions;
        if (!_world.empty())
        {
            if (kind == MoveKind::Merge)
                ++WorldNamed(_world).Merges;
            if (kind == MoveKind::Buy)
                ++WorldNamed(_world).Buys;
        }
    }
}

void BalanceRecorder::CloseWaitStreak()
{
    // A wait becomes a dead end only when it is longer than one session. Resetting to zero also
    // marks that no streak is open.
    if (_waitStreak > _sessionSeconds)
        _deadEnds.push_back(
            {_waitStreakStart, _waitStreak,
             _waitStreakReason == WaitReason::BoardStuck ? "board stuck" : "nothing affordable"});
    _waitStreak = 0.0;
}

void BalanceRecorder::CloseOverpricedStretch()
{
    // A tie keeps the earlier stretch.
    if (_overpricedStreak > _longestOverpriced)
    {
        _longestOverpriced = _overpricedStreak;
        _longestOverpricedAt = _overpricedSince;
        _longestOverpricedWhere = _world;
    }
    if (_overpricedStreak > _sessionSeconds)
        ++_overpricedTooLong;
    _overpricedStreak = 0.0;
}

nlohmann::json BalanceRecorder::ToJson() const
{
    // Open stretches count as they stand at the end of the run.
    BalanceRecorder closed = *this;
    closed.CloseWaitStreak();
    closed.CloseOverpricedStretch();

    nlohmann::json worlds = nlohmann::json::object();
    for (const auto& [name, world] : closed._worlds)
    {
        nlohmann::json samples = nlohmann::json::array();
        // Samples are bare arrays in the order elapsed, income, money. An amount beyond the double
        // range is infinite, which the JSON library writes as null.
        for (const auto& sample : world.Samples)
            samples.push_back({sample.Elapsed, sample.Income, sample.Money});
        worlds[name] = {{"openedAt", world.OpenedAt},
                        {"enteredAt", world.EnteredAt},
                        {"played", world.Played},
                        {"itemLevels", MilestonesJson(world.ItemLevels)},
                        {"playerLevels", MilestonesJson(world.PlayerLevels)},
                        {"samples", samples},
                        {"gemsEarned", world.GemsEarned},
                        {"gemsSpent", world.GemsSpent},
                        {"merges", world.Merges},
                        {"buys", world.Buys}};
    }
    nlohmann::json days = nlohmann::json::array();
    for (const auto& day : closed._days)
        days.push_back(
            {{"played", day.Played}, {"waiting", day.Waiting}, {"unaffordable", day.Unaffordable}});
    nlohmann::json deadEnds = nlohmann::json::array();
    for (const auto& deadEnd : closed._deadEnds)
        deadEnds.push_back(
            {{"elapsed", deadEnd.Elapsed}, {"seconds", deadEnd.Seconds}, {"what", deadEnd.What}});
    return {{"played", closed._played},
            {"worlds", worlds},
            {"byDay", days},
            {"deadEnds", deadEnds},
            {"longestOverpricedStretch", closed._longestOverpriced},
            {"longestOverpricedStretchAt", closed._longestOverpricedAt},
            {"longestOverpricedStretchWorld", closed._longestOverpricedWhere},
            {"overpricedStretchesLongerThanASession", closed._overpricedTooLong},
            {"sessionSeconds", closed._sessionSeconds},
            {"finishedAt", closed._finishedAt}};
}

} // namespace BalanceSim
