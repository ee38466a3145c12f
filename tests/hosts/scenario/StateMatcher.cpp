#include "StateMatcher.h"

#include <algorithm>

namespace SimTest
{
namespace
{

bool IsMatcher(const nlohmann::json& expected)
{
    return expected.is_object() && expected.size() == 1 && expected.begin().key().starts_with("$");
}

bool IsDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Amounts are exact digits without leading zeros, so length decides before the digits do.
bool DecimalAtLeast(const std::string& value, const std::string& bound)
{
    if (value.size() != bound.size())
        return value.size() > bound.size();
    return value >= bound;
}

// Whole save documents are long: a mismatch shows their start.
std::string Shown(const nlohmann::json* actual)
{
    constexpr std::size_t Longest = 160;
    if (actual == nullptr)
        return "nothing";
    const std::string text = actual->dump();
    return text.size() > Longest ? text.substr(0, Longest) + "..." : text;
}

std::string ApplyMatcher(const std::string& name, const nlohmann::json& argument,
                         const nlohmann::json* actual)
{
    if (name == "$absent")
    {
        if ((actual == nullptr) == argument.get<bool>())
            return "";
        return actual ? "present: " + Shown(actual) : "missing";
    }
    if (actual == nullptr)
        return "missing";
    if (name == "$atLeast" && argument.is_string())
    {
        if (!actual->is_string() || !IsDigits(actual->get<std::string>()))
            return Shown(actual) + " is not decimal digits";
        return DecimalAtLeast(actual->get<std::string>(), argument.get<std::string>())
                   ? ""
                   : Shown(actual) + " is below " + argument.get<std::string>();
    }
    if (name == "$atLeast" && argument.is_number())
        return actual->is_number() && *actual >= argument ? ""
                                                          : Shown(actual) + " is below " + argument.dump();
    if (name == "$between" && argument.is_array() && argument.size() == 2)
        return actual->is_number() && *actual >= argument[0] && *actual <= argument[1]
                   ? ""
                   : Shown(actual) + " is not within " + argument.dump();
    if (name == "$startsWith")
        return actual->is_string() && actual->get<std::string>().starts_with(argument.get<std::string>())
                   ? ""
                   : Shown(actual) + " does not start with " + argument.dump();
    if (name == "$count")
        return actual->is_structured() && actual->size() == argument.get<std::size_t>()
                   ? ""
                   : Shown(actual) + " does not hold " + argument.dump() + " entries";
    return "unknown matcher " + name;
}

} // namespace

std::vector<std::string> MatchPartially(const nlohmann::json& expected, const nlohmann::json* actual,
                                        const std::string& where)
{
    const std::string at = where.empty() ? "the document" : where;
    if (IsMatcher(expected))
    {
        const std::string problem = ApplyMatcher(expected.begin().key(), expected.begin().value(), actual);
        return problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{at + ": " + problem};
    }
    if (!expected.is_object())
    {
        if (actual != nullptr && *actual == expected)
            return {};
        return {at + ": expected " + expected.dump() + ", got " + Shown(actual)};
    }
    if (actual == nullptr || !actual->is_object())
        return {at + ": expected an object, got " + Shown(actual)};
    std::vector<std::string> problems;
    for (const auto& [key, value] : expected.items())
    {
        const nlohmann::json* member = nullptr;
        if (key.starts_with("/"))
        {
            const nlohmann::json::json_pointer pointer(key);
            if (actual->contains(pointer))
                member = &actual->at(pointer);
        }
        else if (actual->contains(key))
        {
            member = &actual->at(key);
        }
        const std::string path = key.starts_with("/") ? where + key : where + "/" + key;
        for (auto& problem : MatchPartially(value, member, path))
            problems.push_back(std::move(problem));
    }
    return problems;
}

} // namespace SimTest
