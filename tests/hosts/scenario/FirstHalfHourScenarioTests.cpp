// A new player's first half hour, played through the headless host from the committed scenario
// (docs/scenarios/first-half-hour.jsonl): buying, opening, merging, the new-level and level-up
// windows with their rewards, the shop (a purchase, the free creature for a video, its upgrades
// tab), the side menu and settings (each window on the state line while it is open, and only
// then), and an hour away with its earnings doubled for a video. Every state line is
// checked against the rules and the world's documents; money that creatures may have earned in
// between is bounded from their configured earnings and speeds.
#include "SimSession.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using SimTest::SimSession;

namespace
{

nlohmann::json ScriptDocument(const char* name)
{
    std::ifstream file(std::string(ZEMBRA_CONTENT_DIR) + "/IdlerBundles/maincontent_dragons/" + name);
    return nlohmann::json::parse(file);
}

std::string ScenarioText()
{
    const auto path = std::filesystem::path(ZEMBRA_SOURCE_DIR).parent_path() / "docs" / "scenarios" /
                      "first-half-hour.jsonl";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

long long Money(const nlohmann::json& state)
{
    return std::stoll(state.at("money").get<std::string>());
}

std::vector<std::string> Windows(const nlohmann::json& state)
{
    return state.at("windows").get<std::vector<std::string>>();
}

bool Waits(const nlohmann::json& state, const std::string& window)
{
    for (const auto& waiting : state.at("windowsWaiting").get<std::vector<std::string>>())
        if (waiting == window)
            return true;
    return false;
}

bool Has(const nlohmann::json& state, const std::string& window)
{
    for (const auto& open : Windows(state))
        if (open == window)
            return true;
    return false;
}

int CountItems(const nlohmann::json& state, int level, bool opened)
{
    int count = 0;
    for (const auto& cell : state.at("board"))
        if (cell.is_object() && cell["level"] == level && cell["opened"] == opened)
            ++count;
    return count;
}

class FirstHalfHourScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const nlohmann::json items = ScriptDocument("GameItems.json");
        for (const auto& item : items.at("GameItems"))
            _items.push_back({std::stod(item.at("Earnings").get<std::string>()),
                              item.at("Speed").get<double>(),
                              std::stoll(item.at("Price").get<std::string>())});
        _balance = ScriptDocument("Balance.json");
        // No upgrades and no boosts in a first half hour: the plain multipliers.
        _incomeMultiplier =
            _balance.at("IncomeUpgradeMultipliersByLevel").at(0).at("Multiplier").get<double>() + 0.3;
        _speedMultiplier =
            _balance.at("SpeedUpgradeMultipliersByLevel").at(0).at("Multiplier").get<double>() + 0.5;

        const std::string scenario = ScenarioText();
        ASSERT_FALSE(scenario.empty()) << "the committed scenario is missing";
        // Game seconds between consecutive state lines, read off the script (taps and drags
        // hold the finger for a few frames; counted generously).
        std::istringstream lines(scenario);
        std::string line;
        double seconds = 0.0;
        while (std::getline(lines, line))
        {
            if (line.empty() || line[0] == '#')
                continue;
            const nlohmann::json step = nlohmann::json::parse(line);
            const std::string op = step.at("op");
            if (op == "frames")
                seconds += step.value("count", 1) * step.value("dt", 1.0 / 60.0);
            else if (op == "tap")
                seconds += 0.1;
            else if (op == "drag")
                seconds += 0.5;
            else if (op == "state")
            {
                _secondsBefore.push_back(seconds);
                seconds = 0.0;
            }
        }
        _states = _sim.Run(scenario);
        ASSERT_EQ(_sim.exitCode, 0) << _sim.errors;
        ASSERT_EQ(_states.size(), _secondsBefore.size()) << _sim.output;
    }

    // The most the creatures of these boards can have paid in that many seconds: every lap pays
    // its earnings times the income multiplier once, and a lap takes 1 / (speed × multiplier).
    double MostEarned(const std::vector<const nlohmann::json*>& boards, double seconds) const
    {
        double most = 0.0;
        for (const auto* state : boards)
            for (const auto& cell : state->at("board"))
                if (cell.is_object() && cell["opened"] == true)
                {
                    const Item& item = _items.at(cell["level"].get<std::size_t>() - 1);
                    const double laps = std::floor(seconds * item.speed * _speedMultiplier) + 1.0;
                    most += item.earnings * _incomeMultiplier * laps;
                }
        return most;
    }

    // What an absence of an hour pays for this saved board: each creature's earnings times its
    // speed in whole coins, the sum at the plain multipliers, an hour at the first bracket's
    // share, and the bonus of a fifth.
    double HourAwayEarnings(const nlohmann::json& state) const
    {
        double base = 0.0;
        for (const auto& cell : state.at("board"))
            if (cell.is_object())
            {
                const Item& item = _items.at(cell["level"].get<std::size_t>() - 1);
                base += std::floor(item.earnings * item.speed);
            }
        const double perSecond = std::floor(base * _incomeMultiplier * _speedMultiplier);
        const double share = _balance.at("OfflineEarningsRewards").at(0).at("RewardMultiplier").get<double>();
        return std::floor(perSecond * 3600.0 * share) * 1.2;
    }

    int HardCurrencyRewardsUpTo(int level) const
    {
        int total = 0;
        for (const auto& entry : _balance.at("UserLevelsInfo"))
            if (entry.at("Level").get<int>() >= 2 && entry.at("Level").get<int>() <= level)
                total += entry.at("HardCurrencyReward").get<int>();
        return total;
    }

    long long MoneyRewardOf(int level) const
    {
        for (const auto& entry : _balance.at("UserLevelsInfo"))
            if (entry.at("Level").get<int>() == level)
                return std::stoll(entry.at("MoneyReward").get<std::string>());
        return 0;
    }

    struct Item
    {
        double earnings;
        double speed;
        long long price;
    };
    SimSession _sim{"first-half-hour"};
    std::vector<Item> _items;
    nlohmann::json _balance;
    double _incomeMultiplier = 1.0;
    double _speedMultiplier = 1.0;
    std::vector<nlohmann::json> _states;
    std::vector<double> _secondsBefore;
};

TEST_F(FirstHalfHourScenario, ANewPlayerBuysMergesLevelsUpShopsAndComesBack)
{
    const auto& start = _states[0];
    const int startingHardCurrency = start["hardCurrency"].get<int>();
    // Two seconds in the game is loaded: the shop's warm-up must not hold the start back.
    EXPECT_EQ(start["loaded"], true);
    EXPECT_EQ(Windows(start), std::vector<std::string>{});
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["maxItemLevel"], 1);
    for (const auto& cell : start["board"])
        EXPECT_TRUE(cell.is_null());

    // Two creatures from the buy button: the first at the configured price, the second at 7% more
    // (rounded down); closed boxes earn nothing, so the money is exact.
    const auto& bought = _states[1];
    const long long first = _items[0].price;
    const long long second = static_cast<long long>(std::floor(static_cast<double>(first) * 1.07));
    EXPECT_EQ(Money(bought), Money(start) - first - second);
    EXPECT_EQ(CountItems(bought, 1, false), 2);
    EXPECT_EQ(Windows(bought), std::vector<std::string>{});

    // Every new highest level greets the player; every level-up pays its rewards at once.
    std::size_t newLevelWindows = 0;
    std::size_t levelUps = 0;
    int highest = 1;
    std::size_t shopIndex = 0;
    for (std::size_t i = 2; i < _states.size(); ++i)
    {
        const auto& state = _states[i];
        const auto& before = _states[i - 1];
        if (Has(state, "ShopWindowHandler"))
        {
            shopIndex = i;
            break;
        }
        ASSERT_GE(state["maxItemLevel"].get<int>(), highest) << "state " << i;
        // One popup at a time: the level-up a merge brings shows first, the new creature waits.
        EXPECT_LE(Windows(state).size(), 1u) << "state " << i;
        if (state["maxItemLevel"].get<int>() > before["maxItemLevel"].get<int>())
        {
            if (state["level"].get<int>() > before["level"].get<int>())
            {
                EXPECT_EQ(Windows(state), std::vector<std::string>{"LevelUpWindowHandler"}) << "state " << i;
                EXPECT_TRUE(Waits(state, "NewMaxLevelGameItemReachedWindowHandler")) << "state " << i;
            }
            else
                EXPECT_TRUE(Has(state, "NewMaxLevelGameItemReachedWindowHandler")) << "state " << i;
            ++newLevelWindows;
        }
        highest = state["maxItemLevel"].get<int>();
        // Gems come from level-ups alone here.
        EXPECT_EQ(state["hardCurrency"].get<int>(),
                  startingHardCurrency + HardCurrencyRewardsUpTo(state["level"].get<int>()))
            << "state " << i;
        if (state["level"].get<int>() > before["level"].get<int>())
        {
            ASSERT_EQ(state["level"].get<int>(), before["level"].get<int>() + 1) << "state " << i;
            EXPECT_TRUE(Has(state, "LevelUpWindowHandler")) << "state " << i;
            ++levelUps;
            // The state before is the one just before the merge: nothing was bought in between.
            const long long reward = MoneyRewardOf(state["level"].get<int>());
            const long long gained = Money(state) - Money(before);
            EXPECT_GE(gained, reward) << "state " << i;
            EXPECT_LE(static_cast<double>(gained),
                      static_cast<double>(reward) + MostEarned({&before, &state}, _secondsBefore[i]))
                << "state " << i;
        }
    }
    ASSERT_NE(shopIndex, 0u) << "the shop never opened";
    EXPECT_EQ(newLevelWindows, static_cast<std::size_t>(highest - 1));
    EXPECT_GE(levelUps, 1u);
    ASSERT_GE(highest, 6) << "the free creature for a video needs highest level 6";

    // The shop: level 2 sells for money at its configured price (never bought before).
    const auto& shopOpen = _states[shopIndex];
    const auto& shopBought = _states[shopIndex + 1];
    EXPECT_EQ(Windows(shopBought), std::vector<std::string>{"ShopWindowHandler"});
    EXPECT_EQ(CountItems(shopBought, 2, false), CountItems(shopOpen, 2, false) + 1);
    const long long paid = Money(shopOpen) - Money(shopBought);
    EXPECT_LE(paid, _items[1].price);
    EXPECT_GE(static_cast<double>(paid), static_cast<double>(_items[1].price) -
                                             MostEarned({&shopBought}, _secondsBefore[shopIndex + 1]));
    // ... and level 1 comes free for a video: a closed box more, no money taken.
    const auto& freeItem = _states[shopIndex + 2];
    EXPECT_EQ(Windows(freeItem), std::vector<std::string>{"ShopWindowHandler"});
    EXPECT_EQ(CountItems(freeItem, 1, false), CountItems(shopBought, 1, false) + 1);
    EXPECT_GE(Money(freeItem), Money(shopBought));
    EXPECT_EQ(freeItem["hardCurrency"], shopBought["hardCurrency"]);
    EXPECT_EQ(Windows(_states[shopIndex + 3]), std::vector<std::string>{});

    // The side menu, then the settings in its place, then nothing.
    EXPECT_EQ(Windows(_states[shopIndex + 4]), std::vector<std::string>{"SideMenuWindowHandler"});
    EXPECT_EQ(Windows(_states[shopIndex + 5]), std::vector<std::string>{"SettingsWindowHandler"});
    const auto& beforeQuit = _states[shopIndex + 6];
    EXPECT_EQ(Windows(beforeQuit), std::vector<std::string>{});

    // An hour away: the earnings are paid on arrival and the window shows them...
    ASSERT_EQ(_states.size(), shopIndex + 9) << "the states after the hour away";
    const auto& back = _states[shopIndex + 7];
    const auto& doubled = _states[shopIndex + 8];
    const double away = HourAwayEarnings(beforeQuit);
    ASSERT_GT(away, 0.0);
    EXPECT_EQ(Windows(back), std::vector<std::string>{"OfflineEarningsWindow"});
    const double onArrival = static_cast<double>(Money(back) - Money(beforeQuit));
    EXPECT_GE(onArrival, away * 0.99);
    EXPECT_LE(onArrival, away * 1.01 + MostEarned({&back}, _secondsBefore[shopIndex + 7] + 1.0));
    // ... and the video doubles them: the same amount once more, then the window is gone.
    const double extra = static_cast<double>(Money(doubled) - Money(back));
    EXPECT_GE(extra, away * 0.99);
    EXPECT_LE(extra, away * 1.01 + MostEarned({&doubled}, _secondsBefore[shopIndex + 8]));
    EXPECT_EQ(Windows(doubled), std::vector<std::string>{});
    EXPECT_EQ(doubled["hardCurrency"], beforeQuit["hardCurrency"]);
    EXPECT_EQ(doubled["level"], beforeQuit["level"]);
    for (std::size_t i = 0; i < 12; ++i)
        if (beforeQuit["board"][i].is_object())
        {
            EXPECT_EQ(doubled["board"][i]["level"], beforeQuit["board"][i]["level"]) << "platform " << i;
        }
}

} // namespace
