/*
 * Makes the version text from the app version and a date read from disk. ReadBuildDate falls back
 * to a placeholder, so FormatVersion gets a non-empty date from it. GetFullVersionString keeps the
 * first result, the placeholder included, so a later call with another resourcesRoot still shows
 * the first date.
 */
#include "app/BuildConstants.h"

#include "engine/scene/Runtime.h"

#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <sstream>

namespace ZembraClicker
{

namespace
{
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    // Both ends are inclusive positions, hence the + 1: for " ab\n" first is 1 and last is 2,
    // which gives length 2 and "ab".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

BuildConstants& BuildConstants::Of(Engine::Runtime& runtime)
{
    // A game object, so it is registered by hand: the runtime only makes engine systems itself.
    if (auto* existing = runtime.GetService<BuildConstants>())
        return *existing;
    return runtime.AddService(std::make_unique<BuildConstants>());
}

std::string BuildConstants::ReadBuildDate(const std::filesystem::path& resourcesRoot)
{
    // A text resource is found with or without its ".txt".
    std::filesystem::path path = resourcesRoot / std::string(BuildVariablesResourcePath);
    std::optional<std::string> text = ReadText(path);
    // Only a file that cannot be opened leads to the second try; one that opens but holds just
    // blanks ends as the placeholder.
    if (!text)
        text = ReadText(path.string() + ".txt");
    std::string date = text ? Trimmed(*text) : std::string();
    return date.empty() ? std::string(UnknownBuildDate) : date;
}

std::string BuildConstants::FormatVersion(std::string_view version, std::string_view buildDate)
{
    return fmt::format("v{0}({1})", version, buildDate);
}

std::string BuildConstants::GetFullVersionString(std::string_view version,
                                                 const std::filesystem::path& resourcesRoot)
{
    if (!_buildDate)
        _buildDate = ReadBuildDate(resourcesRoot);
    return FormatVersion(version, *_buildDate);
}

} // namespace ZembraClicker
