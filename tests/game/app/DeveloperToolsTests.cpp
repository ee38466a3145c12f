// The developer log keeps the last ten distinct messages; developer grants refuse amounts the
// game cannot hold.
#include "../ui/MainUiTestWorld.h"
#include "app/DebugLogBuffer.h"
#include "app/DebugManager.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

TEST(DebugLogBuffer, WritesLevelAndMessageAndSkipsARepeatOfThePrevious)
{
    DebugLogBuffer log;
    EXPECT_TRUE(log.Add(Engine::LogLevel::Info, "saved"));
    EXPECT_FALSE(log.Add(Engine::LogLevel::Info, "saved"));
    // The level does not make a message distinct: the text alone is compared with the previous
    // one, so the same text as an error is still a repeat.
    EXPECT_FALSE(log.Add(Engine::LogLevel::Error, "saved"));
    EXPECT_TRUE(log.Add(Engine::LogLevel::Warning, "no video"));
    // Only the one just before counts: an older message may come again.
    EXPECT_TRUE(log.Add(Engine::LogLevel::Info, "saved"));
    EXPECT_EQ(log.Text(), "Info: saved\nWarning: no video\nInfo: saved");
}

TEST(DebugLogBuffer, KeepsTheLastTenOldestFirst)
{
    DebugLogBuffer log;
    // Thirteen messages leave 4 to 13 after the first three are dropped. Odd numbers are errors
    // and even ones are infos, which gives the prefixes expected below.
    for (int i = 1; i <= 13; ++i)
        log.Add(i % 2 ? Engine::LogLevel::Error : Engine::LogLevel::Info, "message " + std::to_string(i));
    // ASSERT ends the test here on a wrong count, because front and back must not be called on an
    // empty list.
    ASSERT_EQ(log.Lines().size(), 10u);
    EXPECT_EQ(log.Lines().front(), "Info: message 4");
    EXPECT_EQ(log.Lines().back(), "Error: message 13");
}

class DeveloperGrants : public MainUiTest
{
protected:
    DeveloperGrants()
    {
        Engine::Runtime::BuildScope scope(runtime);
        debug = &runtime.CreateObject("DebugManager").AddComponent<DebugManager>();
        // The two null services are what the table below relies on when it expects
        // regenerateTournament and resetSave to be refused.
        debug->Construct(*player, nullptr, nullptr);
    }
    DebugManager* debug = nullptr;
};

TEST_F(DeveloperGrants, RefuseAmountsOutsideWhatTheGameHolds)
{
    struct Case
    {
        const char* command;
        nlohmann::json arguments;
        bool accepted;
    };
    // Gem amounts are numbers and money amounts are text, so a gem amount given as text is
    // refused. 3000000000 is a whole number but lies above 2147483647, the largest 32-bit signed
    // value.
    const std::vector<Case> cases = {
        {"grantHardCurrency", {{"amount", 3000000000.0}}, false},
        {"grantHardCurrency", {{"amount", -1}}, false},
        {"grantHardCurrency", {{"amount", 1.5}}, false},
        {"grantHardCurrency", {{"amount", "100"}}, false},
        {"grantExperience", {{"amount", 1e12}}, false},
        {"grantMoney", {{"amount", "12abc"}}, false},
        {"grantMoney", {{"amount", ""}}, false},
        {"regenerateTournament", nlohmann::json::object(), false}, // no tournament given
        {"resetSave", nlohmann::json::object(), false},            // no save service given
        {"grantHardCurrency", {{"amount", 25}}, true},
        {"grantMoney", {{"amount", "990000"}}, true},
    };
    // Run returns a value when it refuses and an empty optional when it accepts, hence the
    // negation. The cases share one player, so the totals checked afterwards also show that no
    // refused command changed them.
    for (const Case& c : cases)
        EXPECT_EQ(!debug->Run(c.command, c.arguments).has_value(), c.accepted)
            << c.command << " " << c.arguments.dump();
    EXPECT_EQ(player->HardCurrency(), 25);
    // The one accepted grant of 990000 comes on top of the 10000 the player starts with.
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), "1000000");
}

TEST_F(DeveloperGrants, TheLargestGemGrantSaturatesInsteadOfWrapping)
{
    // The amount is the largest a 32-bit signed integer holds, so both grants are accepted one by
    // one. Added with wrapping, the two would give -2; the total must stay at the maximum.
    EXPECT_FALSE(debug->Run("grantHardCurrency", {{"amount", 2147483647}}).has_value());
    EXPECT_FALSE(debug->Run("grantHardCurrency", {{"amount", 2147483647}}).has_value());
    EXPECT_EQ(player->HardCurrency(), 2147483647);
}

} // namespace
} // namespace ZembraClicker::Testing
