// One whole scripted session on the board, played through zembra-sim: money granted by the
// developer command, items bought with the buy button, their boxes tapped open, merged up to
// level 5, a swap and a sale in the trash can. After each step the state line must show the board,
// the money, the income, the player level and experience exactly as the game's rules give them.
// The expectations come from a model of those rules fed with the shipped Dragons balance, never
// from a run: prices and their growth, lap payments, the income multipliers, merge experience and
// the sale price. Where the bought boxes land is random, so the session is played in growing
// prefixes and the model learns each landing spot from the prefix that bought it. This is the
// board's one end-to-end path: closed boxes counting in the income, boxes landing only on free
// platforms, the new-level window of a merge and its button, swaps and sales are all checked here.
#include "SimSession.h"
#include "foundation/TutorialSteps.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using SimTest::SimSession;

namespace
{

constexpr int Platforms = 12;
constexpr int FramesPerSecond = 60;
// What the scenario ops take, in frames of 1/60 s: a tap presses and lifts the finger over two
// frames, a drag presses, moves twelve times and lifts.
constexpr int TapFrames = 2;
constexpr int DragFrames = 14;
// A merge flies apart and together for 0.15 s each before the new item appears; a swapped item
// glides to its new platform in 0.15 s, and until then a finger there still touches the other one.
constexpr int MergeFrames = 18;
constexpr int GlideFrames = 9;
constexpr int BootFrames = 120;
// The window of a new highest item level shows its buttons after its 1.9 s show.
constexpr int NewLevelWindowFrames = 126;
// The player of this session: far enough from the next level that the session's merges raise no
// level-up window, and with level 4 reached before, so only the level-5 merge opens the new-level
// window.
constexpr int StartPlayerLevel = 9;
constexpr int StartMaxItemLevel = 4;
// The board drops a free box at the earliest 12 s after it is built; the whole session stays
// shorter so that no random box lands in it.
constexpr int FreeBoxEarliestFrames = 12 * FramesPerSecond;
// How far (in frames) a lap payment or a merge's end must be from a check for the check to be
// certain: the model knows each moment to a frame either way.
constexpr double SafetyFrames = 2.5;
constexpr int SettleFrames = 3;
constexpr std::size_t LevelsUsed = 6;
constexpr float LapPaymentPoint = 0.49f;
constexpr float FixedIncomeBonus = 0.3f;
constexpr float FixedSpeedBonus = 0.5f;
constexpr float LevelOnePriceGrowth = 1.07f;
constexpr float SalePriceShare = 0.01f;

// An amount times a float, as money is multiplied: every base-1000 group is multiplied in single
// precision, rounded to three decimals and truncated; its fraction (times 1000) goes to the group
// below, and the lowest group's fraction is dropped.
long long TimesFloat(long long value, float factor)
{
    std::vector<long long> groups;
    for (long long rest = value; rest > 0; rest /= 1000)
        groups.push_back(rest % 1000);
    std::vector<long long> product(groups.size(), 0);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        double p = static_cast<double>(static_cast<float>(groups[i]) * factor);
        p = std::round(p * 1000.0) / 1000.0;
        const double whole = std::trunc(p);
        product[i] += static_cast<long long>(whole);
        if (i > 0)
            product[i - 1] += static_cast<long long>(std::trunc((p - whole) * 1000.0));
    }
    long long result = 0;
    for (std::size_t i = product.size(); i-- > 0;)
        result = result * 1000 + product[i];
    return result;
}

// A configured amount ("3,130"): digits with thousands commas.
long long ParseAmount(const std::string& text)
{
    long long value = 0;
    for (char c : text)
    {
        if (c == ',')
            continue;
        EXPECT_TRUE(c >= '0' && c <= '9') << "unexpected amount " << text;
        value = value * 10 + (c - '0');
    }
    return value;
}

nlohmann::json ReadJson(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The shipped Dragons balance, as far as this session needs it.
struct Rules
{
    struct Item
    {
        long long earnings = 0;
        float speed = 0.0f;
        int experience = 0;
        long long price = 0;
    };
    std::vector<Item> items; // level L at index L - 1, up to LevelsUsed
    int maxItemLevel = 0;
    std::vector<int> experienceForLevelUp;
    float priceGrowth = 0.0f;
    float incomeUpgrade = 0.0f;
    float speedUpgrade = 0.0f;
    float discount = 0.0f;

    static Rules Load()
    {
        const std::filesystem::path folder = std::filesystem::path(ZEMBRA_SOURCE_DIR) / ".." / "content" /
                                             "IdlerBundles" / "maincontent_dragons";
        Rules rules;
        const nlohmann::json items = ReadJson(folder / "GameItems.json");
        rules.maxItemLevel = static_cast<int>(items.at("GameItems").size());
        // The session stays among the low levels, whose amounts are written out in full.
        for (const auto& entry : items.at("GameItems"))
        {
            if (rules.items.size() == LevelsUsed)
                break;
            rules.items.push_back({ParseAmount(entry.at("Earnings").get<std::string>()),
                                   entry.at("Speed").get<float>(),
                                   entry.at("ExperienceForMerging").get<int>(),
                                   ParseAmount(entry.at("Price").get<std::string>())});
        }
        const nlohmann::json balance = ReadJson(folder / "Balance.json");
        for (const auto& level : balance.at("UserLevelsInfo"))
            rules.experienceForLevelUp.push_back(level.at("Experience").get<int>());
        rules.priceGrowth = balance.at("GameItemPricesMultiplierOnPurchase").get<float>();
        // A new player has upgrade level 0 of all three.
        rules.incomeUpgrade =
            balance.at("IncomeUpgradeMultipliersByLevel").at(0).at("Multiplier").get<float>();
        rules.speedUpgrade = balance.at("SpeedUpgradeMultipliersByLevel").at(0).at("Multiplier").get<float>();
        rules.discount =
            balance.at("ShopDiscountUpgradeMultipliersByLevel").at(0).at("Multiplier").get<float>();
        return rules;
    }

    const Item& At(int level) const { return items.at(static_cast<std::size_t>(level - 1)); }
    float FullIncomeMultiplier() const { return incomeUpgrade + FixedIncomeBonus; }
    float FullSpeedMultiplier() const { return speedUpgrade + FixedSpeedBonus; }

    // What one lap of an item of this level credits.
    long long LapPayment(int level) const { return TimesFloat(At(level).earnings, FullIncomeMultiplier()); }

    // Frames after an item starts its laps at 0 until its payment number k (from 0).
    double PaymentFrame(int level, int k) const
    {
        const double lapsPerSecond = static_cast<double>(At(level).speed * FullSpeedMultiplier());
        return (static_cast<double>(LapPaymentPoint) + k) / lapsPerSecond * FramesPerSecond;
    }

    // The level the buy button offers a player whose best item is `best`.
    static int OfferedLevel(int best)
    {
        if (best == 6 || best == 7)
            return best - 4;
        if (best == 8 || best == 9)
            return best - 5;
        if (best == 10 || best == 11)
            return best - 6;
        return std::max(best - 7, 1);
    }
};

// The session as the rules say it goes: the script for zembra-sim, and what each state line of
// it must read.
class BoardSessionModel
{
public:
    struct Expected
    {
        std::string label;
        nlohmann::json board;
        std::string money;
        std::string income;
        int level = 0;
        int experience = 0;
        int maxItemLevel = 0;
        nlohmann::json windows;
    };

    explicit BoardSessionModel(Rules rules) : _rules(std::move(rules))
    {
        for (const auto& item : _rules.items)
            _prices.push_back(item.price);
        Line(R"({"op":"frames","count":)" + std::to_string(BootFrames) + "}");
    }

    void Grant(long long amount)
    {
        Line(R"({"op":"dev","command":"grantMoney","amount":")" + std::to_string(amount) + R"("})");
        _money += amount;
    }

    void Buy()
    {
        CloseWindows();
        const int level = Rules::OfferedLevel(_maxItemLevel);
        Line(R"({"op":"tap","target":"buy"})");
        Advance(TapFrames);
        const long long price = TimesFloat(_prices[static_cast<std::size_t>(level - 1)], _rules.discount);
        ASSERT_GE(_money, price) << "the session buys more than it can pay for";
        _money -= price;
        long long& base = _prices[static_cast<std::size_t>(level - 1)];
        base = TimesFloat(base, level == 1 ? LevelOnePriceGrowth : _rules.priceGrowth);
        _arriving.push_back(level);
    }

    // Where the boxes bought since the last call landed, read from a state line's board.
    void Landed(const nlohmann::json& board)
    {
        ASSERT_EQ(board.size(), static_cast<std::size_t>(Platforms));
        for (int i = 0; i < Platforms; ++i)
        {
            const nlohmann::json& cell = board[static_cast<std::size_t>(i)];
            if (cell.is_null() || _board[i])
                continue;
            ASSERT_FALSE(_arriving.empty()) << "an item nobody bought appeared on platform " << i;
            ASSERT_EQ(cell, (nlohmann::json{{"level", _arriving.front()}, {"opened", false}}))
                << "platform " << i;
            _board[i] = Item{_arriving.front(), false, 0, 0};
            _boughtAt[i] = _frame;
            _arriving.pop_front();
        }
        ASSERT_TRUE(_arriving.empty())
            << _arriving.size() << " bought items did not arrive: " << board.dump();
    }

    // Platforms holding nothing now, by index.
    std::vector<int> FreePlatforms() const
    {
        std::vector<int> free;
        for (int i = 0; i < Platforms; ++i)
            if (!_board[i] && !Busy(i))
                free.push_back(i);
        return free;
    }

    void Open(int platform)
    {
        CloseWindows();
        SettleFor(platform);
        ASSERT_TRUE(_board[platform] && !_board[platform]->opened) << "no closed box on " << platform;
        // A closed box opens by itself 9.5 s after it landed; the session taps each one earlier.
        EXPECT_LT(_frame + TapFrames - _boughtAt[platform], 9 * FramesPerSecond);
        Line(R"({"op":"tap","target":"platform:)" + std::to_string(platform) + R"("})");
        Advance(TapFrames);
        _board[platform]->opened = true;
        _board[platform]->openedAt = _frame;
    }

    void Merge(int from, int to)
    {
        CloseWindows();
        SettleFor(from);
        SettleFor(to);
        ASSERT_TRUE(_board[from] && _board[to] && _board[from]->opened && _board[to]->opened);
        ASSERT_EQ(_board[from]->level, _board[to]->level);
        ASSERT_LT(_board[to]->level, _rules.maxItemLevel);
        Drag(from, "platform:" + std::to_string(to));
        _merges.push_back({_frame + MergeFrames, from, to});
    }

    // Two opened items of different levels change places.
    void Swap(int from, int to)
    {
        CloseWindows();
        SettleFor(from);
        SettleFor(to);
        ASSERT_TRUE(_board[from] && _board[to] && _board[from]->opened && _board[to]->opened);
        ASSERT_NE(_board[from]->level, _board[to]->level);
        Drag(from, "platform:" + std::to_string(to));
        std::swap(_board[from], _board[to]);
        _settledAt[from] = _settledAt[to] = _frame + GlideFrames + SettleFrames;
    }

    void Sell(int platform)
    {
        CloseWindows();
        SettleFor(platform);
        ASSERT_TRUE(_board[platform] && _board[platform]->opened);
        Drag(platform, "trash");
        const int level = _board[platform]->level;
        Retire(platform);
        const long long price = TimesFloat(_prices[static_cast<std::size_t>(level - 1)], _rules.discount);
        _money += TimesFloat(TimesFloat(price, SalePriceShare), _rules.FullIncomeMultiplier());
    }

    void Wait(int frames)
    {
        Line(R"({"op":"frames","count":)" + std::to_string(frames) + "}");
        Advance(frames);
    }

    // A state line, once every running merge is over; what it must show is recorded.
    void Check(const std::string& label)
    {
        int settled = _frame;
        for (const auto& merge : _merges)
            settled = std::max(settled, merge.done + SettleFrames);
        if (settled > _frame)
            Wait(settled - _frame);
        Line(R"({"op":"state"})");
        Expected expected;
        expected.label = label;
        expected.board = nlohmann::json::array();
        long long baseIncome = 0;
        for (int i = 0; i < Platforms; ++i)
        {
            if (!_board[i])
            {
                expected.board.push_back(nullptr);
                continue;
            }
            Collect(i, label);
            expected.board.push_back({{"level", _board[i]->level}, {"opened", _board[i]->opened}});
            // Closed boxes count in the income too.
            const Rules::Item& item = _rules.At(_board[i]->level);
            baseIncome += TimesFloat(item.earnings, item.speed);
        }
        expected.money = std::to_string(_money);
        expected.income = std::to_string(
            TimesFloat(baseIncome, _rules.FullIncomeMultiplier() * _rules.FullSpeedMultiplier()));
        expected.level = _playerLevel;
        expected.experience = _experience;
        expected.maxItemLevel = _maxItemLevel;
        expected.windows = nlohmann::json::array();
        if (_newLevelWindowAt)
            expected.windows.push_back("NewMaxLevelGameItemReachedWindowHandler");
        _expected.push_back(std::move(expected));
        EXPECT_LT(BootFrames + _frame, FreeBoxEarliestFrames - 5) << "the session runs into the free boxes";
    }

    // The script so far; with `probe` one more state line at its end.
    std::string Script(bool probe = false) const { return _script + (probe ? "{\"op\":\"state\"}\n" : ""); }
    const std::vector<Expected>& Checks() const { return _expected; }
    int LevelAt(int platform) const { return _board[platform] ? _board[platform]->level : 0; }

private:
    struct Item
    {
        int level = 0;
        bool opened = false;
        int openedAt = 0;
        int lapsPaid = 0;
    };
    struct PendingMerge
    {
        int done; // frame at which the new item appears
        int from;
        int to;
    };

    void Line(const std::string& line) { _script += line + "\n"; }

    // A player closes the new-level window (once its buttons are there) before touching the
    // board again.
    void CloseWindows()
    {
        int opening = 0;
        for (const auto& merge : _merges)
            if (OpensNewLevelWindow(merge))
                opening = std::max(opening, merge.done + SettleFrames);
        if (opening > _frame)
            Wait(opening - _frame);
        if (!_newLevelWindowAt)
            return;
        const int ready = *_newLevelWindowAt + NewLevelWindowFrames;
        if (ready > _frame)
            Wait(ready - _frame);
        Line(R"({"op":"tap","target":"ui:NewLevelContinueButton"})");
        Advance(TapFrames);
        _newLevelWindowAt.reset();
    }

    bool OpensNewLevelWindow(const PendingMerge& merge) const
    {
        return _board[merge.to] && _board[merge.to]->level + 1 > _maxItemLevel;
    }

    void Drag(int from, const std::string& to)
    {
        Line(R"({"op":"drag","from":"platform:)" + std::to_string(from) + R"(","to":")" + to + R"("})");
        Advance(DragFrames);
    }

    bool Busy(int platform) const
    {
        for (const auto& merge : _merges)
            if (merge.from == platform || merge.to == platform)
                return true;
        return false;
    }

    // Waits until no merge or glide involves the platform any more (with room to spare).
    void SettleFor(int platform)
    {
        if (_settledAt[platform] > _frame)
            Wait(_settledAt[platform] - _frame);
        for (const auto& merge : _merges)
            if (merge.from == platform || merge.to == platform)
            {
                const int ready = merge.done + SettleFrames;
                if (ready > _frame)
                    Wait(ready - _frame);
            }
    }

    // Moves the clock on, finishing the merges that end on the way, in order.
    void Advance(int frames)
    {
        const int target = _frame + frames;
        std::sort(_merges.begin(), _merges.end(),
                  [](const PendingMerge& a, const PendingMerge& b) { return a.done < b.done; });
        while (!_merges.empty() && _merges.front().done <= target)
        {
            PendingMerge merge = _merges.front();
            _merges.erase(_merges.begin());
            FinishMerge(merge);
        }
        _frame = target;
    }

    void FinishMerge(const PendingMerge& merge)
    {
        const int level = _board[merge.to]->level + 1;
        const std::string label = "merge onto " + std::to_string(merge.to);
        CollectAt(merge.from, merge.done, label);
        CollectAt(merge.to, merge.done, label);
        _board[merge.from].reset();
        // The new item starts its laps at 0 the moment it appears.
        _board[merge.to] = Item{level, true, merge.done, 0};
        _experience += _rules.At(level).experience;
        const int needed = _rules.experienceForLevelUp.at(static_cast<std::size_t>(_playerLevel));
        if (_experience >= needed)
        {
            _experience -= needed;
            ++_playerLevel;
        }
        if (level > _maxItemLevel)
        {
            // The window covers the board: nothing may be on its way to it.
            EXPECT_TRUE(_merges.empty()) << label << " opens the new-level window over running merges";
            _newLevelWindowAt = merge.done;
            _maxItemLevel = level;
        }
    }

    void Retire(int platform)
    {
        CollectAt(platform, _frame, "sale of platform " + std::to_string(platform));
        _board[platform].reset();
    }

    void Collect(int platform, const std::string& label) { CollectAt(platform, _frame, label); }

    // Pays the laps the item on the platform has completed by `frame`.
    void CollectAt(int platform, double frame, const std::string& label)
    {
        Item& item = *_board[platform];
        if (!item.opened)
            return;
        const double flown = frame - item.openedAt;
        int laps = 0;
        for (int k = 0;; ++k)
        {
            const double due = _rules.PaymentFrame(item.level, k);
            EXPECT_GT(std::abs(due - flown), SafetyFrames)
                << label << ": the level " << item.level << " item on platform " << platform
                << " is too close to a payment (" << due << " vs " << flown << " frames) to be sure";
            if (due >= flown)
                break;
            ++laps;
        }
        _money += (laps - item.lapsPaid) * _rules.LapPayment(item.level);
        item.lapsPaid = laps;
    }

    Rules _rules;
    std::string _script;
    int _frame = 0;
    std::optional<Item> _board[Platforms];
    int _boughtAt[Platforms] = {};
    int _settledAt[Platforms] = {};
    std::deque<int> _arriving;
    std::vector<PendingMerge> _merges;
    std::vector<long long> _prices;
    long long _money = 0;
    int _playerLevel = StartPlayerLevel;
    int _experience = 0;
    int _maxItemLevel = StartMaxItemLevel;
    // When the new-level window opened, while it is open.
    std::optional<int> _newLevelWindowAt;
    std::vector<Expected> _expected;
};

// A player who finished the tutorial, with no money and an empty board in Dragons.
void PrepareSave(SimSession& sim)
{
    sim.Run("{\"op\":\"frames\",\"count\":240}\n{\"op\":\"quit\"}\n");
    const auto path = sim.DataDir() / "SaveFiles" / "SaveFile.bin";
    nlohmann::json save = ReadJson(path);
    ASSERT_TRUE(save.is_object()) << "the first run wrote no save";
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
        steps.push_back({{"StepOrder", step.StepOrder},
                         {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                         {"Completed", true}});
    save["TutorialV2StepsList"] = steps;
    nlohmann::json& entry = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    entry["Money"] = "0";
    entry["Level"] = StartPlayerLevel;
    entry["Experience"] = 0;
    entry["MaxGameItemLevelReached"] = StartMaxItemLevel;
    entry["PlatformInfoDtos"] = nlohmann::json::array();
    // Edited by hand: without the checksum, as saves were before it.
    save.erase("Checksum");
    std::ofstream(path) << save.dump();
}

class BoardSessionScenario : public ::testing::Test
{
protected:
    BoardSessionScenario() : _model(Rules::Load()) {}

    void SetUp() override
    {
        PrepareSave(_sim);
        const auto save = _sim.DataDir() / "SaveFiles" / "SaveFile.bin";
        std::ifstream in(save);
        _prepared.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Plays the script so far on the prepared save.
    std::vector<nlohmann::json> Play(bool probe)
    {
        std::ofstream(_sim.DataDir() / "SaveFiles" / "SaveFile.bin") << _prepared;
        // To watch the session in the window host: the script and the save it starts from.
        if (const char* out = std::getenv("ZEMBRA_BOARD_SESSION_SCRIPT"))
        {
            std::ofstream(out) << _model.Script(probe);
            std::ofstream(std::string(out) + ".save") << _prepared;
        }
        auto states = _sim.Run(_model.Script(probe));
        EXPECT_EQ(_sim.exitCode, 0) << _sim.errors;
        return states;
    }

    // Plays the session up to here to see where the boxes just bought landed.
    void LearnLandings()
    {
        auto states = Play(true);
        ASSERT_FALSE(states.empty());
        SCOPED_TRACE(states.back().dump());
        _model.Landed(states.back()["board"]);
    }

    SimSession _sim{"board-session"};
    BoardSessionModel _model;
    std::string _prepared;
};

TEST_F(BoardSessionScenario, BuyOpenMergeToLevelFiveSwapAndSellAsTheRulesSay)
{
    BoardSessionModel& m = _model;
    m.Check("start");
    m.Grant(5000);
    m.Check("granted");

    // A full board of level-1 boxes: they cost more each time and count in the income closed.
    for (int i = 0; i < Platforms; ++i)
        m.Buy();
    ASSERT_NO_FATAL_FAILURE(LearnLandings());
    m.Check("twelve boxes bought");
    for (int i = 0; i < Platforms; ++i)
        m.Open(i);
    m.Check("twelve boxes opened");

    // Six level-2 items on the odd platforms.
    for (int i = 0; i < Platforms; i += 2)
        m.Merge(i, i + 1);
    m.Check("six merges to level 2");

    // Four more boxes land on the free even platforms; two more level-2 items from them.
    for (int i = 0; i < 4; ++i)
        m.Buy();
    ASSERT_NO_FATAL_FAILURE(LearnLandings());
    std::vector<int> fresh;
    for (int i = 0; i < Platforms; ++i)
        if (m.LevelAt(i) == 1)
            fresh.push_back(i);
    ASSERT_EQ(fresh.size(), 4u);
    m.Check("four more boxes");
    for (int platform : fresh)
        m.Open(platform);
    m.Merge(fresh[0], fresh[1]);
    m.Merge(fresh[2], fresh[3]);
    m.Check("eight level-2 items");

    // Up the levels: 8 x 2 -> 4 x 3 -> 2 x 4 -> 5.
    // The newest level-2 items pay their first lap before they go.
    m.Wait(10);
    m.Merge(1, 3);
    m.Merge(5, 7);
    m.Merge(9, 11);
    m.Merge(fresh[1], fresh[3]);
    m.Check("four level-3 items");
    m.Merge(3, 7);
    m.Merge(11, fresh[3]);
    m.Check("two level-4 items");
    const int top = fresh[3];
    m.Merge(7, top);
    m.Check("level 5");
    ASSERT_EQ(m.LevelAt(top), 5);

    // One more box to swap with the level-5 creature, which then goes in the trash.
    m.Buy();
    ASSERT_NO_FATAL_FAILURE(LearnLandings());
    int partner = -1;
    for (int i = 0; i < Platforms; ++i)
        if (m.LevelAt(i) == 1)
            partner = i;
    ASSERT_GE(partner, 0);
    m.Open(partner);
    m.Check("level 5 has earned");
    m.Swap(partner, top);
    m.Check("swapped");
    m.Sell(partner);
    m.Check("sold");

    const auto states = Play(false);
    const auto& checks = m.Checks();
    ASSERT_EQ(states.size(), checks.size());
    for (std::size_t i = 0; i < checks.size(); ++i)
    {
        const auto& expected = checks[i];
        const auto& state = states[i];
        SCOPED_TRACE(expected.label);
        EXPECT_EQ(state["board"], expected.board);
        EXPECT_EQ(state["money"], expected.money);
        EXPECT_EQ(state["incomePerSecond"], expected.income);
        EXPECT_EQ(state["level"], expected.level);
        EXPECT_EQ(state["experience"], expected.experience);
        EXPECT_EQ(state["maxItemLevel"], expected.maxItemLevel);
        EXPECT_EQ(state["windows"], expected.windows);
    }
}

} // namespace
