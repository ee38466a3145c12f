#pragma once
// The scripts of tests/scenarios/sessions: sessions whose checks compare state lines with each
// other or with the world's documents, so a C++ test plays them and reads its numbers from them.
#include "ScenarioCase.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace SimTest
{

inline std::string SessionScript(const std::string& name)
{
    return ReadText(std::filesystem::path(ZEMBRA_SCENARIO_DIR) / "sessions" / (name + ".jsonl"));
}

// The first op of the script running this developer command; null when there is none.
inline nlohmann::json DeveloperCommand(const std::string& script, const std::string& command)
{
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        nlohmann::json op = nlohmann::json::parse(line, nullptr, false);
        if (op.value("op", "") == "dev" && op.value("command", "") == command)
            return op;
    }
    return nullptr;
}

} // namespace SimTest
