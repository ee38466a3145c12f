#pragma once
// The version string shown in logs and the developer panel: the app's version and the UTC time
// of the build, which the build writes into the text resource "Configs/Dev/BuildVariables".
// The date is read once per run: each runtime keeps its own copy (BuildConstants::Of).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Runtime;
}

namespace ZembraClicker
{

class BuildConstants
{
public:
    static constexpr std::string_view BuildVariablesResourcePath = "Configs/Dev/BuildVariables";
    static constexpr std::string_view UnknownBuildDate = "unknownBuildDate";

    // The runtime's copy, made on first request.
    static BuildConstants& Of(Engine::Runtime& runtime);

    // "v{0}({1})": the version and the build date. The date is read on the first call and kept.
    std::string GetFullVersionString(std::string_view version, const std::filesystem::path& resourcesRoot);
    // The build date from the resource under that folder (not kept); "unknownBuildDate" when it
    // is missing or empty.
    static std::string ReadBuildDate(const std::filesystem::path& resourcesRoot);
    static std::string FormatVersion(std::string_view version, std::string_view buildDate);

private:
    std::optional<std::string> _buildDate;
};

} // namespace ZembraClicker
