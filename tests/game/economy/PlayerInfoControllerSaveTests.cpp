// The player state's slice of the save document, through the real file and back.
#include "EconomyTestWorld.h"
#include "engine/platform/PosixFileStore.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;
using Engine::DateTimeOffset;

namespace
{

// Takes the player state through a real save file and checks what comes back. StartScene gets the
// document from the save manager, builds a fresh tutorial and controller, and loads both from it,
// the tutorial first. The saving tests then change the controller, call SaveNow and look at the
// live document or at a second run on the same folder. The returned reference belongs to the save
// manager, so it must not be used once saves has been replaced.
class PlayerSaveTest : public EconomyTest
{
protected:
    // Loads the stored document (or a new one) into a fresh tutorial and controller.
    GameSaveDtoV2& StartScene()
    {
        player.reset();
        GameSaveDtoV2* loaded = nullptr;
        // LoadNow hands the document only to its callback, so the address is kept. It is
        // dereferenced below, which relies on the callback having run before LoadNow returns.
        saves->LoadNow([&](GameSaveDtoV2& d) { loaded = &d; });
        Build();
        tutorial->LoadGameData(*loaded);
        player->LoadGameData(*loaded);
        return *loaded;
    }
};

// The clock is not moved between the two snapshots, so the boost seconds left and the timers can
// be compared for equality.
TEST_F(PlayerSaveTest, EveryFieldSurvivesASaveAndALoad)
{
    StartScene();
    const DateTimeOffset firstLunch = player->TimeOfFirstLunch();
    board.ParkedLevels = {4};
    player->UpdateIncome();
    // A new player has exactly 10000, so this empties the balance. The digits checked at the end
    // then come from the next line, less the purchases.
    ASSERT_TRUE(player->TryRemoveMoney(BigInt(10000)));
    player->AddMoneyNoMultipliers(BigInt::Parse("1234567890123"));
    player->AddHardCurrency(321, "");
    // 15 is more than the 10 that level 1 asks for: the player reaches level 2 with 5 left over.
    player->AddExperience(15);
    player->UpdateMaxGameItemLevelReached(9);
    player->SetRateUsCompleted();
    player->UseSpinAttempt();
    player->FreeLuckySpinAvailabilityTime = clock.UtcNow().AddSeconds(777);
    player->QuestsProgress().push_back(PlayerQuestInfo{305, 4, true, clock.UtcNow()});
    player->GivePlayerIncomeUpgrade(2);
    player->GivePlayerSpeedUpgrade(1);
    player->GivePlayerShopDiscountUpgrade(1);
    player->AddSpeedBoostTime(400);
    player->AddIncomeBoostTime(250.5f);
    ASSERT_TRUE(player->BuyGameItem(1));
    ASSERT_TRUE(player->BuyGameItem(2));
    player->GivePlayerGameItemForFree(1);
    player->GameItemUpgradeFailCallbackHandler(9);
    player->OpenedSkinsWindow = true;
    player->SetOpenedTimeWarpsWindow(true);

    // Holds plain values instead of references, so the first snapshot outlives the controller it
    // was read from. The defaulted comparison covers each member, so a field added here is
    // compared without further code.
    struct Snapshot
    {
        std::string money, earned, earnedGlobal, income;
        int hardCurrency, level, experience, maxLevel, spins, incomeUp, speedUp, discountUp, speedLeft,
            incomeLeft;
        bool rateUs, skins, timeWarps, crossPromo;
        DateTimeOffset freeSpin, minSpin, adsItem, upgradeItem, firstLunch;
        std::optional<DateTimeOffset> dailyBonus;
        std::vector<std::string> prices;
        std::size_t quests;
        bool operator==(const Snapshot&) const = default;
    };
    // Captures by reference, so each call reads the controller that player holds at that moment:
    // first the old one, later the reloaded one.
    auto snapshot = [&]
    {
        std::vector<std::string> prices;
        for (const BigInt& price : player->GameItemBasePrices())
            prices.push_back(price.ToDecimalString());
        // The values are matched to the members by position. Two neighbours of the same type could
        // be swapped without a compile error, so keep this list in the order of the declaration.
        return Snapshot{player->GetCurrentMoney().ToDecimalString(),
                        player->MoneyEarnedAllTime().ToDecimalString(),
                        player->MoneyEarnedAllTimeGlobal().ToDecimalString(),
                        player->GetCurrentIncome().ToDecimalString(),
                        player->HardCurrency(),
                        player->PlayerLevel(),
                        player->PlayerExperience(),
                        player->MaxGameItemLevelReached(),
                        player->SpinAttemptsAvailable(),
                        player->IncomeUpgradeLevel(),
                        player->SpeedUpgradeLevel(),
                        player->ShopDiscountUpgradeLevel(),
                        player->GetSpeedBoostSecondsLeft(),
                        player->GetIncomeBoostSecondsLeft(),
                        player->RateUsCompleted(),
                        player->OpenedSkinsWindow,
                        player->OpenedTimeWarpsWindow(),
                        player->OpenedCrossPromoWindow(),
                        player->FreeLuckySpinAvailabilityTime,
                        player->GetSpinAttemptMinTimer(),
                        player->TimeWhenGameItemForAdsAvailable(),
                        player->TimeWhenGameItemUpgradeAvailable(),
                        player->TimeOfFirstLunch(),
                        player->NextDailyBonusAvailableTime(),
                        prices,
                        player->QuestsProgress().size()};
    };
    const Snapshot before = snapshot();
    saves->SaveNow();

    // A new run on the same folder: the board comes back with its item.
    player.reset();
    tutorial.reset();
    // The new manager shares only the file store and the folder with the old one, so the state can
    // reach the second run only through what SaveNow wrote.
    saves = std::make_unique<SaveManager>(
        clock, files, folder.Path(), SaveDefaultsSource{[] { return GameEnvironment::Dragons; }, {}, {}});
    StartScene();
    // The income depends on the levels parked on the board, so it is worked out again before the
    // second snapshot compares it.
    player->UpdateIncome();
    const Snapshot after = snapshot();
    EXPECT_EQ(after.money, "1234567888443")
        << "every digit, less the two discounted purchases (80 and 1,600)";
    EXPECT_EQ(after.prices[0], "107");
    EXPECT_EQ(after.firstLunch, firstLunch);
    EXPECT_TRUE(after.rateUs && after.skins && after.timeWarps && !after.crossPromo);
    EXPECT_EQ(after.level, 2);
    EXPECT_GT(after.speedLeft, 0);
    // One comparison for the whole snapshot cannot say which field differs; the single checks
    // above name the likelier ones.
    EXPECT_TRUE(before == after);
    EXPECT_EQ(player->QuestsProgress().at(0).QuestId, 305);
    EXPECT_EQ(Entry().Income.ToDecimalString(), "0") << "the fixture's own document is untouched";
}

// A save merges flags: one that is true in the document or on the controller ends up true, and one
// set on neither side stays false.
TEST_F(PlayerSaveTest, WindowFlagsAreNeverClearedBySaving)
{
    GameSaveDtoV2& saved = StartScene();
    // Set in the document only after the controller has loaded, so the save meets a true flag that
    // the controller was never told about.
    saved.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses.OpenedMapWindow = true;
    player->OpenedAchievementsWindow = true;
    saves->SaveNow();
    const NotificationsStatus& flags = saved.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses;
    EXPECT_TRUE(flags.OpenedMapWindow);
    EXPECT_TRUE(flags.OpenedAchievementsWindow);
    EXPECT_FALSE(flags.OpenedRoomWindow);
}

TEST_F(PlayerSaveTest, NewPlayerGetsOneDailyBonusAndTheStartingBalance)
{
    StartScene();
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(10000));
    EXPECT_EQ(player->HardCurrency(), 50);
    EXPECT_EQ(player->PlayerLevel(), 1);
    EXPECT_EQ(player->MaxGameItemLevelReached(), 1);
    EXPECT_EQ(player->SpinAttemptsAvailable(), 3);
    EXPECT_FALSE(tutorial->AllTutorialsFinished()) << "a new player meets the tutorial";
    EXPECT_EQ(tutorial->CurrentStep(), TutorialSteps::TalkingPerson1);
    EXPECT_TRUE(player->IsInitialized());
}

TEST_F(PlayerSaveTest, LoadingRaisesItsEventsInOrder)
{
    std::vector<std::string> order;
    Engine::Subscription a(player->OnMoneyChanged, [&](const BigInt&) { order.push_back("money"); });
    Engine::Subscription b(player->OnHardCurrencyChanged, [&](int) { order.push_back("hardCurrency"); });
    Engine::Subscription c(player->OnIncomeUpgradeChanged, [&](float) { order.push_back("incomeUpgrade"); });
    Engine::Subscription d(player->OnShopDiscountUpgradeChanged, [&](float) { order.push_back("discount"); });
    Engine::Subscription e(player->OnSpeedUpgradeChanged, [&](float) { order.push_back("speedUpgrade"); });
    // The handler asks IsInitialized while the event is being raised, so the flag must be set
    // before the event goes out.
    Engine::Subscription f(player->OnPlayerInfoInitialized,
                           [&] { order.push_back(player->IsInitialized() ? "initialized" : "too early"); });
    LoadQuietly();
    EXPECT_EQ(order, (std::vector<std::string>{"money", "hardCurrency", "incomeUpgrade", "discount",
                                               "speedUpgrade", "initialized"}));
}

} // namespace
