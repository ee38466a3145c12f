// The level-up window shows every level gained in its own turn, behind any popup and behind
// itself, and the rewards it shows are paid once per level however often it opens. The economy
// world's levels pay: 2 → 5K money and 5 gems, 3 → 9 gems.
#include "MainUiTestWorld.h"
#include "ui/UiBuilder.h"
#include "ui/windows/LevelUpWindowHandler.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

// A std::string so that it compares with the lists of window names. Each waiting level adds this
// same name once more, so two queued levels read as the name twice.
const std::string LevelUpName(LevelUpWindowHandler::TypeName);

class LevelUpWindowRewards : public MainUiTest
{
protected:
    // The sprite lookup returns an empty sprite, so the window is built without artwork. The base
    // constructor has already run, which AddWindow needs for popups and mainUi.
    LevelUpWindowRewards() : ui([](std::string_view) { return Engine::Sprite(); }), shop(AddWindow("Shop"))
    {
        Engine::Runtime::BuildScope scope(runtime);
        levelUp = &LevelUpWindowHandler::Build(ui, *popups);
        levelUp->Construct(*mainUi, &sounds, *player, *configs, *routineRunner);
    }
    void SetUp() override
    {
        MainUiTest::SetUp();
        // The starting money and gems are read after one frame, and each test counts what it was
        // paid from there.
        Frames(1);
        money = player->GetCurrentMoney().ToDecimalString();
        gems = player->HardCurrency();
    }
    // Adds to the starting money, not to the current one, so a caller that expects several
    // payments must pass their sum.
    std::string MoneyPlus(int amount) const
    {
        BigInt sum = BigInt::Parse(money);
        sum.Add(BigInt(amount));
        return sum.ToDecimalString();
    }

    UiBuilder ui;
    NamedWindow& shop;
    LevelUpWindowHandler* levelUp = nullptr;
    std::string money;
    int gems = 0;
};

TEST_F(LevelUpWindowRewards, LevelsGainedBehindAWindowShowInTurnAndPayWhenShown)
{
    shop.OpenWindow();
    // 10 experience reaches level 2 and 20 more reaches level 3. The shop is already open, so both
    // level-ups have to queue.
    player->AddExperience(10);
    player->AddExperience(20);
    ASSERT_EQ(player->PlayerLevel(), 3);
    Frames(2);
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"Shop"});
    EXPECT_EQ(mainUi->WaitingWindowNames(), (std::vector<std::string>{LevelUpName, LevelUpName}));
    EXPECT_EQ(player->HardCurrency(), gems) << "nothing is paid while the windows wait";

    shop.CloseWindow();
    Frames(2);
    ASSERT_TRUE(levelUp->IsOpen());
    // The player is already at level 3, but the window shows and pays the level whose turn it is.
    EXPECT_EQ(levelUp->CurrentLevel(), 2);
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), MoneyPlus(5000));
    EXPECT_EQ(player->HardCurrency(), gems + 5);
    EXPECT_EQ(mainUi->WaitingWindowNames(), std::vector<std::string>{LevelUpName});

    levelUp->CloseWindow();
    Frames(2);
    ASSERT_TRUE(levelUp->IsOpen());
    EXPECT_EQ(levelUp->CurrentLevel(), 3);
    EXPECT_EQ(player->HardCurrency(), gems + 5 + 9);
    EXPECT_TRUE(mainUi->WaitingWindowNames().empty());
    levelUp->CloseWindow();
    Frames(2);
    EXPECT_FALSE(levelUp->IsOpen());
    EXPECT_EQ(player->LevelRewardsPaidUpTo(), 3);
}

TEST_F(LevelUpWindowRewards, ALevelGainedWhileTheWindowIsUpWaitsForItToClose)
{
    player->AddExperience(10);
    // With no other popup open the window is up at once, before any frame is stepped.
    ASSERT_TRUE(levelUp->IsOpen());
    EXPECT_EQ(levelUp->CurrentLevel(), 2);
    player->AddExperience(20);
    Frames(2);
    EXPECT_EQ(levelUp->CurrentLevel(), 2) << "the shown level stays until the player closes it";
    EXPECT_EQ(mainUi->WaitingWindowNames(), std::vector<std::string>{LevelUpName});
    EXPECT_EQ(player->HardCurrency(), gems + 5);

    levelUp->CloseWindow();
    Frames(2);
    EXPECT_EQ(levelUp->CurrentLevel(), 3);
    EXPECT_EQ(player->HardCurrency(), gems + 5 + 9);
}

TEST_F(LevelUpWindowRewards, OpeningAgainShowsTheLevelWithoutPayingIt)
{
    player->AddExperience(10);
    ASSERT_TRUE(levelUp->IsOpen());
    levelUp->CloseWindow();
    Frames(2);
    // No level is gained here, so level 2 is shown a second time: its 5000 can still be read from
    // the window, but money and gems stay as the first opening left them.
    levelUp->OpenWindow();
    EXPECT_EQ(levelUp->CurrentLevel(), 2);
    EXPECT_EQ(levelUp->CurrentReward().ToDecimalString(), "5000") << "the window still shows the reward";
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), MoneyPlus(5000));
    EXPECT_EQ(player->HardCurrency(), gems + 5);
}

} // namespace
} // namespace ZembraClicker::Testing
