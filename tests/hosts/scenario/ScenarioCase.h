#pragma once
// One scenario of tests/scenarios: its script, the save it starts from and what its run must show,
// read from the files beside it (the format is in docs/scenario.md).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace SimTest
{

struct ScenarioCase
{
    std::filesystem::path script;
    std::string text;
    // From NAME.save.json: the run that writes the first save, then the changes made to it.
    std::optional<nlohmann::json> save;
    std::vector<nlohmann::json> states;
    std::vector<nlohmann::json> saveChecks;
    // Lines analytics.jsonl must hold, in this order (others may come between them).
    std::vector<nlohmann::json> analyticsEvents;
    // How many lines of analytics.jsonl carry each of these event names.
    std::vector<std::pair<std::string, int>> analyticsCounts;
    std::vector<std::string> errorFragments;
    int exitCode = 0;
    // Lines of the expectations file that are none of the above.
    std::vector<std::string> problems;

    static ScenarioCase Load(const std::filesystem::path& script);
};

// The data-checked scripts of a folder (NAME.jsonl, not NAME.expected.jsonl), sorted by name.
std::vector<std::filesystem::path> ScenarioScripts(const std::filesystem::path& folder);

// "quit-saves.jsonl" -> "QuitSaves", for test names.
std::string TestNameOf(const std::filesystem::path& script);

std::string ReadText(const std::filesystem::path& path);

} // namespace SimTest
