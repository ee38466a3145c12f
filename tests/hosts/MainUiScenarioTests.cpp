// A scripted session through the main screen's windows: the state line's open windows follow
// the taps on the shop, the side menu and the settings, in any order.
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

class MainUiScenario : public ::testing::Test
{
protected:
    MainUiScenario()
        : _folder(std::filesystem::temp_directory_path() / ("zembra-mainui-scenario-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    ~MainUiScenario() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::vector<nlohmann::json> Run(const std::string& scenario)
    {
        const auto scenarioPath = _folder / "scenario.jsonl";
        std::ofstream(scenarioPath) << scenario;
        const std::string command = std::string(ZEMBRA_SIM_PATH) + " --data-dir " + (_folder / "data").string() +
                                    " --scenario " + scenarioPath.string() + " 2>/dev/null";
        std::vector<nlohmann::json> states;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return states;
        std::string line;
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        {
            if (c != '\n')
            {
                line += static_cast<char>(c);
                continue;
            }
            if (!line.empty() && line.front() == '{')
                states.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
        _exitCode = ::pclose(pipe);
        return states;
    }

    int _exitCode = -1;

private:
    std::filesystem::path _folder;
};

TEST_F(MainUiScenario, OpenWindowsFollowTheTaps)
{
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
    const std::vector<std::vector<std::string>> expected = {{},
                                                            {"ShopWindowHandler"},
                                                            {},
                                                            {"SideMenuWindowHandler"},
                                                            {"SettingsWindowHandler"},
                                                            {}};
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(states[i]["windows"].get<std::vector<std::string>>(), expected[i]) << "state " << i;
    EXPECT_EQ(states[0]["loaded"], true) << "the shop's warm-up must not hold the start back";
}

TEST_F(MainUiScenario, AControlThatIsNotThereStopsTheRun)
{
    Run(R"({"op":"frames","count":60}
{"op":"tap","target":"ui:NoSuchButton"}
)");
    EXPECT_NE(_exitCode, 0);
}

} // namespace
