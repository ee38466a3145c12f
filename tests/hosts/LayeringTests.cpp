// The layers may only look downward: each folder under src/ includes only its own layer and the
// layers below it, only the SDL host includes SDL, and only the engine's platform folder and the
// hosts call the operating system directly.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Bottom first; the order of src/CMakeLists.txt.
const std::vector<std::string> Layers = {"engine",       "foundation", "config",   "save", "tutorial",
                                         "economy",      "board",      "services", "meta", "ui",
                                         "tutorialflow", "app",        "hosts"};

// Headers of the operating system (and SDL) that only engine/platform and the hosts may include.
const std::vector<std::string> SystemHeaders = {"SDL",   "unistd.h", "fcntl.h", "sys/",   "dirent.h",
                                                "pwd.h", "signal.h", "dlfcn.h", "poll.h", "pthread.h"};

struct Include
{
    std::string file;
    int line = 0;
    std::string target;
};

std::vector<Include> IncludesUnder(const fs::path& root)
{
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> found;
    if (!fs::exists(root))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(file, text))
        {
            ++number;
            std::smatch match;
            if (std::regex_search(text, match, include))
                found.push_back({entry.path().string(), number, match[1]});
        }
    }
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

fs::path Source(const std::string& folder)
{
    return fs::path(ZEMBRA_SOURCE_DIR) / folder;
}

std::string Describe(const Include& include)
{
    return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}
} // namespace

class LayerIncludes : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(LayerIncludes, NoIncludeReachesAHigherLayer)
{
    const std::size_t index = GetParam();
    const std::string& layer = Layers[index];
    for (const auto& include : IncludesUnder(Source(layer)))
        for (std::size_t higher = index + 1; higher < Layers.size(); ++higher)
            if (StartsWith(include.target, Layers[higher] + "/"))
                ADD_FAILURE() << Describe(include);
}

TEST_P(LayerIncludes, OnlyThePlatformFolderAndTheHostsCallTheSystem)
{
    const std::string& layer = Layers[GetParam()];
    if (layer == "hosts")
        GTEST_SKIP() << "the hosts are the system's side";
    for (const auto& include : IncludesUnder(Source(layer)))
    {
        if (StartsWith(include.file, Source("engine/platform").string() + "/"))
            continue;
        for (const auto& header : SystemHeaders)
            if (StartsWith(include.target, header))
                ADD_FAILURE() << Describe(include);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, LayerIncludes, ::testing::Range<std::size_t>(0, Layers.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param)
                         { return Layers[param.param]; });

TEST(Layering, OnlyTheSdlHostIncludesSdl)
{
    for (const std::string folder : {"hosts/common", "hosts/headless", "hosts/web"})
        for (const auto& include : IncludesUnder(Source(folder)))
            if (StartsWith(include.target, "SDL") || StartsWith(include.target, "hosts/sdl/"))
                ADD_FAILURE() << Describe(include);
}

TEST(Layering, EveryFolderUnderSrcIsALayer)
{
    // A new top-level folder must take its place in the order, or nothing would check it.
    for (const auto& entry : fs::directory_iterator(ZEMBRA_SOURCE_DIR))
    {
        if (!entry.is_directory())
            continue;
        EXPECT_NE(std::find(Layers.begin(), Layers.end(), entry.path().filename().string()), Layers.end())
            << entry.path();
    }
    // The check must see the tree, or it would pass by looking at nothing.
    EXPECT_TRUE(fs::exists(Source("engine/scene/Runtime.h")));
    EXPECT_TRUE(fs::exists(Source("app/GameManager.h")));
}
