// The speed boost's milestone rewards and cooldowns, the boost's cap, its expiry after a frozen
// app, and the correction of reward times that lie too far ahead.
#include "EconomyTestWorld.h"
#include "economy/SpeedBoostRewards.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

class SpeedBoostRewardsTest : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        LoadQuietly();
        player->Update();
        // 100 a second of base income: the income rewards are 0.15 h and 0.4 h of it.
        board.ParkedLevels = {10};
        player->UpdateIncome();
    }

    // One purchase of the window: 150 s more, then the reward check.
    std::vector<int> Add150()
    {
        player->AddSpeedBoostTime(150);
        return rewards.GiveRewardsIfCan(*player, player->GetSpeedBoostSecondsLeft(), clock.LocalNow());
    }

    SpeedBoostRewards rewards;
};

TEST_F(SpeedBoostRewardsTest, ChargingInStepsPaysEachRewardAtItsMarkOnceAndStopsAtTheCap)
{
    // Addition n leaves 150 n seconds (900 at most); the rewards come at 300, 600 and 870+.
    const std::vector<std::vector<int>> expected = {{}, {1}, {}, {2}, {}, {3}, {}};
    const std::vector<int> secondsLeft = {150, 300, 450, 600, 750, 900, 900};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(Add150(), expected[i]) << "addition " << i + 1;
        EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), secondsLeft[i]) << "addition " << i + 1;
    }
    // 13 gems, 0.15 h and 0.4 h of 100 a second without multipliers.
    EXPECT_EQ(player->HardCurrency(), 13);
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), std::to_string(10000 + 54000 + 144000));
}

TEST_F(SpeedBoostRewardsTest, EachRewardWaitsOutItsOwnCooldown)
{
    for (int i = 0; i < 6; ++i)
        Add150();
    const auto start = clock.LocalNow();
    struct Case
    {
        double secondsLater;
        bool reward1, reward2, reward3;
    };
    for (const Case& c :
         {Case{899, false, false, false}, Case{900, true, false, false}, Case{1800, true, true, false},
          Case{7199, true, true, false}, Case{7200, true, true, true}})
    {
        const auto at = start.AddSeconds(c.secondsLater);
        EXPECT_EQ(rewards.IsDue(1, at), c.reward1) << c.secondsLater;
        EXPECT_EQ(rewards.IsDue(2, at), c.reward2) << c.secondsLater;
        EXPECT_EQ(rewards.IsDue(3, at), c.reward3) << c.secondsLater;
    }
    EXPECT_EQ(rewards.SecondsUntilAvailable(3, start.AddSeconds(30)), 7170);
}

TEST_F(SpeedBoostRewardsTest, TheBoostEndsAfterAFrozenGapAndTheMusicGoesBack)
{
    player->AddSpeedBoostTime(150);
    ASSERT_TRUE(player->IsSpeedBoostActive());
    clock.SetUtcNow(clock.UtcNow().AddSeconds(149));
    player->Update();
    EXPECT_TRUE(player->IsSpeedBoostActive());
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 1);
    // The app was frozen far past the end: the next frame ends the boost.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(3600));
    player->Update();
    EXPECT_FALSE(player->IsSpeedBoostActive());
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 0);
    EXPECT_EQ(sounds.SpeedBoostSwitches, (std::vector<bool>{true, false}));
    // A new boost starts from now, not from the old finish time.
    player->AddSpeedBoostTime(150);
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 150);
}

TEST_F(SpeedBoostRewardsTest, SavedTimesBeyondTheirCooldownAreResetWithAnError)
{
    const auto now = clock.LocalNow();
    SpeedBoostRewardsSaveEntryDto saved;
    saved.Reward1NextAvailableTime = now.AddSeconds(86400);
    saved.Reward2NextAvailableTime = now.AddSeconds(1800); // exactly its cooldown: kept
    saved.Reward3NextAvailableTime = now.AddSeconds(-5);
    rewards.LoadGameData(saved, now);
    EXPECT_EQ(rewards.NextAvailableTime(1), now.AddSeconds(900));
    EXPECT_EQ(rewards.NextAvailableTime(2), now.AddSeconds(1800));
    EXPECT_EQ(rewards.NextAvailableTime(3), now.AddSeconds(-5));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "further away then 900 seconds"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "further away then 1800 seconds"));

    SpeedBoostRewardsSaveEntryDto back;
    rewards.SaveGameData(back);
    EXPECT_EQ(back.Reward1NextAvailableTime, now.AddSeconds(900));
    EXPECT_EQ(back.Reward3NextAvailableTime, now.AddSeconds(-5));
}

TEST_F(SpeedBoostRewardsTest, HardCurrencyGrantsSaturateAtTheTopOfTheIntRange)
{
    player->AddHardCurrency(std::numeric_limits<int>::max() - 60, "test");
    player->AddHardCurrency(100, "test");
    EXPECT_EQ(player->HardCurrency(), std::numeric_limits<int>::max());
}

} // namespace
