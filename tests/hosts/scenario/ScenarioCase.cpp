/*
 * Reads a scenario from a script and the files that share its stem, and finds the scripts of a
 * folder. Loading sorts the expectation lines into lists by their single member and collects those
 * it cannot place as problems, so one load can report several bad lines. The folder search and the
 * file lookups use the same two suffixes, which keeps an expectations file from being taken for a
 * script.
 */
#include "ScenarioCase.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace SimTest
{
namespace
{

constexpr std::string_view ScriptExtension = ".jsonl";
constexpr std::string_view ExpectedSuffix = ".expected.jsonl";

// The name must end in the script extension, because that many characters are cut off:
// "quit-saves.jsonl" has 16, less 6 leaves "quit-saves".
std::string Stem(const std::filesystem::path& script)
{
    const std::string name = script.filename().string();
    return name.substr(0, name.size() - ScriptExtension.size());
}

std::filesystem::path Beside(const std::filesystem::path& script, const std::string& suffix)
{
    return script.parent_path() / (Stem(script) + suffix);
}

} // namespace

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ScenarioCase ScenarioCase::Load(const std::filesystem::path& script)
{
    ScenarioCase scenario;
    scenario.script = script;
    scenario.text = ReadText(script);
    const auto savePath = Beside(script, ".save.json");
    // Malformed JSON still fills the optional, with a discarded value that PrepareSave turns down
    // as no object. Only an absent file leaves it empty.
    if (std::filesystem::exists(savePath))
        scenario.save = nlohmann::json::parse(ReadText(savePath), nullptr, false);

    const auto expectedPath = Beside(script, std::string(ExpectedSuffix));
    if (!std::filesystem::exists(expectedPath))
    {
        scenario.problems.push_back(expectedPath.filename().string() + " is missing");
        return scenario;
    }
    std::istringstream lines(ReadText(expectedPath));
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Skipped lines count too, so a reported number is the line's real place in the file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        const std::string where = expectedPath.filename().string() + " line " + std::to_string(number);
        // A line that does not parse is no object either, so it is reported here.
        if (!entry.is_object() || entry.size() != 1)
            scenario.problems.push_back(where + ": not one JSON object with one member");
        else if (entry.contains("state") && entry["state"].is_object())
            scenario.states.push_back(entry["state"]);
        else if (entry.contains("save") && entry["save"].is_object())
            scenario.saveChecks.push_back(entry["save"]);
        else if (entry.contains("analytics") && entry["analytics"].is_object())
            scenario.analyticsEvents.push_back(entry["analytics"]);
        else if (entry.contains("analyticsCount") && entry["analyticsCount"].is_object() &&
                 entry["analyticsCount"].value("event", nlohmann::json()).is_string() &&
                 entry["analyticsCount"].value("count", nlohmann::json()).is_number_integer())
            scenario.analyticsCounts.emplace_back(entry["analyticsCount"]["event"],
                                                  entry["analyticsCount"]["count"]);
        else if (entry.contains("stderr") && entry["stderr"].is_string())
            scenario.errorFragments.push_back(entry["stderr"]);
        else if (entry.contains("exit") && entry["exit"].is_number_integer())
            scenario.exitCode = entry["exit"];
        else
            scenario.problems.push_back(where +
                                        ": expected state, save, analytics, analyticsCount, stderr or exit");
    }
    return scenario;
}

std::vector<std::filesystem::path> ScenarioScripts(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        // An expectations file ends in .jsonl as well, so the longer suffix has to be ruled out
        // separately.
        if (entry.is_regular_file() && name.ends_with(ScriptExtension) && !name.ends_with(ExpectedSuffix))
            scripts.push_back(entry.path());
    }
    // directory_iterator promises no order; sorting keeps the tests in the same order between
    // runs.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::string TestNameOf(const std::filesystem::path& script)
{
    std::string name;
    bool upper = true;
    // For "quit-saves" the q becomes Q, the dash is dropped and sets upper again, and the s
    // becomes S.
    for (char c : Stem(script))
    {
        // The casts are needed because the cctype functions are undefined for negative char
        // values, which non-ASCII bytes can have.
        if (!std::isalnum(static_cast<unsigned char>(c)))
        {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

} // namespace SimTest
