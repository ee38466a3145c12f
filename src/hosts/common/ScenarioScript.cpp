/*
 * Reads scenario text line by line into operations, checking each against a table that maps an
 * operation's name to a function for its members. A check returns a message on failure and nothing
 * on success. Parse collects errors instead of stopping, so one pass reports the bad lines
 * together. The table's names must match the branches in ScenarioRunner::Execute, which relies on
 * these checks when it reads members.
 */
#include "hosts/common/ScenarioScript.h"

#include <fmt/format.h>
#include <functional>
#include <map>
#include <sstream>

namespace ZembraHost
{
namespace
{
using json = nlohmann::json;
using Check = std::function<std::optional<std::string>(const json&)>;

// Tells a missing member from a wrong one, so the message says which it is. An empty string is
// refused like a wrong type.
std::optional<std::string> RequireString(const json& object, const char* member)
{
    if (!object.contains(member))
        return fmt::format("missing member \"{}\"", member);
    if (!object[member].is_string() || object[member].get<std::string>().empty())
        return fmt::format("member \"{}\" must be a non-empty string", member);
    return std::nullopt;
}

// An absent member passes, which leaves the default to the runner; a caller that needs the member
// must test for it first.
std::optional<std::string> OptionalNumber(const json& object, const char* member, double min,
                                          bool exclusiveMin)
{
    if (!object.contains(member))
        return std::nullopt;
    if (!object[member].is_number())
        return fmt::format("member \"{}\" must be a number", member);
    double value = object[member].get<double>();
    // With a minimum of 0, the exclusive form used for "dt" refuses 0, while the inclusive form
    // used for "seconds" accepts it. Negative values fail both.
    if (exclusiveMin ? value <= min : value < min)
        return fmt::format("member \"{}\" must be {} {}", member, exclusiveMin ? "greater than" : "at least",
                           min);
    return std::nullopt;
}

const std::map<std::string, Check>& Checks()
{
    // Built on the first call and shared afterwards. A new operation needs an entry here as well
    // as a branch in the runner, or Validate rejects it as unknown.
    static const std::map<std::string, Check> checks = {
        {"frames",
         [](const json& o) -> std::optional<std::string>
         {
             // The type is tested before the value is read. A count written as 2.0 is refused too,
             // because the JSON library parses it as a floating-point number.
             if (o.contains("count") && !o["count"].is_number_integer())
                 return "member \"count\" must be an integer";
             if (o.contains("count") && o["count"].get<long long>() < 0)
                 return "member \"count\" must be at least 0";
             return OptionalNumber(o, "dt", 0.0, true);
         }},
        {"advance",
         [](const json& o) -> std::optional<std::string>
         {
             // OptionalNumber would let a missing member through, and the runner has no default
             // for the seconds.
             if (!o.contains("seconds"))
                 return "missing member \"seconds\"";
             return OptionalNumber(o, "seconds", 0.0, false);
         }},
        {"tap", [](const json& o) { return RequireString(o, "target"); }},
        {"drag",
         [](const json& o) -> std::optional<std::string>
         {
             // Members are checked in turn and the first problem is returned, so a line with two
             // mistakes shows the second one once the first is corrected.
             if (auto error = RequireString(o, "from"))
                 return error;
             if (o.contains("release") && !o["release"].is_boolean())
                 return "member \"release\" must be true or false";
             return RequireString(o, "to");
         }},
        {"release", [](const json&) { return std::optional<std::string>{}; }},
        {"key",
         [](const json& o) -> std::optional<std::string>
         {
             if (auto error = RequireString(o, "name"))
                 return error;
             // The comparison is exact, so "escape" or "f11" in another case is refused.
             std::string name = o["name"].get<std::string>();
             if (name != "Escape" && name != "Back" && name != "F11")
                 return "member \"name\" must be Escape, Back or F11";
             return std::nullopt;
         }},
        {"wheel",
         [](const json& o) -> std::optional<std::string>
         {
             if (auto error = RequireString(o, "target"))
                 return error;
             // The amount has no range check: fractions pass, and a negative amount turns the
             // wheel the other way.
             if (!o.contains("amount") || !o["amount"].is_number())
                 return "member \"amount\" must be a number";
             return std::nullopt;
         }},
        {"pause", [](const json&) { return std::optional<std::string>{}; }},
        {"resume", [](const json&) { return std::optional<std::string>{}; }},
        {"focus",
         [](const json& o) -> std::optional<std::string>
         {
             if (!o.contains("value") || !o["value"].is_boolean())
                 return "member \"value\" must be true or false";
             return std::nullopt;
         }},
        {"quit", [](const json&) { return std::optional<std::string>{}; }},
        {"restart", [](const json&) { return std::optional<std::string>{}; }},
        {"kill", [](const json&) { return std::optional<std::string>{}; }},
        {"ad",
         [](const json& o) -> std::optional<std::string>
         {
             if (auto error = RequireString(o, "result"))
                 return error;
             std::string result = o["result"].get<std::string>();
             if (result != "Finished" && result != "Skipped" && result != "Failed" && result != "NoFill")
                 return "member \"result\" must be Finished, Skipped, Failed or NoFill";
             return std::nullopt;
         }},
        {"state", [](const json&) { return std::optional<std::string>{}; }},
        {"vitals", [](const json&) { return std::optional<std::string>{}; }},
        {"screenshot", [](const json& o) { return RequireString(o, "path"); }},
        {"clock",
         [](const json& o) -> std::optional<std::string>
         {
             // Either member is enough, but an empty clock operation would do nothing and is
             // refused.
             if (!o.contains("utc") && !o.contains("offsetMinutes"))
                 return "member \"utc\" or \"offsetMinutes\" required";
             // Just the type is checked here. Whether the text is a real date-time comes out when
             // the runner parses it, so such a mistake stops the run midway.
             if (o.contains("utc") && !o["utc"].is_string())
                 return "member \"utc\" must be an ISO 8601 string";
             if (o.contains("offsetMinutes") && !o["offsetMinutes"].is_number_integer())
                 return "member \"offsetMinutes\" must be an integer";
             return std::nullopt;
         }},
        {"log", [](const json& o) { return RequireString(o, "message"); }},
        {"dev", [](const json& o) { return RequireString(o, "command"); }},
    };
    return checks;
}
} // namespace

std::string ScenarioError::ToString() const
{
    return fmt::format("scenario line {}: {}", line, message);
}

// Extra members are accepted without complaint, which is what lets "dev" lines carry arguments for
// their command.
std::optional<std::string> ScenarioScript::Validate(const json& object)
{
    if (!object.is_object())
        return "a line must be one JSON object";
    if (!object.contains("op") || !object["op"].is_string())
        return "missing member \"op\"";
    std::string op = object["op"].get<std::string>();
    auto it = Checks().find(op);
    if (it == Checks().end())
        return fmt::format("unknown op \"{}\"", op);
    return it->second(object);
}

// Errors are appended to the caller's list, which is not cleared first. The returned script holds
// the lines that passed, so a caller must look at the errors before playing it.
ScenarioScript ScenarioScript::Parse(std::istream& input, std::vector<ScenarioError>& errors)
{
    ScenarioScript script;
    std::string text;
    int lineNumber = 0;
    while (std::getline(input, text))
    {
        ++lineNumber;
        // Skipping '\r' makes a blank line from a file with Windows line endings count as blank.
        std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#' || text.compare(first, 2, "//") == 0)
            continue;
        // The last argument turns exceptions off; broken text comes back as a discarded value that
        // is tested next.
        json object = json::parse(text, nullptr, false);
        if (object.is_discarded())
        {
            errors.push_back({lineNumber, "not valid JSON"});
            continue;
        }
        if (auto error = Validate(object))
        {
            errors.push_back({lineNumber, *error});
            continue;
        }
        script._ops.push_back({lineNumber, object["op"].get<std::string>(), object});
    }
    return script;
}

ScenarioScript ScenarioScript::ParseText(const std::string& text, std::vector<ScenarioError>& errors)
{
    std::istringstream stream(text);
    return Parse(stream, errors);
}

} // namespace ZembraHost
