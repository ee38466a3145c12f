// The developer commands a scenario may run: grants, boosts and time warps land in the player
// state, survive a restart, and a bad command stops the run naming its line.
#include "SimSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using SimTest::SimSession;

namespace
{
// Sum of two non-negative decimal numbers written as digits.
std::string AddDecimal(const std::string& a, const std::string& b)
{
    // Adds from the last digit, building the result backwards, because the amounts are too long
    // for a built-in integer. For 95 + 7: 5 + 7 writes 2 and carries 1, 9 + 1 writes 0 and carries
    // 1, and the carry alone runs the loop once more for a 1. "201" reversed is 102.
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
    SimSession sim("dev-commands");
    // Thirty digits, beyond a 64-bit integer, so a balance cut to one along the way would fail the
    // exact comparison.
    const std::string grant = "123456789012345678901234567890";
    auto states = sim.Run(R"({"op":"frames","count":60}
{"op":"state"}
{"op":"dev","command":"grantMoney","amount":")" + grant + R"("}
{"op":"dev","command":"grantHardCurrency","amount":25}
{"op":"dev","command":"speedBoost","seconds":120}
{"op":"dev","command":"incomeBoost","seconds":60}
{"op":"frames","count":240,"dt":0.05}
{"op":"state"}
{"op":"restart"}
{"op":"frames","count":60}
{"op":"state"}
)");
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_EQ(states.size(), 3u);
    const auto& before = states[0];
    const auto& after = states[1];
    const auto& restored = states[2];
    EXPECT_EQ(after["money"], AddDecimal(before["money"].get<std::string>(), grant));
    EXPECT_EQ(after["hardCurrency"].get<int>(), before["hardCurrency"].get<int>() + 25);
    // 12 s of the boosts have run.
    EXPECT_NEAR(after["speedBoostSeconds"].get<int>(), 108, 1);
    EXPECT_NEAR(after["incomeBoostSeconds"].get<int>(), 48, 1);
    for (const char* member : {"money", "hardCurrency", "level", "experience"})
        EXPECT_EQ(restored[member], after[member]) << member;
    // The frames after the restart use up a little more of the boost, so the tolerance is wider
    // here.
    EXPECT_NEAR(restored["speedBoostSeconds"].get<int>(), 108, 2);
}

TEST(DeveloperCommandsScenario, ABadCommandStopsTheRunNamingItsLine)
{
    SimSession sim("dev-commands-bad");
    auto states = sim.Run("{\"op\":\"frames\",\"count\":60}\n{\"op\":\"dev\",\"command\":\"speedBoost\"}\n"
                          "{\"op\":\"state\"}\n");
    EXPECT_EQ(sim.exitCode, 1);
    EXPECT_TRUE(states.empty());
    EXPECT_NE(sim.errors.find("scenario line 2: speedBoost needs a positive \"seconds\""), std::string::npos)
        << sim.errors;
}
