// The local video card says in words what the video pays: every reward name the game asks for
// maps to a line that each language has, never to the raw id.
#include "CaseName.h"
#include "engine/content/Localization.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "meta/FlyingBonusRewards.h"
#include "meta/LuckySpinWheel.h"
#include "services/AdsVideoCard.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/SpeedBoostWindowHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace ZembraClicker
{
namespace
{

struct RewardCase
{
    const char* name;
    std::string rewardName;
    const char* term;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RewardCase. Failures then show the reward's name instead of the struct's bytes.
void PrintTo(const RewardCase& c, std::ostream* out)
{
    *out << c.rewardName;
}

class VideoCardRewardLine : public ::testing::TestWithParam<RewardCase>
{
};

TEST_P(VideoCardRewardLine, NamesTheRewardInEveryLanguage)
{
    const RewardCase& c = GetParam();
    EXPECT_EQ(AdsVideoCard::RewardTerm(c.rewardName), c.term);
    Engine::Runtime runtime;
    auto& localization = runtime.Service<Engine::Localization>();
    // Reads the game's own language files, not test data, so a term that a language lacks fails
    // here.
    localization.SetFolder(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "Localization");
    // The languages are listed by hand; a new one is not checked until it is added here.
    for (const char* language : {"en", "de", "es"})
    {
        // Stops the test on failure, since the checks below would otherwise read whatever language
        // was set before.
        ASSERT_TRUE(localization.SetLanguage(language)) << language;
        EXPECT_TRUE(localization.Has(c.term)) << language;
        // An empty string is found at position 0 of any text, so the search below would fail for
        // the unnamed reward whatever its line says.
        if (!c.rewardName.empty())
        {
            EXPECT_EQ(localization.Get(c.term).find(c.rewardName), std::string::npos) << language;
        }
    }
}

// Where a window or feature defines its reward name, the row uses that constant, so a renamed id
// is followed here. The empty name and one that no rule knows both fall back to the general line.
INSTANTIATE_TEST_SUITE_P(
    EveryReward, VideoCardRewardLine,
    ::testing::Values(
        RewardCase{"Shop", ShopWindowHandler::AdRewardName, "AdCard_RewardCreature"},
        RewardCase{"Copies", FreeGameItemUpgradeWindowHandler::RewardName, "AdCard_RewardCopies"},
        RewardCase{"Gems", HardCurrencyForAdsWindowHandler::AdRewardName, "AdCard_RewardGems"},
        RewardCase{"Boost", SpeedBoostWindowHandler::AdRewardName, "AdCard_RewardSpeedBoost"},
        RewardCase{"Spin", LuckySpinWheel::AdRewardName, "AdCard_RewardSpin"},
        RewardCase{"Ufo", FlyingBonusRewards::AdRewardName(FlyingBonusUfoWindowRewardType::FreeGold),
                   "AdCard_RewardFlyingBonus"},
        RewardCase{"Skin", "platformSkin_2", "AdCard_RewardSkin"},
        RewardCase{"Unnamed", "", "AdCard_RewardAny"},
        RewardCase{"Unknown", "double_offline", "AdCard_RewardAny"}),
    [](const ::testing::TestParamInfo<RewardCase>& rewardCase)
    { return std::string(rewardCase.param.name); });

TEST(VideoCard, ShowsTheRewardLineNotTheRequestId)
{
    Engine::Runtime runtime;
    runtime.RegisterScene(0, "Main", [](Engine::Scene&) {});
    runtime.LoadScene(0);
    auto& localization = runtime.Service<Engine::Localization>();
    localization.SetFolder(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "Localization");
    ASSERT_TRUE(localization.SetLanguage("en"));
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("Card");
    auto& countdown = root.CreateChild("Countdown").AddComponent<Engine::Text>();
    auto& reward = root.CreateChild("Reward").AddComponent<Engine::Text>();
    auto& close = root.CreateChild("Close").AddComponent<Engine::Button>();
    auto& card = root.AddComponent<AdsVideoCard>();
    // The card gets its texts and button from outside, so they are built first and handed over
    // before Present writes to them.
    card.Init(countdown, reward, close);
    card.Present(ShopWindowHandler::AdRewardName, std::nullopt, [](Engine::RewardedAdResult) {});
    // This is the English line behind AdCard_RewardCreature, so editing that text in the language
    // file means editing it here too.
    EXPECT_EQ(reward.Content(), "Reward: a free creature");
    card.Close();
}

} // namespace
} // namespace ZembraClicker
