// Item prices, buying, the offer of several copies, free items and skins.
#include "EconomyTestWorld.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

// Buys items and skins through the player controller and checks what each purchase costs,
// delivers, announces or refuses. A purchase first passes its checks, then takes the currency and
// puts the item on the board; buying with money also raises that level's price. If the level
// qualifies, an offer of more copies reaches the fake windows object, and tests answer it through
// its Accepted and Declined callbacks. The board, banner, skins and clock are fakes that tests set
// up or read. Saved values take effect on loading, so a test that changes them builds and loads
// again.
class PricesTest : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // Set before the load, which takes the balance from this entry. A million covers every
        // money purchase these tests expect to succeed.
        Entry().Money = BigInt(1'000'000);
        LoadQuietly();
    }

    // All offers open: tutorial done (a new player's document), and a high top level.
    void ReachTopLevel(int level)
    {
        // The top level is read on loading, so the entry changes first. Call this helper before
        // granting hard currency or subscribing, because it builds and loads again.
        Entry().MaxGameItemLevelReached = level;
        Build();
        LoadQuietly();
        // A fatal assertion inside a helper ends only the helper; the calling test would carry on
        // after a failure here.
        ASSERT_TRUE(tutorial->AllTutorialsFinished());
    }
};

struct GrowthCase
{
    const char* name;
    int level;
    int discountLevel;
    const char* paid;
    // The stored price, without the discount.
    const char* nextBasePrice;
    // The price carried by the change event, with the discount applied: 2,350 × 0.8 = 1,880.
    const char* nextShownPrice;
};

class PriceGrowthTest : public PricesTest, public ::testing::WithParamInterface<GrowthCase>
{
};

// The charge uses the price from before the growth. At level 2 with discount level 1 the player
// pays 2,000 × 0.8 = 1,600, and the stored price grows from the full 2,000 to 2,350. Growing the
// discounted price instead would make the discount compound with each purchase.
TEST_P(PriceGrowthTest, GrowsTheBasePriceAndChargesTheDiscountedOne)
{
    const GrowthCase& c = GetParam();
    player->GivePlayerShopDiscountUpgrade(c.discountLevel);
    std::vector<std::pair<int, std::string>> priceEvents;
    // Subscribed after the discount is granted, so the list holds only what the purchase raises:
    // one event, for the bought level.
    Engine::Subscription s(player->OnGameItemPriceChanged, [&](int level, const BigInt& price)
                           { priceEvents.emplace_back(level, price.ToDecimalString()); });
    // Cloned to keep the balance from before the charge for the subtraction below.
    const BigInt before = player->GetCurrentMoney().Clone();

    ASSERT_TRUE(player->BuyGameItem(c.level));
    EXPECT_EQ(before.TrySubstract(player->GetCurrentMoney())->ToDecimalString(), c.paid);
    // Levels count from 1 and the price list from 0.
    EXPECT_EQ(player->GameItemBasePrices()[static_cast<std::size_t>(c.level - 1)].ToDecimalString(),
              c.nextBasePrice);
    EXPECT_EQ(priceEvents, (std::vector<std::pair<int, std::string>>{{c.level, c.nextShownPrice}}));
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceGrowthTest,
    ::testing::Values(GrowthCase{"LevelOneGrowsBySevenPercent", 1, 0, "100", "107", "107"},
                      GrowthCase{"OtherLevelsUseTheConfiguredGrowth", 2, 0, "2000", "2350", "2350"},
                      GrowthCase{"DiscountNeverChangesTheStoredPrice", 2, 1, "1600", "2350", "1880"}),
    CaseName);

struct RefusalCase
{
    const char* name;
    // Level 3 costs 3,000, so 2,999 is one short and 3,000 is just enough to reach the check for
    // space.
    int money;
    bool freeSpace;
    WarningMessages warning;
};

class BuyRefusalTest : public PricesTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(BuyRefusalTest, WarnsAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    Entry().Money = BigInt(c.money);
    Build();
    LoadQuietly();
    board.FreeSpace = c.freeSpace;
    int bought = 0;
    Engine::Subscription s(player->OnNewGameItemBought, [&] { ++bought; });
    EXPECT_FALSE(player->BuyGameItem(3));
    // Exactly one warning is shown, even when both money and space are missing.
    EXPECT_EQ(banner.Shown, std::vector<WarningMessages>{c.warning});
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(c.money));
    // A refused purchase must not grow the price either.
    EXPECT_EQ(player->GetCurrentGameItemPriceForLevel(3), BigInt(3000));
    EXPECT_TRUE(board.Spawned.empty());
    EXPECT_EQ(bought, 0);
}

// Money is tested before space.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BuyRefusalTest,
    ::testing::Values(RefusalCase{"PoorWithRoom", 2999, true, WarningMessages::NotEnoughMoney},
                      RefusalCase{"PoorAndFull", 2999, false, WarningMessages::NotEnoughMoney},
                      RefusalCase{"RichAndFull", 3000, false, WarningMessages::NoFreePlatforms}),
    CaseName);

TEST_F(PricesTest, UnknownLevelsAreRefusedWithTheirMessages)
{
    EXPECT_FALSE(player->BuyGameItem(0));
    // The config has 20 levels, so 0 and 21 lie just outside either end.
    EXPECT_FALSE(player->BuyGameItem(21));
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to buy GameItem but it is unknown. gameItemLevel: 21, Count: 20"));
    // An unknown level still yields a price of 1 along with the logged error, so a caller can't
    // tell from the value alone that the level is missing.
    EXPECT_EQ(player->GetCurrentGameItemPriceForLevel(21), BigInt(1));
    EXPECT_TRUE(LoggedExactly(
        log, Engine::LogLevel::Error,
        "Trying to get current GameItem price but it is unknown. gameItemLevel: 21, Count: 20"));
    EXPECT_FALSE(player->BuyGameItemForHardCurrency(21));
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to get price for an gameItemLevel(21) that is not defined."));
    EXPECT_TRUE(board.Spawned.empty());
}

TEST_F(PricesTest, BoughtItemArrivesInItsBoxAndMoneyIsAnnounced)
{
    std::vector<std::string> events;
    Engine::Subscription m(player->OnMoneyChanged, [&](const BigInt& money)
                           { events.push_back("money " + money.ToDecimalString()); });
    Engine::Subscription b(player->OnNewGameItemBought, [&] { events.push_back("bought"); });
    ASSERT_TRUE(player->BuyGameItem(1));
    // The balance is announced before the purchase, so a handler of the second event already sees
    // the reduced money.
    EXPECT_EQ(events, (std::vector<std::string>{"money 999900", "bought"}));
    // An item paid with money comes in a Tier2 box. The last field is false for paid items and
    // true for free ones and extra copies.
    EXPECT_EQ(board.Spawned, (std::vector<SpawnedItem>{{1, LootBoxTier::Tier2, false}}));
    EXPECT_EQ(sounds.Count(SoundId::Purchase), 1);
}

TEST_F(PricesTest, HardCurrencyPurchaseTakesItsTagAndLeavesThePriceAlone)
{
    // Enough for one level 4 item at 40; the 5 left over can't pay for level 1 afterwards.
    player->AddHardCurrency(45, "");
    std::vector<std::pair<int, std::string>> spent;
    Engine::Subscription s(player->OnHardCurrencySpent,
                           [&](int a, const std::string& tag) { spent.emplace_back(a, tag); });

    board.FreeSpace = false;
    EXPECT_FALSE(player->BuyGameItemForHardCurrency(4));
    EXPECT_EQ(player->HardCurrency(), 45) << "a full board takes nothing";
    board.FreeSpace = true;
    EXPECT_TRUE(player->BuyGameItemForHardCurrency(4));
    EXPECT_FALSE(player->BuyGameItemForHardCurrency(1));

    EXPECT_EQ(banner.Shown, (std::vector<WarningMessages>{WarningMessages::NoFreePlatforms,
                                                          WarningMessages::NotEnoughHardCurrency}));
    // A single entry: neither refused purchase reports any spending.
    EXPECT_EQ(spent, (std::vector<std::pair<int, std::string>>{{40, "game_item"}}));
    EXPECT_EQ(player->HardCurrency(), 5);
    EXPECT_EQ(board.Spawned, (std::vector<SpawnedItem>{{4, LootBoxTier::Tier3, false}}));
    // Still the starting price, since only purchases with money make it grow.
    EXPECT_EQ(player->GetCurrentGameItemPriceForLevel(4), BigInt(4000));
}

struct PriceOfferCase
{
    const char* name;
    int level;
    // 0: no offer.
    int copies;
};

class UpgradeOfferTest : public PricesTest, public ::testing::WithParamInterface<PriceOfferCase>
{
};

// The copies shrink as the bought level nears the top level of 20: ten below gives 16, nine or
// seven below gives 8, six or five gives 4, four or three gives 2, and two below gives no offer.
// Level 4 gets none despite being 16 below, while level 5 does.
TEST_P(UpgradeOfferTest, CopiesDependOnTheDistanceBelowTheTopLevel)
{
    const PriceOfferCase& c = GetParam();
    ReachTopLevel(20);
    // The purchase itself succeeds in every case, including those without an offer.
    ASSERT_TRUE(player->BuyGameItem(c.level));
    if (c.copies == 0)
    {
        EXPECT_TRUE(windows.Offers.empty());
        return;
    }
    // Fatal, because the lines below index the first offer.
    ASSERT_EQ(windows.Offers.size(), 1u);
    EXPECT_EQ(windows.Offers[0].Level, c.level);
    EXPECT_EQ(windows.Offers[0].Copies, c.copies);
}

INSTANTIATE_TEST_SUITE_P(Offers, UpgradeOfferTest,
                         ::testing::Values(PriceOfferCase{"Level10", 10, 16},
                                           PriceOfferCase{"Level11", 11, 8}, PriceOfferCase{"Level13", 13, 8},
                                           PriceOfferCase{"Level14", 14, 4}, PriceOfferCase{"Level15", 15, 4},
                                           PriceOfferCase{"Level16", 16, 2}, PriceOfferCase{"Level17", 17, 2},
                                           PriceOfferCase{"Level18", 18, 0},
                                           PriceOfferCase{"Level4NeverOffered", 4, 0},
                                           PriceOfferCase{"Level5", 5, 16}),
                         CaseName);

TEST_F(PricesTest, NoOfferWhileTheTutorialRunsOrTheTimerWaits)
{
    Entry().MaxGameItemLevelReached = 20;
    // An empty step list leaves the tutorial unfinished, which blocks the offer even though level
    // 10 is far enough below the top.
    document.TutorialV2StepsList.clear();
    Build();
    LoadQuietly();
    ASSERT_FALSE(tutorial->AllTutorialsFinished());
    EXPECT_FALSE(player->CanGameItemBeUpgraded(10));

    // Restored before the helper runs, since the helper asserts that the tutorial is finished.
    document.TutorialV2StepsList = TutorialManager::GetCompletelyFinishedTutorialList();
    ReachTopLevel(20);
    EXPECT_TRUE(player->CanGameItemBeUpgraded(10));
    // Turning an offer down starts the waiting time, which blocks further offers until it ends.
    player->GameItemUpgradeFailCallbackHandler(10);
    EXPECT_FALSE(player->CanGameItemBeUpgraded(10));
    // The wait may be any length from 180 to 299 seconds, so the test reads the actual value
    // instead of assuming one.
    const double wait = player->TimeWhenGameItemUpgradeAvailable().SecondsSince(clock.UtcNow());
    EXPECT_GE(wait, 180);
    EXPECT_LE(wait, 299);
    // Moves the clock exactly to the end of the wait, the first moment at which the offer counts
    // as available again.
    clock.AdvanceWallClock(wait);
    EXPECT_TRUE(player->CanGameItemBeUpgraded(10));
}

// The paid item is on the board from the moment of purchase; the offer only adds to it.
struct OfferOutcomeCase
{
    const char* name;
    bool forHardCurrency;
    // Accepted with this count; nothing: declined.
    std::optional<int> acceptedCount;
    // Everything on the board after the answer, in order of arrival, with the paid item first.
    std::vector<SpawnedItem> spawned;
};

class OfferOutcomeTest : public PricesTest, public ::testing::WithParamInterface<OfferOutcomeCase>
{
};

TEST_P(OfferOutcomeTest, DeliversThePaidItemAtPurchase)
{
    const OfferOutcomeCase& c = GetParam();
    ReachTopLevel(20);
    player->AddHardCurrency(500, "");
    ASSERT_TRUE(c.forHardCurrency ? player->BuyGameItemForHardCurrency(15) : player->BuyGameItem(15));
    ASSERT_EQ(windows.Offers.size(), 1u);
    ASSERT_EQ(board.Spawned.size(), 1u) << "on the board before the offer is answered";

    // The accepted count includes the item already paid for: accepting 4 adds three copies, and
    // accepting 2 adds one.
    if (c.acceptedCount)
        windows.Offers[0].Accepted(15, *c.acceptedCount);
    else
        windows.Offers[0].Declined(15);
    EXPECT_EQ(board.Spawned, c.spawned);
    // Either answer starts the wait, not just a refusal.
    EXPECT_FALSE(player->IsGameItemUpgradeAvailable());
}

// The box shows how the item was paid for: Tier2 for money, Tier3 for hard currency.
const SpawnedItem Paid2{15, LootBoxTier::Tier2, false};
const SpawnedItem Paid3{15, LootBoxTier::Tier3, false};
// Extra copies come in a Tier3 box whichever currency paid for the first item.
const SpawnedItem Copy{15, LootBoxTier::Tier3, true};

INSTANTIATE_TEST_SUITE_P(
    OfferOutcomes, OfferOutcomeTest,
    ::testing::Values(OfferOutcomeCase{"DeclinedAddsNothing", false, std::nullopt, {Paid2}},
                      OfferOutcomeCase{"AcceptedAddsTheOtherCopies", false, 4, {Paid2, Copy, Copy, Copy}},
                      OfferOutcomeCase{"HardCurrencyDeclined", true, std::nullopt, {Paid3}},
                      OfferOutcomeCase{"HardCurrencyAccepted", true, 2, {Paid3, Copy}}),
    CaseName);

TEST_F(PricesTest, FreeItemForAdsNeedsLevelSixAndWaitsAfterUse)
{
    // The player loaded by the fixture has not reached level 6 yet.
    EXPECT_FALSE(player->IsFreeGameItemForAdsAvailable());
    ReachTopLevel(6);
    EXPECT_TRUE(player->IsFreeGameItemForAdsAvailable());
    player->GivePlayerGameItemForFree(3);
    EXPECT_EQ(board.Spawned, (std::vector<SpawnedItem>{{3, LootBoxTier::Tier3, true}}));
    EXPECT_FALSE(player->IsFreeGameItemForAdsAvailable());
    // 299 seconds is enough for the free item to return.
    clock.AdvanceWallClock(299);
    EXPECT_TRUE(player->IsFreeGameItemForAdsAvailable());
}

TEST_F(PricesTest, SkinsAreBoughtWithTheirWorldTags)
{
    skins.PlatformPrices[{GameEnvironment::Dragons, 3}] = 20;
    skins.BackgroundPrices[{GameEnvironment::Dragons, 2}] = 30;
    // Platform skin 4 has a price only in the other world. Buying it has to fail as undefined,
    // which shows that prices are looked up for the player's current world.
    skins.PlatformPrices[{GameEnvironment::Monsters, 4}] = 1;
    player->AddHardCurrency(40, "");
    std::vector<std::string> tags;
    Engine::Subscription s(player->OnHardCurrencySpent,
                           [&](int, const std::string& tag) { tags.push_back(tag); });

    EXPECT_TRUE(player->BuyPlatformSkinForHardCurrency(3));
    // The first skin leaves 40 - 20 = 20, too little for a price of 30, so this is refused with a
    // banner. The two undefined skins after it are only logged.
    EXPECT_FALSE(player->BuyBackgroundSkinForHardCurrency(2));
    EXPECT_FALSE(player->BuyPlatformSkinForHardCurrency(4));
    EXPECT_FALSE(player->BuyBackgroundSkinForHardCurrency(9));

    // Tags are compared letter by letter, and the platform and background forms differ in
    // capitals.
    EXPECT_EQ(tags, std::vector<std::string>{"md_platformskin_3"});
    EXPECT_EQ(board.PlatformSkinsBought, std::vector<int>{3});
    EXPECT_TRUE(board.BackgroundSkinsBought.empty());
    EXPECT_EQ(banner.Shown, std::vector<WarningMessages>{WarningMessages::NotEnoughHardCurrency});
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to buy platform skin with ID(4) that is not defined."));
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to buy background skin with ID(9) that is not defined."));

    // Brings the balance back to 40, so the purchase refused above now goes through.
    player->AddHardCurrency(20, "");
    EXPECT_TRUE(player->BuyBackgroundSkinForHardCurrency(2));
    EXPECT_EQ(tags.back(), "md_backgroundSkin_2");
}

struct PriceListCase
{
    const char* name;
    std::vector<int> saved;
    std::size_t count;
    bool warned;
};

// Derives from the plain economy fixture and calls InitGameItemPrices directly, without loading a
// player first.
class PriceListTest : public EconomyTest, public ::testing::WithParamInterface<PriceListCase>
{
};

// Saved prices are kept by position and only the missing tail comes from the config: with two
// saved prices, entries 3 to 20 are the configured ones. A list longer than the config keeps all
// its entries and logs no warning.
TEST_P(PriceListTest, ShortListsGetTheConfiguredPricesAppended)
{
    const PriceListCase& c = GetParam();
    Entry().CurrentGameItemsPrices.clear();
    for (int price : c.saved)
        Entry().CurrentGameItemsPrices.push_back(BigInt(price));
    player->InitGameItemPrices(Entry());
    const auto& prices = player->GameItemBasePrices();
    ASSERT_EQ(prices.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i)
    {
        // The config is read only past the end of the saved list, so the 22-entry case never
        // indexes beyond its 20 items.
        const BigInt expected =
            i < c.saved.size() ? BigInt(c.saved[i]) : configs->GetGameItemsDto().GameItems[i].Price.Clone();
        EXPECT_EQ(prices[i], expected) << i;
    }
    EXPECT_EQ(LoggedExactly(
                  log, Engine::LogLevel::Warning,
                  "Config file has more GameItems than SaveFile. Adding new GameItems to current player."),
              c.warned);
}

INSTANTIATE_TEST_SUITE_P(PriceLists, PriceListTest,
                         ::testing::Values(PriceListCase{"Empty", {}, 20, true},
                                           PriceListCase{"Short", {111, 2222}, 20, true},
                                           PriceListCase{"Longer", std::vector<int>(22, 5), 22, false}),
                         CaseName);

} // namespace
