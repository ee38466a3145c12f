// A scripted session of the economy through the headless host: buying with the buy button,
// levelling up, both boosts and a time warp change the state line as the rules say, and a restart
// brings it all back. The script is tests/scenarios/sessions/economy-session.jsonl.
#include "SessionScripts.h"
#include "SimSession.h"

#include <fstream>
#include <gtest/gtest.h>

using SimTest::SimSession;

namespace
{
nlohmann::json Document(const char* name)
{
    std::ifstream file(std::string(ZEMBRA_CONTENT_DIR) + "/IdlerBundles/maincontent_dragons/" + name);
    return nlohmann::json::parse(file);
}

long long Number(const nlohmann::json& state, const char* member)
{
    return std::stoll(state.at(member).get<std::string>());
}

int OpenedItems(const nlohmann::json& state)
{
    int count = 0;
    for (const auto& cell : state.at("board"))
        if (cell.is_object() && cell.value("opened", false))
            ++count;
    return count;
}
} // namespace

TEST(EconomySessionScenario, BuyingLevellingBoostsAndAWarpShowOnTheStateLineAndSurviveARestart)
{
    const nlohmann::json items = Document("GameItems.json");
    const nlohmann::json balance = Document("Balance.json");
    const long long priceOfLevel1 = std::stoll(items.at("GameItems").at(0).at("Price").get<std::string>());
    const int experienceForLevel2 = balance.at("UserLevelsInfo").at(1).at("Experience").get<int>();
    const double speedBoost = balance.at("SpeedTimedBonusMultiplier").get<double>();
    const double incomeBoost = balance.at("IncomeTimedBonusMultiplier").get<double>();

    const std::string script = SimTest::SessionScript("economy-session");
    const int granted = SimTest::DeveloperCommand(script, "grantExperience").value("amount", 0);
    ASSERT_GT(granted, experienceForLevel2) << "the session must grant enough for one level";
    SimSession sim("economy-session");
    auto states = sim.Run(script);
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_EQ(states.size(), 9u) << sim.output;
    const auto &start = states[0], &bought = states[1], &opened = states[2], &levelled = states[3],
               &speed = states[4], &income = states[5], &expired = states[6], &warped = states[7],
               &restored = states[8];

    // The buy button sells the lowest level at its configured price.
    EXPECT_EQ(Number(start, "money") - Number(bought, "money"), priceOfLevel1);
    // Experience past the requirement levels the player up and keeps the rest.
    EXPECT_EQ(levelled["level"].get<int>(), start["level"].get<int>() + 1);
    EXPECT_EQ(levelled["experience"].get<int>(),
              opened["experience"].get<int>() + granted - experienceForLevel2);
    // The level-up window greets the new level; the player taps on.
    EXPECT_EQ(levelled["windows"], nlohmann::json::array({"LevelUpWindowHandler"}));
    EXPECT_EQ(expired["windows"], nlohmann::json::array());

    // Two opened creatures earn; the boosts multiply the income and expire on time.
    ASSERT_GE(OpenedItems(opened), 2) << opened.dump();
    const long long plain = Number(opened, "incomePerSecond");
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(double(Number(speed, "incomePerSecond")), double(plain) * speedBoost, speedBoost);
    EXPECT_NEAR(double(Number(income, "incomePerSecond")), double(plain) * speedBoost * incomeBoost,
                speedBoost * incomeBoost);
    EXPECT_GT(speed["speedBoostSeconds"].get<int>(), 290);
    EXPECT_EQ(expired["speedBoostSeconds"].get<int>(), 0);
    EXPECT_EQ(expired["incomeBoostSeconds"].get<int>(), 0);
    // (The wall-clock jump dropped a free box or two meanwhile, so the board may have grown.)
    EXPECT_LT(Number(expired, "incomePerSecond"), Number(income, "incomePerSecond"));

    // A one-hour warp pays whole seconds of the plain board's base income, at once.
    const long long paid = Number(warped, "money") - Number(expired, "money");
    ASSERT_GT(paid, 0);
    EXPECT_EQ(paid % 3600, 0) << paid;

    // Everything comes back after a restart (money can only have grown from income).
    EXPECT_EQ(restored["level"], warped["level"]);
    EXPECT_EQ(restored["experience"], warped["experience"]);
    EXPECT_EQ(restored["hardCurrency"], warped["hardCurrency"]);
    EXPECT_GE(Number(restored, "money"), Number(warped, "money"));
    // The creatures come back where they stood (a free box may have dropped since the last save).
    for (std::size_t i = 0; i < 12; ++i)
    {
        if (warped["board"][i].is_object() && restored["board"][i].is_object())
        {
            EXPECT_EQ(restored["board"][i]["level"], warped["board"][i]["level"]) << "platform " << i;
        }
    }
    EXPECT_GE(OpenedItems(restored), 2);
}
