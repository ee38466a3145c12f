#pragma once
// Command-line options shared by both hosts.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ZembraHost
{

struct HostOptions
{
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> scenario; // "-" reads standard input
    std::filesystem::path contentDir;
    bool showcase = false;
    bool reducedMotion = false;
    // The main scene's developer panel and on-screen log.
    bool developer = false;
    bool help = false;
    int windowWidth = 540;
    int windowHeight = 960;
    // --size was given: it wins over the size the window had last time.
    bool sizeGiven = false;

    // Parses argv; on a bad argument returns nothing and fills error.
    static std::optional<HostOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage(const std::string& program);
};

} // namespace ZembraHost
