// The scripted player's choices, from hand-made state lines: what it merges, buys, sells and
// answers, and why it waits.
#include "MoveChooser.h"

#include <gtest/gtest.h>

using namespace BalanceSim;

namespace
{
// With opened false the cell is a closed box, which has a level but has to be opened first.
nlohmann::json Cell(int level, bool opened = true)
{
    return {{"level", level}, {"opened", opened}};
}

// A loaded main screen with that board, money and buy button, and no window.
nlohmann::json Screen(const std::vector<nlohmann::json>& board, const std::string& money, int buyLevel,
                      const std::string& buyPrice)
{
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& cell : board)
        cells.push_back(cell);
    // Empty platforms are null. Filling up to 12 keeps a cell's index equal to its platform
    // number, and a test that passes 12 cells gets a full board.
    while (cells.size() < 12)
        cells.push_back(nullptr);
    return {{"loaded", true},
            {"world", "Dragons"},
            {"money", money},
            {"board", cells},
            {"maxItemLevel", 1},
            {"hardCurrency", 0},
            {"windows", nlohmann::json::array()},
            {"buyButton", {{"level", buyLevel}, {"price", buyPrice}}},
            {"shop", nlohmann::json::array()}};
}

// A press names its "target" and a drag its "to", so one helper reads both. An operation with
// neither gives an empty string, and at() throws when the move has too few operations.
std::string TargetOf(const Move& move, std::size_t op = 0)
{
    const nlohmann::json& first = move.Ops.at(op);
    return first.contains("target") ? first["target"].get<std::string>() : first.value("to", "");
}
} // namespace

TEST(BalanceSimMoves, MergesTheLowestPairBeforeBuying)
{
    MoveChooser::Memory memory;
    // There are two pairs: level 3 on platforms 0 and 2, level 2 on platforms 1 and 3. The lower
    // pair wins, with its later platform dragged onto the earlier one. The money would pay for the
    // button many times over, so this also shows merging comes before buying.
    const auto state = Screen({Cell(3), Cell(2), Cell(3), Cell(2)}, "1000000", 1, "100");
    const Move move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    ASSERT_EQ(move.Kind, MoveKind::Merge);
    EXPECT_EQ(move.Ops.at(0)["from"], "platform:3");
    EXPECT_EQ(move.Ops.at(0)["to"], "platform:1");
}

TEST(BalanceSimMoves, OpensAClosedBoxFirstAndNeverMergesTheTopLevel)
{
    MoveChooser::Memory memory;
    // The top level comes from the memory and not from the state line.
    memory.TopItemLevel = 30;
    auto state = Screen({Cell(30), Cell(30), Cell(4, false)}, "0", 1, "100");
    Move move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    ASSERT_EQ(move.Kind, MoveKind::OpenBox);
    EXPECT_EQ(TargetOf(move), "platform:2");

    // The two level 30 creatures look like a pair but have nothing to become. Ten platforms are
    // free, so the reason for waiting is the money and not the board.
    state = Screen({Cell(30), Cell(30)}, "0", 1, "100");
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    EXPECT_EQ(move.Kind, MoveKind::Wait);
    EXPECT_EQ(move.Reason, WaitReason::NothingAffordable);
}

// A creature of level n is worth 2^(n-1) creatures of level 1. The highest affordable level is
// taken as long as its worth a coin is at least half of the best on offer.
TEST(BalanceSimMoves, BuysTheHighestLevelThatIsStillGoodValue)
{
    struct Case
    {
        const char* name;
        std::string money;
        std::vector<std::pair<int, std::string>> shop;
        // Levels below this one are not considered, even when they are affordable and good value.
        int lowestLevel;
        // 0 means there is nothing to buy.
        int expected;
    };
    // The button sells level 3 for 400: 4 level-1 creatures for 400 coins, 0.01 a coin.
    const std::vector<Case> cases = {
        {"a better level in the shop", "5000", {{2, "300"}, {5, "1200"}}, 1, 5},
        {"the button when the better one is too dear", "1000", {{2, "300"}, {5, "1200"}}, 1, 3},
        {"the highest affordable one at half the worth a coin", "5000", {{6, "6400"}, {5, "3200"}}, 1, 5},
        {"not below half the worth a coin", "9000", {{6, "6401"}}, 1, 3},
        {"a cheap low level loses to a fair higher one", "5000", {{1, "60"}}, 1, 3},
        {"only levels at least the lowest given", "5000", {{1, "60"}, {2, "150"}}, 4, 0},
        {"nothing when all is too dear", "399", {{2, "500"}}, 1, 0},
    };
    // Level 5 at 1200 is worth 16 / 1200 = 0.013 a coin and beats the button. At 3200 it is worth
    // 0.005, exactly half of the button's 0.01, which still passes; level 6 at 6401 falls just
    // short of that. Level 1 at 60 has the best rate, 0.017, but the button's 0.01 is more than
    // half of it, so the higher level wins.
    for (const auto& c : cases)
    {
        // The button's own offer of level 3 takes part beside the shop's entries, which is how
        // cases expect a 3 that the shop doesn't list.
        auto state = Screen({}, c.money, 3, "400");
        for (const auto& [level, price] : c.shop)
            state["shop"].push_back({{"level", level}, {"price", price}});
        EXPECT_EQ(MoveChooser::BestPurchase(state, c.lowestLevel), c.expected) << c.name;
    }
}

TEST(BalanceSimMoves, BuysFromTheButtonOrOpensTheShop)
{
    MoveChooser::Memory memory;
    auto state = Screen({Cell(5)}, "500", 3, "400");
    Move move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    ASSERT_EQ(move.Kind, MoveKind::Buy);
    EXPECT_EQ(TargetOf(move), "buy");

    // Now level 5 is affordable and better value than the button, but it is sold in the shop
    // alone. Buying it takes separate moves: open the shop, then buy on a later state that shows
    // the window.
    state["money"] = "5000";
    state["shop"] = {{{"level", 5}, {"price", "1200"}}};
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    EXPECT_EQ(TargetOf(move), "ui:ShopButton");

    state["windows"] = {"ShopWindowHandler"};
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    ASSERT_EQ(move.Kind, MoveKind::Buy);
    EXPECT_EQ(TargetOf(move), "shop:5");

    // With the shop still open and nothing affordable, the player has to close it, or the window
    // would stay over the board.
    state["money"] = "10";
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    EXPECT_EQ(TargetOf(move), "ui:ShopCloseButton");
}

TEST(BalanceSimMoves, AFullUnmatchedBoardSellsItsLowestOnlyWhenSomethingIsAffordable)
{
    MoveChooser::Memory memory;
    std::vector<nlohmann::json> board;
    // Twelve different levels leave neither a free platform nor a pair. The lowest, level 2, is on
    // platform 5.
    for (int level : {15, 14, 13, 12, 4, 2, 3, 7, 10, 5, 6, 8})
        board.push_back(Cell(level));
    auto state = Screen(board, "2444899488", 8, "7750056");
    Move move = MoveChooser::Choose(state, PlayerModel::Active(), memory, 0.0);
    // (the active player first wants its speed boost: refuse that here)
    memory.LastBoostTry = 0.0;
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    ASSERT_EQ(move.Kind, MoveKind::Sell);
    EXPECT_EQ(move.Ops.at(0)["from"], "platform:5");
    EXPECT_EQ(move.Ops.at(0)["to"], "trash");

    // One coin below the button's price. Selling would free a platform that nothing can be bought
    // for, so the player keeps the creature and waits.
    state["money"] = "7750055";
    move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
    EXPECT_EQ(move.Kind, MoveKind::Wait);
    EXPECT_EQ(move.Reason, WaitReason::BoardStuck);
}

TEST(BalanceSimMoves, AnIdlePlayerLeavesWhereOthersWait)
{
    MoveChooser::Memory memory;
    // One creature has no partner and 50 doesn't pay for 100, so no useful move is left and the
    // model alone decides between leaving and waiting.
    const auto state = Screen({Cell(1)}, "50", 1, "100");
    EXPECT_EQ(MoveChooser::Choose(state, PlayerModel::IdleOnly(), memory, 0.0).Kind, MoveKind::Leave);
    EXPECT_EQ(MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0).Kind, MoveKind::Wait);
}

TEST(BalanceSimMoves, WindowsAreAnsweredAsTheModelWouldAndBackClosesAStubbornOne)
{
    struct Case
    {
        const char* window;
        PlayerModel model;
        // The first button pressed; with a fresh memory no earlier press has moved the choice on.
        std::string first;
    };
    const std::vector<Case> cases = {
        {"OfflineEarningsWindow", PlayerModel::Active(), "ui:OfflineDoubleButton"},
        {"OfflineEarningsWindow", PlayerModel::IdleOnly(), "ui:OfflineCollectButton"},
        {"NewMaxLevelGameItemReachedWindowHandler", PlayerModel::Casual(), "ui:NewLevelContinueButton"},
        {"LevelUpWindowHandler", PlayerModel::Casual(), "ui:LevelUpContinueButton"},
        {"FlyingBonusUfoWindow", PlayerModel::Casual(), "ui:FlyingBonusFreeButton"},
    };
    for (const auto& c : cases)
    {
        // A new memory for each case, because the presses already tried on a window are remembered
        // there.
        MoveChooser::Memory memory;
        auto state = Screen({}, "0", 1, "100");
        state["windows"] = {c.window};
        const Move move = MoveChooser::Choose(state, c.model, memory, 0.0);
        ASSERT_EQ(move.Kind, MoveKind::AnswerWindow) << c.window;
        EXPECT_EQ(TargetOf(move), c.first) << c.window;
    }

    // An unknown window gets Back; the presses go round while it stays.
    MoveChooser::Memory memory;
    // Here one memory lasts through the loop, as it would while the same window stays open. Back
    // is the only answer to an unknown window, so going round gives it each time. It is a key
    // operation with a "name", which TargetOf doesn't read.
    auto state = Screen({}, "0", 1, "100");
    state["windows"] = {"SomeNewWindow"};
    for (int i = 0; i < 3; ++i)
    {
        const Move move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0);
        ASSERT_EQ(move.Ops.size(), 1u);
        EXPECT_EQ(move.Ops[0]["op"], "key");
        EXPECT_EQ(move.Ops[0]["name"], "Back");
    }
}

TEST(BalanceSimMoves, TravelsOnceTheNextWorldIsOpen)
{
    MoveChooser::Memory memory;
    // The price is far out of reach and the lone creature has no partner, so neither a buy nor a
    // merge can come before the travelling.
    auto state = Screen({Cell(20)}, "0", 13, "999999999");
    // The board already holds a level 20, yet the world stays closed: the rule reads maxItemLevel
    // and not the cells.
    state["maxItemLevel"] = 19;
    EXPECT_NE(MoveChooser::Choose(state, PlayerModel::Casual(), memory, 0.0).Kind, MoveKind::SwitchWorld);
    state["maxItemLevel"] = 20;
    const Move move = MoveChooser::Choose(state, PlayerModel::Casual(), memory, 1000.0);
    ASSERT_EQ(move.Kind, MoveKind::SwitchWorld);
    // Travelling is one move of several operations, and the button of the world on the map is the
    // third.
    EXPECT_EQ(TargetOf(move, 2), "ui:MapMonstersButton");
    // An empty name means stay: Monsters is not finished and nothing newer is open.
    EXPECT_EQ(MoveChooser::NextWorld("Monsters", memory), "");
}

TEST(BalanceSimMoves, GoesToTheNewestWorldThatIsNotFinished)
{
    struct Case
    {
        const char* name;
        // The best item level reached in each world. Dragons at 20 opens Monsters, and 30 marks a
        // world as finished, here without setting TopItemLevel.
        int dragons, monsters, babyDragons;
        const char* from;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Monsters closed", 19, 0, 0, "Dragons", ""},
        {"Monsters open", 20, 1, 0, "Dragons", "Monsters"},
        {"straight past Monsters to BabyDragons", 20, 15, 1, "Dragons", "BabyDragons"},
        {"BabyDragons finished: back to Monsters", 20, 22, 30, "BabyDragons", "Monsters"},
        {"both finished: Dragons", 20, 30, 30, "BabyDragons", "Dragons"},
    };
    // The search goes from the newest world back. With 20, 22 and 30 BabyDragons is finished, so
    // Monsters at 22 is next; with Monsters at 30 too, Dragons at 20 is what remains.
    for (const auto& c : cases)
    {
        MoveChooser::Memory memory;
        memory.BestLevelOf = {
            {"Dragons", c.dragons}, {"Monsters", c.monsters}, {"BabyDragons", c.babyDragons}};
        EXPECT_EQ(MoveChooser::NextWorld(c.from, memory), c.expected) << c.name;
    }
}
