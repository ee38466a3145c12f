#pragma once
// The version string shown in logs and the developer panel: the app's version and the UTC time
// of the build, which the build writes into the text resource "Configs/Dev/BuildVariables".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class BuildConstants
{
public:
    static constexpr std::string_view BuildVariablesResourcePath = "Configs/Dev/BuildVariables";
    static constexpr std::string_view UnknownBuildDate = "unknownBuildDate";

    // "v{0}({1})": the version and the build date. The date is read once and then cached.
    static std::string GetFullVersionString(std::string_view version,
                                            const std::filesystem::path& resourcesRoot);
    // The build date from the resource under that folder (uncached); "unknownBuildDate" when it
    // is missing or empty.
    static std::string ReadBuildDate(const std::filesystem::path& resourcesRoot);
    static std::string FormatVersion(std::string_view version, std::string_view buildDate);

private:
    static std::optional<std::string> _buildDate;
};

} // namespace ZembraClicker
