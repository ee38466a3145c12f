// A scripted session through the main screen's windows: the state line's open windows follow
// the taps on the shop, the side menu and the settings, in any order.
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

// The name passed on labels the simulator session that the base fixture holds.
class MainUiScenario : public SimTest::SimScenarioTest
{
protected:
    MainUiScenario() : SimScenarioTest("mainui-scenario") {}
};

TEST_F(MainUiScenario, OpenWindowsFollowTheTaps)
{
    // Frames run between a tap and the next state line, so the window has time to open or close
    // before it is reported. The six state ops must match the six lists below, in order.
    const std::vector<nlohmann::json> states = Run(R"({"op":"frames","count":120}
{"op":"state"}
{"op":"tap","target":"ui:ShopButton"}
{"op":"frames","count":10}
{"op":"state"}
{"op":"tap","target":"ui:ShopTabUpgrades"}
{"op":"tap","target":"ui:ShopCloseButton"}
{"op":"frames","count":10}
{"op":"state"}
{"op":"tap","target":"ui:MenuButton"}
{"op":"frames","count":30}
{"op":"state"}
{"op":"tap","target":"ui:SideMenuSettingsButton"}
{"op":"frames","count":30}
{"op":"state"}
{"op":"tap","target":"ui:SettingsCloseButton"}
{"op":"frames","count":10}
{"op":"state"}
)");
    ASSERT_EQ(_exitCode, 0);
    // Opening the settings from the side menu leaves the settings alone in the list, so the side
    // menu must have closed by then.
    const std::vector<std::vector<std::string>> expected = {
        {}, {"ShopWindowHandler"}, {}, {"SideMenuWindowHandler"}, {"SettingsWindowHandler"}, {}};
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(states[i]["windows"].get<std::vector<std::string>>(), expected[i]) << "state " << i;
    EXPECT_EQ(states[0]["loaded"], true) << "the shop's warm-up must not hold the start back";
}

// The state lines are ignored here. Run overwrites the fixture's initial exit code of -1, so the
// value checked is the one the run itself gave.
TEST_F(MainUiScenario, AControlThatIsNotThereStopsTheRun)
{
    Run(R"({"op":"frames","count":60}
{"op":"tap","target":"ui:NoSuchButton"}
)");
    EXPECT_NE(_exitCode, 0);
}

} // namespace
