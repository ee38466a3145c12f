#pragma once
// A scenario: one JSON object a line, each an operation for the scenario runner. Parsing checks
// every line up front, so a typo fails the run before anything is played, naming the line.
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZembraHost
{

struct ScenarioOp
{
    int line = 0;
    std::string op;
    nlohmann::json args;
};

struct ScenarioError
{
    int line = 0;
    std::string message;
    std::string ToString() const;
};

class ScenarioScript
{
public:
    // Blank lines and lines starting with '#' or '//' are skipped.
    static ScenarioScript Parse(std::istream& input, std::vector<ScenarioError>& errors);
    static ScenarioScript ParseText(const std::string& text, std::vector<ScenarioError>& errors);
    // Checks one operation's members; returns an error message or nothing.
    static std::optional<std::string> Validate(const nlohmann::json& object);

    const std::vector<ScenarioOp>& Ops() const { return _ops; }

private:
    std::vector<ScenarioOp> _ops;
};

} // namespace ZembraHost
