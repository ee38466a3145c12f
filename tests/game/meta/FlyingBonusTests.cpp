// The flying bonus: when it appears and flies off, the window's offers and what each pays, and the
// banner's small flying items.
#include "TimedRewardsTestWorld.h"
#include "meta/FlyingBonusRewards.h"
#include "meta/FlyingBonusSchedule.h"
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"

#include <gtest/gtest.h>
#include <set>

namespace ZembraClicker::Testing
{
namespace
{

using Step = FlyingBonusSchedule::Step;

// The clock is declared before the schedule because members are built in declaration order and the
// schedule is constructed from it. Moving this clock is how each test moves the schedule's time.
class FlyingBonusTiming : public ::testing::Test
{
protected:
    // Sets the time inside the member initializer, so the schedule is already built at 11:58:00
    // and its first wait counts from there.
    static Engine::Clock StartingAt(Engine::DateTimeOffset now)
    {
        Engine::Clock clock;
        clock.SetUtcNow(now);
        return clock;
    }
    Engine::Clock clock = StartingAt(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 11, 58, 0));
    FlyingBonusSchedule schedule{clock};
};

TEST_F(FlyingBonusTiming, NeverAppearsOnItsOwnBeforeTheTutorialShowedIt)
{
    // Two hours is eighty times the 90-second wait, so just the false argument holds the bonus
    // back.
    for (int minute = 0; minute < 120; ++minute)
    {
        clock.AdvanceWallClock(60);
        EXPECT_EQ(schedule.Update(false), Step::None);
    }
    EXPECT_FALSE(schedule.IsActive());
}

TEST_F(FlyingBonusTiming, AppearsAfterNinetySecondsAndFliesOffAfterTwenty)
{
    // Both limits are strict. Exactly 90 seconds gives None and 90.5 gives Appear; the flight
    // counts from that Appear, so 20 seconds still give None and 20.5 give Disappear.
    clock.AdvanceWallClock(90);
    EXPECT_EQ(schedule.Update(true), Step::None) << "more than 90 seconds";
    clock.AdvanceWallClock(0.5);
    EXPECT_EQ(schedule.Update(true), Step::Appear);
    EXPECT_TRUE(schedule.IsActive());
    clock.AdvanceWallClock(20);
    EXPECT_EQ(schedule.Update(true), Step::None);
    clock.AdvanceWallClock(0.5);
    EXPECT_EQ(schedule.Update(true), Step::Disappear);
    EXPECT_FALSE(schedule.IsActive());
    // The next one waits 90 seconds from the disappearance.
    clock.AdvanceWallClock(89);
    // 89 seconds are too few and 91 are enough. Counted from the appearance, 20.5 + 89 = 109.5
    // seconds would already have brought the next bonus here.
    EXPECT_EQ(schedule.Update(true), Step::None);
    clock.AdvanceWallClock(2);
    EXPECT_EQ(schedule.Update(true), Step::Appear);
}

TEST_F(FlyingBonusTiming, TheWaitStartsAgainWhenTheWindowCloses)
{
    clock.AdvanceWallClock(100);
    ASSERT_EQ(schedule.Update(true), Step::Appear);
    // The bonus appeared at 11:59:40. The tap comes 20 seconds later with no Update between, so it
    // meets a bonus that is still active.
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 12, 0, 0));
    schedule.Tapped();
    EXPECT_FALSE(schedule.IsActive());
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 12, 0, 30));
    // Restarts the wait at 12:00:30, which makes 12:02:00 exactly 90 seconds and still too early.
    // Counted from the tap at 12:00:00, the bonus would be due by then.
    schedule.ResetSpawnTimer();
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 12, 2, 0));
    EXPECT_EQ(schedule.Update(true), Step::None);
    clock.AdvanceWallClock(1);
    EXPECT_EQ(schedule.Update(true), Step::Appear);
}

TEST_F(FlyingBonusTiming, AFrameGapWhileFlyingSendsItAwayAtOnce)
{
    clock.AdvanceWallClock(100);
    ASSERT_EQ(schedule.Update(true), Step::Appear);
    // The app was frozen for ten minutes: the bonus is long gone, not tappable on return.
    clock.AdvanceWallClock(600);
    // The 600 seconds end the flight but aren't credited to the next wait as well: a second Update
    // at the same instant gives None, not a new Appear.
    EXPECT_EQ(schedule.Update(true), Step::Disappear);
    EXPECT_EQ(schedule.Update(true), Step::None);
}

TEST_F(FlyingBonusTiming, TheTutorialsBonusStaysUntilTapped)
{
    // This bonus has no 20-second limit, and it flies even though Update is told false; Tapped
    // ends it.
    schedule.ShowForTutorial();
    clock.AdvanceWallClock(48 * 3600.0);
    EXPECT_EQ(schedule.Update(false), Step::None);
    EXPECT_TRUE(schedule.IsActive());
    schedule.Tapped();
    EXPECT_FALSE(schedule.IsActive());
}

class FlyingBonusOffer : public TimedRewardsTest
{
protected:
    FlyingBonusRewards rewards{*player, nullptr};
};

TEST_F(FlyingBonusOffer, BeforeTheTutorialItIsAlwaysTheBoostAfterwardsEachOfTheThree)
{
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(rewards.Choose(false), FlyingBonusUfoWindowRewardType::IncomeBoost);
    // A set drops repeats and order, so sixty draws must just bring up each of the three offers
    // and no other value, such as Unknown.
    std::set<FlyingBonusUfoWindowRewardType> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(rewards.Choose(true));
    EXPECT_EQ(seen, (std::set{FlyingBonusUfoWindowRewardType::LootBoxes,
                              FlyingBonusUfoWindowRewardType::IncomeBoost,
                              FlyingBonusUfoWindowRewardType::FreeGold}));
    rewards.ForceNext(FlyingBonusUfoWindowRewardType::FreeGold);
    EXPECT_EQ(rewards.Choose(true), FlyingBonusUfoWindowRewardType::FreeGold);
}

TEST_F(FlyingBonusOffer, TheFreeGoldPaysExactlyTheAmountShown)
{
    // 30 a second for 7.5 minutes.
    const BigInt shown = rewards.FreeGoldAmount();
    EXPECT_EQ(shown, BigInt(13500));
    ASSERT_TRUE(rewards.Pay(FlyingBonusUfoWindowRewardType::FreeGold));
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(23500));
}

TEST_F(FlyingBonusOffer, TheBoostAddsAMinute)
{
    ASSERT_TRUE(rewards.Pay(FlyingBonusUfoWindowRewardType::IncomeBoost));
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), 60);
    EXPECT_TRUE(player->IsIncomeBoostActive());
}

// One wallet and offer with the expected outcome: gems is the balance before, paid the returned
// value, boostAfter the seconds of income boost left.
struct GemsCase
{
    const char* name;
    FlyingBonusUfoWindowRewardType type;
    int gems;
    bool paid;
    int gemsAfter;
    int boostAfter;
};

class FlyingBonusForGems : public FlyingBonusOffer, public ::testing::WithParamInterface<GemsCase>
{
};

TEST_P(FlyingBonusForGems, TakesThreeGemsOrNothing)
{
    const GemsCase& c = GetParam();
    // Empties the wallet first, so the case starts with exactly its own gems whatever the
    // fixture's player owns.
    player->TryRemoveHardCurrency(player->HardCurrency(), "");
    player->AddHardCurrency(c.gems, "");
    EXPECT_EQ(rewards.PayForHardCurrency(c.type), c.paid);
    EXPECT_EQ(player->HardCurrency(), c.gemsAfter);
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), c.boostAfter);
}

// The price is three: 3 - 3 = 0 and 10 - 3 = 7, while two gems are refused and stay two. The
// Unknown row can afford the price and still keeps its ten, so a reward that can't be given must
// not cost anything.
INSTANTIATE_TEST_SUITE_P(
    Wallets, FlyingBonusForGems,
    ::testing::Values(GemsCase{"BoostWithThree", FlyingBonusUfoWindowRewardType::IncomeBoost, 3, true, 0, 60},
                      GemsCase{"BoostWithTwo", FlyingBonusUfoWindowRewardType::IncomeBoost, 2, false, 2, 0},
                      GemsCase{"BoxesWithTen", FlyingBonusUfoWindowRewardType::LootBoxes, 10, true, 7, 0},
                      GemsCase{"UnknownTakesNothing", FlyingBonusUfoWindowRewardType::Unknown, 10, false, 10,
                               0}),
    CaseName);

TEST_F(FlyingBonusOffer, AnUnknownRewardPaysNothing)
{
    log.Clear();
    EXPECT_FALSE(rewards.Pay(FlyingBonusUfoWindowRewardType::Unknown));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Trying to give unknown reward for flying bonus."));
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(10000));
}

// The ad name is a fixed prefix plus the offer's type name. Parsing takes the bare type name, and
// a name it doesn't know gives nullopt, not the Unknown value.
TEST(FlyingBonusNames, TheAdRewardNameCarriesTheOffer)
{
    EXPECT_EQ(FlyingBonusRewards::AdRewardName(FlyingBonusUfoWindowRewardType::IncomeBoost),
              "flying_bonus_ufo_reward_IncomeBoost");
    EXPECT_EQ(FlyingBonusRewards::AdRewardName(FlyingBonusUfoWindowRewardType::LootBoxes),
              "flying_bonus_ufo_reward_LootBoxes");
    EXPECT_EQ(FlyingBonusRewards::ParseTypeName("FreeGold"), FlyingBonusUfoWindowRewardType::FreeGold);
    EXPECT_EQ(FlyingBonusRewards::ParseTypeName("Gold"), std::nullopt);
}

// The edge itself, -1500, stays put. The pairs beyond it fit 3000 minus the overshoot modulo 1500:
// -1510 is 10 past and lands on 2990, and -3100 is 1600 past, which leaves 100 and lands on 2900.
TEST(BonusSplash, SmallItemsComeRoundFromTheLeftEdge)
{
    const std::pair<float, float> moves[] = {
        {-1510.0f, 2990.0f}, {-1500.0f, -1500.0f}, {-3100.0f, 2900.0f}, {200.0f, 200.0f}};
    for (const auto& [x, wrapped] : moves)
        EXPECT_FLOAT_EQ(BonusEffectSplashScreenWindowHandler::WrapFlyingItemX(x), wrapped) << x;
}

// A name outside the five kinds, such as Gems, reads as Unknown here, where the offer's
// ParseTypeName gives nullopt.
TEST(BonusSplash, KindsReadByName)
{
    const std::pair<const char*, BonusSplashRewardType> names[] = {
        {"Earnings", BonusSplashRewardType::Earnings},
        {"LootBox", BonusSplashRewardType::LootBox},
        {"FlySpeed", BonusSplashRewardType::FlySpeed},
        {"SoftCurrency", BonusSplashRewardType::SoftCurrency},
        {"HardCurrency", BonusSplashRewardType::HardCurrency},
        {"Gems", BonusSplashRewardType::Unknown}};
    for (const auto& [name, type] : names)
        EXPECT_EQ(BonusEffectSplashScreenWindowHandler::ParseRewardType(name), type) << name;
}

} // namespace
} // namespace ZembraClicker::Testing
