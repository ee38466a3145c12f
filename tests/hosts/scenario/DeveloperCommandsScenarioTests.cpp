// The developer commands a scenario may run: grants, boosts and time warps land in the player
// state and survive a restart (tests/scenarios/sessions/developer-commands.jsonl). A bad command
// stopping the run is a scenario of the data folder.
#include "SessionScripts.h"
#include "SimSession.h"

#include <algorithm>
#include <gtest/gtest.h>

using SimTest::SimSession;

namespace
{
// Sum of two non-negative decimal numbers written as digits.
std::string AddDecimal(const std::string& a, const std::string& b)
{
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i)
    {
        int digit = carry;
        if (i < a.size())
            digit += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            digit += b[b.size() - 1 - i] - '0';
        out.push_back(char('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}
} // namespace

TEST(DeveloperCommandsScenario, GrantsAndBoostsReachThePlayerAndSurviveARestart)
{
    const std::string script = SimTest::SessionScript("developer-commands");
    const std::string grant = SimTest::DeveloperCommand(script, "grantMoney").value("amount", "");
    const int gems = SimTest::DeveloperCommand(script, "grantHardCurrency").value("amount", 0);
    ASSERT_FALSE(grant.empty());
    ASSERT_GT(gems, 0);
    SimSession sim("dev-commands");
    auto states = sim.Run(script);
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_EQ(states.size(), 3u);
    const auto& before = states[0];
    const auto& after = states[1];
    const auto& restored = states[2];
    EXPECT_EQ(after["money"], AddDecimal(before["money"].get<std::string>(), grant));
    EXPECT_EQ(after["hardCurrency"].get<int>(), before["hardCurrency"].get<int>() + gems);
    // 12 s of the boosts (120 s and 60 s) have run.
    EXPECT_NEAR(after["speedBoostSeconds"].get<int>(), 108, 1);
    EXPECT_NEAR(after["incomeBoostSeconds"].get<int>(), 48, 1);
    for (const char* member : {"money", "hardCurrency", "level", "experience"})
        EXPECT_EQ(restored[member], after[member]) << member;
    EXPECT_NEAR(restored["speedBoostSeconds"].get<int>(), 108, 2);
}
