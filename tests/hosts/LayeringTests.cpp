// The layers may only look downward: the engine knows no game and no SDL, the game knows no
// host, and only the SDL host includes SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct Rule
{
    std::string folder;                // under src/
    std::vector<std::string> forbidden; // include prefixes this folder must not use
};

std::vector<std::string> Violations(const Rule& rule)
{
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    fs::path root = fs::path(ZEMBRA_SOURCE_DIR) / rule.folder;
    if (!fs::exists(root))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(file, line))
        {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            std::string target = match[1];
            for (const auto& prefix : rule.forbidden)
                if (target.rfind(prefix, 0) == 0)
                    found.push_back(entry.path().string() + ":" + std::to_string(number) + " includes " + target);
        }
    }
    return found;
}
} // namespace

TEST(Layering, NoIncludeCrossesALayerUpward)
{
    const std::vector<std::string> game = {"core/", "economy/", "board/", "ui/", "meta/", "tutorial/", "services/"};
    std::vector<std::string> engineForbidden = game;
    engineForbidden.insert(engineForbidden.end(), {"hosts/", "SDL"});
    std::vector<Rule> rules = {{"engine", engineForbidden}, {"hosts/common", {"SDL", "hosts/sdl/"}},
                               {"hosts/headless", {"SDL", "hosts/sdl/"}}};
    for (const auto& folder : game)
        rules.push_back({folder, {"hosts/", "SDL"}});

    std::vector<std::string> all;
    for (const auto& rule : rules)
        for (auto& violation : Violations(rule))
            all.push_back(std::move(violation));
    for (const auto& violation : all)
        ADD_FAILURE() << violation;
    // The check itself must see the tree, or it would pass by looking at nothing.
    EXPECT_TRUE(fs::exists(fs::path(ZEMBRA_SOURCE_DIR) / "engine" / "Runtime.h"));
}
