// Each player level's rewards are paid once: the highest paid level is kept in the save beside the
// level, a level whose window never showed is owed at the next load, and a crafted mark never pays
// twice nor blocks a later level. The fixture's levels pay: 2 → 5K money and 5 gems, 3 → 9 gems,
// 4 → 12 gems; 4 is the top level.
#include "EconomyTestWorld.h"

#include <climits>
#include <optional>

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

struct OwedCase
{
    const char* name;
    int savedLevel;
    std::optional<int> savedPaidUpTo;
    std::vector<int> owed;
    int paidUpToAfterLoad;
};

class LevelRewardsOwedAtLoad : public EconomyTest, public ::testing::WithParamInterface<OwedCase>
{
};

TEST_P(LevelRewardsOwedAtLoad, AnnouncesOnlyTheUnpaidLevelsOnTheFirstFrame)
{
    const OwedCase& c = GetParam();
    Entry().Level = c.savedLevel;
    Entry().LevelRewardsPaidUpTo = c.savedPaidUpTo;
    std::vector<int> owed;
    std::vector<int> levelUps;
    Engine::Subscription o(player->OnLevelRewardsOwed, [&](int level) { owed.push_back(level); });
    Engine::Subscription up(player->OnLevelUp, [&](int level) { levelUps.push_back(level); });
    LoadQuietly();
    EXPECT_TRUE(owed.empty()) << "nothing is announced while loading";
    EXPECT_EQ(player->LevelRewardsPaidUpTo(), c.paidUpToAfterLoad);

    player->Update();
    player->Update();
    EXPECT_EQ(owed, c.owed) << "each owed level once, lowest first";
    EXPECT_TRUE(levelUps.empty()) << "an owed level is no new level";
    EXPECT_EQ(sounds.Count(SoundId::LevelUp), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SavedMarks, LevelRewardsOwedAtLoad,
    ::testing::Values(
        // Without the mark (older documents, and every one with nothing owed) every level was paid.
        OwedCase{"DocumentWithoutTheMark", 3, std::nullopt, {}, 3},
        OwedCase{"ZeroReadsAsAllPaid", 3, 0, {}, 3}, OwedCase{"EveryLevelPaid", 4, 4, {}, 4},
        OwedCase{"TwoLevelsWaitedAndWereLost", 4, 2, {3, 4}, 2},
        OwedCase{"NegativeReadsAsAllPaid", 3, -7, {}, 3},
        OwedCase{"SmallestNegativeReadsAsAllPaid", 3, INT_MIN, {}, 3},
        // Above the level (a crafted save): cut to the level, so the next level still pays.
        OwedCase{"AboveTheLevelIsCutToIt", 2, 4, {}, 2}, OwedCase{"HugeIsCutToTheLevel", 3, INT_MAX, {}, 3},
        // Levels past the configured ones have no rewards to owe.
        OwedCase{"CraftedLevelPastTheTopOwesOnlyConfiguredLevels", 1000000, 3, {4}, 3}),
    CaseName);

TEST_F(EconomyTest, AMarkCutToTheLevelLetsTheNextLevelPay)
{
    Entry().Level = 2;
    Entry().Experience = 0;
    Entry().LevelRewardsPaidUpTo = 4;
    LoadQuietly();
    player->AddExperience(20);
    ASSERT_EQ(player->PlayerLevel(), 3);
    const int gems = player->HardCurrency();
    EXPECT_TRUE(player->PayLevelRewards(3));
    EXPECT_EQ(player->HardCurrency(), gems + 9);
}

struct PayCase
{
    const char* name;
    int level;
    std::vector<int> paidBefore;
    bool pays;
    int moneyGain;
    int gemsGain;
};

class LevelRewardsPay : public EconomyTest, public ::testing::WithParamInterface<PayCase>
{
};

TEST_P(LevelRewardsPay, PaysAReachedLevelOnce)
{
    const PayCase& c = GetParam();
    Entry().Level = 3;
    Entry().LevelRewardsPaidUpTo = 1;
    LoadQuietly();
    for (int level : c.paidBefore)
        ASSERT_TRUE(player->PayLevelRewards(level));
    const BigInt money = player->GetCurrentMoney().Clone();
    const int gems = player->HardCurrency();
    std::vector<std::string> sources;
    Engine::Subscription r(player->OnHardCurrencyReceived,
                           [&](int, const std::string& tag) { sources.push_back(tag); });

    EXPECT_EQ(player->PayLevelRewards(c.level), c.pays);
    BigInt expectedMoney = money.Clone();
    expectedMoney.Add(BigInt(c.moneyGain));
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), expectedMoney.ToDecimalString());
    EXPECT_EQ(player->HardCurrency(), gems + c.gemsGain);
    EXPECT_EQ(sources, c.gemsGain > 0 ? std::vector<std::string>{"level_up"} : std::vector<std::string>{});
    EXPECT_FALSE(player->PayLevelRewards(c.level)) << "never twice";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRewardsPay,
                         ::testing::Values(PayCase{"MoneyAndGems", 2, {}, true, 5000, 5},
                                           PayCase{"GemsOnly", 3, {2}, true, 0, 9},
                                           PayCase{"AlreadyPaid", 2, {2}, false, 0, 0},
                                           PayCase{"BelowAPaidLevel", 2, {3}, false, 0, 0},
                                           PayCase{"NotReachedYet", 4, {}, false, 0, 0},
                                           PayCase{"TheStartingLevel", 1, {}, false, 0, 0}),
                         CaseName);

// The player state's save through the real file, with a kill (nothing saved) right after a pay.
class LevelRewardsThroughTheFile : public EconomyTest
{
protected:
    // A new run on the same folder: a new save service, tutorial and controller, loaded and stepped
    // once, as a main scene starts. Returns the levels announced as owed.
    std::vector<int> Restart()
    {
        player.reset();
        tutorial.reset();
        saves = std::make_unique<SaveManager>(
            clock, files, folder.Path(), SaveDefaultsSource{[] { return GameEnvironment::Dragons; }, {}, {}});
        GameSaveDtoV2* loaded = nullptr;
        saves->LoadNow([&](GameSaveDtoV2& d) { loaded = &d; });
        stored = loaded;
        Build();
        std::vector<int> owed;
        Engine::Subscription o(player->OnLevelRewardsOwed, [&](int level) { owed.push_back(level); });
        tutorial->LoadGameData(*loaded);
        player->LoadGameData(*loaded);
        player->Update();
        return owed;
    }
    // The mark as the last save wrote it.
    std::optional<int> StoredMark()
    {
        return saves->GetCurrentGameEnvironmentDtoFromSaveFile(*stored)->LevelRewardsPaidUpTo;
    }

    GameSaveDtoV2* stored = nullptr;
};

TEST_F(LevelRewardsThroughTheFile, AKillRightAfterThePayPaysItOnceAtTheNextStart)
{
    // A new player, saved once.
    EXPECT_TRUE(Restart().empty());
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_TRUE(Restart().empty());
    // Two levels gained while their windows wait, saved before either showed.
    player->AddExperience(10);
    player->AddExperience(20);
    ASSERT_EQ(player->PlayerLevel(), 3);
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_EQ(StoredMark(), 1);
    const std::string money = player->GetCurrentMoney().ToDecimalString();
    const int gems = player->HardCurrency();

    EXPECT_EQ(Restart(), (std::vector<int>{2, 3}));
    ASSERT_TRUE(player->PayLevelRewards(2));
    EXPECT_EQ(player->HardCurrency(), gems + 5);
    // Killed: the pay and its mark are lost together.

    EXPECT_EQ(Restart(), (std::vector<int>{2, 3}));
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), money);
    EXPECT_EQ(player->HardCurrency(), gems);
    ASSERT_TRUE(player->PayLevelRewards(2));
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_EQ(StoredMark(), 2);
    // Killed right after the save that holds the pay: level 3 is still owed, level 2 is not.

    EXPECT_EQ(Restart(), std::vector<int>{3});
    EXPECT_EQ(player->HardCurrency(), gems + 5);
    ASSERT_TRUE(player->PayLevelRewards(3));
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_EQ(StoredMark(), std::nullopt) << "nothing owed, nothing kept";

    EXPECT_TRUE(Restart().empty());
    EXPECT_TRUE(Restart().empty());
    BigInt expectedMoney = BigInt::Parse(money);
    expectedMoney.Add(BigInt(5000));
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), expectedMoney.ToDecimalString());
    EXPECT_EQ(player->HardCurrency(), gems + 5 + 9);
    EXPECT_EQ(player->LevelRewardsPaidUpTo(), 3);
}

} // namespace
