// A scripted session of the headless host: the player state on the state line, its daily bonus,
// and a restart that brings all of it back from the save file.
#include "SimScenarioTest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

class EconomyScenario : public SimTest::SimScenarioTest
{
protected:
    EconomyScenario() : SimScenarioTest("economy-scenario") {}
};

TEST_F(EconomyScenario, NewPlayerStateAndTheDailyBonusSurviveARestart)
{
    const std::vector<nlohmann::json> states = Run(R"({"op":"frames","count":180}
{"op":"state"}
{"op":"advance","seconds":90000}
{"op":"frames","count":30}
{"op":"state"}
{"op":"restart"}
{"op":"frames","count":180}
{"op":"state"}
{"op":"restart"}
{"op":"frames","count":180}
{"op":"state"}
)");
    ASSERT_EQ(_exitCode, 0);
    ASSERT_EQ(states.size(), 4u);

    struct Expected
    {
        const char* when;
        int hardCurrency;
    };
    // A new player's first load pays one daily bonus; a frozen day pays nothing until the next
    // load, which pays the missed day; a second restart on the same day pays nothing.
    const std::vector<Expected> expected = {{"first load", 50},
                                            {"after a frozen day", 50},
                                            {"restart the next day", 100},
                                            {"restart the same day", 100}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const nlohmann::json& state = states[i];
        SCOPED_TRACE(expected[i].when);
        ASSERT_TRUE(state.is_object()) << state.dump();
        EXPECT_EQ(state.value("world", ""), "Dragons");
        // The board is live: free boxes drop and earn, so money only ever grows from the start's 10000.
        const std::string money = state.value("money", "");
        EXPECT_TRUE(money.size() > 5 || (money.size() == 5 && money >= "10000")) << money;
        EXPECT_EQ(state.value("hardCurrency", -1), expected[i].hardCurrency);
        EXPECT_EQ(state.value("level", -1), 1);
        EXPECT_EQ(state.value("experience", -1), 0);
        EXPECT_EQ(state.value("maxItemLevel", -1), 1);
        EXPECT_FALSE(state.value("incomePerSecond", "").empty());
    }
}

} // namespace
