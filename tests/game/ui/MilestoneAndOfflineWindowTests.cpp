// The offline-earnings window pays only a boost's extra (the base was paid when the absence was
// counted), adds up a second absence, and settles a boost once even when the video answers late;
// the several-copies offer settles exactly one of its two outcomes per opening.
#include "MainUiTestWorld.h"
#include "engine/render/Text.h"
#include "services/AdsManager.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

class OfflineWindow : public MainUiTest
{
protected:
    OfflineWindow() : window(AddWindow<OfflineEarningsWindow>("OfflineEarningsWindow"))
    {
        Engine::Runtime::BuildScope scope(runtime);
        ads = &runtime.CreateObject("AdsManager").AddComponent<AdsManager>();
        ads->Construct(network, nullptr, nullptr, routineRunner, player.get(), nullptr);
        amountText = &window.Object().CreateChild("Amount").AddComponent<Engine::Text>();
        // Init asks for seven groups. These are bare objects with one name, and no test here looks
        // at which of them is shown.
        std::array<Engine::GameObject*, 7> groups{};
        for (auto& group : groups)
            group = &window.Object().CreateChild("Group");
        window.Construct(*mainUi, &sounds, *player, ads, nullptr, *routineRunner);
        window.Init(*amountText, groups, window.Object().CreateChild("Bonus"), amountText->Object());
    }
    // The network is a member of this class and is gone before the runtime in the base class. The
    // ads manager was given that network, so its object has to be destroyed here first, while the
    // network still exists.
    ~OfflineWindow() override { runtime.DestroyImmediate(ads->Object()); }
    void SetUp() override
    {
        MainUiTest::SetUp();
        Frames(1);
    }
    // A clone, so that a figure taken before a payment does not move with it.
    BigInt Money() const { return player->GetCurrentMoney().Clone(); }
    BigInt Plus(const BigInt& a, int b) const
    {
        BigInt sum = a.Clone();
        sum.Add(BigInt(b));
        return sum;
    }

    OfflineEarningsWindow& window;
    ScriptedAdNetwork network;
    AdsManager* ads = nullptr;
    Engine::Text* amountText = nullptr;
};

TEST_F(OfflineWindow, EachWayOutPaysOnlyTheExtraOfItsBoost)
{
    struct Case
    {
        const char* name;
        std::function<void()> act;
        // What is paid beyond the 1000 that counts as already paid: tripling adds 2000 and
        // doubling adds 1000.
        int extra;
        int hardCurrencySpent;
    };
    const std::vector<Case> cases = {
        {"close", [this] { window.CloseWindow(); }, 0, 0},
        {"triple for gems", [this] { window.BuyOfflineEarningsBoostForHardCurrency(); }, 2000, 5},
        {"double for a video",
         [this]
         {
             window.BuyOfflineEarningsBoostForAds();
             network.RewardThenClose();
             Frames(2);
         },
         1000, 0},
        {"skipped video, then close",
         [this]
         {
             window.BuyOfflineEarningsBoostForAds();
             network.VideoClosed.Raise();
             // 160 frames are about 2.7 seconds, so a payment that came late would show in the
             // check after the close.
             Frames(160);
             window.CloseWindow();
         },
         0, 0},
    };
    for (const Case& c : cases)
    {
        // The cases share one player and one window. The gift comes before the gems are counted,
        // so the 5 gems for tripling are there and the difference shows the spending alone.
        player->AddHardCurrency(10, "");
        const BigInt before = Money();
        const int gemsBefore = player->HardCurrency();
        window.OpenWindowPrecalculated(BigInt(1000));
        ASSERT_TRUE(window.IsOpen()) << c.name << ": a video is ready, so it opens at once";
        EXPECT_EQ(amountText->Content(), "+" + BigInt(1000).ToString()) << c.name;
        c.act();
        EXPECT_FALSE(window.IsOpen()) << c.name;
        EXPECT_EQ(Money(), Plus(before, c.extra)) << c.name;
        EXPECT_EQ(gemsBefore - player->HardCurrency(), c.hardCurrencySpent) << c.name;
        window.CloseWindow();
        EXPECT_EQ(Money(), Plus(before, c.extra)) << c.name << ": a second close pays nothing";
    }
}

TEST_F(OfflineWindow, ASecondAbsenceAddsToTheAmountShown)
{
    window.OpenWindowPrecalculated(BigInt(1000));
    // The second call comes while the window is open: 1000 + 500 makes 1500, and tripling that
    // pays 2 x 1500 = 3000 extra.
    window.OpenWindowPrecalculated(BigInt(500));
    EXPECT_TRUE(window.CurrentMoneyToAdd() == BigInt(1500));
    const BigInt before = Money();
    player->AddHardCurrency(5, "");
    window.BuyOfflineEarningsBoostForHardCurrency();
    EXPECT_EQ(Money(), Plus(before, 3000));
}

TEST_F(OfflineWindow, AVideoThatFinishesAfterTheWindowClosedStillPaysItsExtraOnce)
{
    window.OpenWindowPrecalculated(BigInt(1000));
    const BigInt before = Money();
    window.BuyOfflineEarningsBoostForAds();
    // Closes the window before the video has answered. Nothing is paid at this point, and the
    // reward that follows must still find the 1000 it doubles.
    mainUi->CloseAllPopupWindowsIfAnyOpened();
    EXPECT_EQ(Money(), before);
    network.RewardThenClose();
    Frames(3);
    EXPECT_EQ(Money(), Plus(before, 1000));
    Frames(200);
    EXPECT_EQ(Money(), Plus(before, 1000));
}

TEST_F(OfflineWindow, WithoutAVideoItOpensWithinThreeSeconds)
{
    network.Available = false;
    window.OpenWindowPrecalculated(BigInt(1000));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(window.IsWaitingToOpen());
    // Two seconds of frames leave it waiting; 70 more make 190, just past three seconds, and it
    // opens although no video became ready.
    Frames(60 * 2);
    EXPECT_FALSE(window.IsOpen());
    Frames(70);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"OfflineEarningsWindow"});
}

TEST_F(OfflineWindow, NotEnoughGemsKeepsTheWindowOpenAndSaysSo)
{
    window.OpenWindowPrecalculated(BigInt(1000));
    // Takes gems one at a time until the player is just below the price, whatever the starting
    // amount was.
    while (player->HardCurrency() >= OfflineEarningsWindow::HardCurrencyEarningsBoostPrice)
        player->TryRemoveHardCurrency(1, "");
    const BigInt before = Money();
    window.BuyOfflineEarningsBoostForHardCurrency();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(warning->CurrentMessage(), "Warning_NotEnoughHardCurrency");
}

class UpgradeOffer : public MainUiTest
{
protected:
    UpgradeOffer() : window(AddWindow<FreeGameItemUpgradeWindowHandler>("Offer"))
    {
        window.Construct(*mainUi, &sounds, *configs, *player, nullptr, nullptr, nullptr);
    }
    // Offers four copies of level 7. Taking the offer reports level and count to given; letting it
    // go reports the level alone to declined, so a test can tell which outcome ran and how often.
    void Open()
    {
        window.OpenWidow(
            7, 4,
            [this](int level, int count) {
                given.push_back({level, count});
            },
            [this](int level) { declined.push_back(level); });
    }
    FreeGameItemUpgradeWindowHandler& window;
    std::vector<std::pair<int, int>> given;
    std::vector<int> declined;
};

TEST_F(UpgradeOffer, ClosingTooEarlyDoesNothingAndLaterDeliversTheBoughtItemOnce)
{
    Frames(10);
    Open();
    Frames(60);
    window.CloseWindow();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_TRUE(declined.empty());
    // 60 frames were one second and too early; 90 make a second and a half, by which time closing
    // works.
    Frames(30);
    window.CloseWindow();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(declined, std::vector<int>{7});
    window.CloseWindow();
    EXPECT_EQ(declined.size(), 1u);
    EXPECT_TRUE(given.empty());
}

TEST_F(UpgradeOffer, GemsGiveTheCopiesAtOnceEvenInTheFirstMoments)
{
    player->AddHardCurrency(3, "");
    Frames(10);
    Open();
    // No frame passes between opening and paying: the wait that holds back closing does not hold
    // back the purchase.
    window.BuyUpgradeForHardCurrency();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(given, (std::vector<std::pair<int, int>>{{7, 4}}));
    EXPECT_TRUE(declined.empty());
}

TEST_F(UpgradeOffer, ANewOfferOverAnOpenOneDeliversTheFirstBoughtItem)
{
    Frames(10);
    Open();
    // The second call settles the first offer as declined at once, without that wait. The second
    // offer is settled by its own close, 100 frames later, which gives the second 7.
    Open();
    EXPECT_EQ(declined, std::vector<int>{7});
    Frames(100);
    window.CloseWindow();
    EXPECT_EQ(declined, (std::vector<int>{7, 7}));
}

} // namespace
} // namespace ZembraClicker::Testing
