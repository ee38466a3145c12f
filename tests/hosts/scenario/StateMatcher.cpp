/*
 * Walks an expected JSON value beside the actual one and gathers a message for each place where
 * they disagree. MatchPartially recurses through expected objects, stepping the actual value and
 * the one from the line before by the same key. At a matcher object it turns to ApplyMatcher,
 * which leaves the comparisons with the earlier line to ApplyRelation; an empty string from either
 * means the check holds. A null pointer stands for a member that is not there, which is distinct
 * from a JSON null.
 */
#include "StateMatcher.h"

#include <algorithm>

namespace SimTest
{
namespace
{

bool IsMatcher(const nlohmann::json& expected)
{
    // The size test comes first because an empty object has no first key to read. An object with
    // two "$" keys is not a matcher but a plain object, so matchers cannot be combined in one
    // object.
    return expected.is_object() && expected.size() == 1 && expected.begin().key().starts_with("$");
}

bool IsDigits(const std::string& text)
{
    // all_of holds for an empty text, so emptiness needs its own test.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Amounts are exact digits without leading zeros, so length decides before the digits do.
bool DecimalAtLeast(const std::string& value, const std::string& bound)
{
    // "10500" is at least "9999" because five digits beat four; text order alone would say the
    // opposite.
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

// The member a key names: a plain member or, for a key starting with "/", a JSON pointer.
const nlohmann::json* MemberOf(const nlohmann::json* document, const std::string& key)
{
    if (document == nullptr || !document->is_object())
        return nullptr;
    if (key.starts_with("/"))
    {
        // The document itself must be an object, but the pointer may lead on into arrays. An index
        // past the end, such as "/board/5" on two entries, fails contains and gives null, so at()
        // is not reached.
        const nlohmann::json::json_pointer pointer(key);
        return document->contains(pointer) ? &document->at(pointer) : nullptr;
    }
    return document->contains(key) ? &document->at(key) : nullptr;
}

// The matchers that hold a member against the line before.
std::string ApplyRelation(const std::string& name, const nlohmann::json* actual,
                          const nlohmann::json* previous)
{
    // Without an earlier value both relations fail, so a scenario cannot pass by comparing with
    // nothing.
    if (previous == nullptr)
        return "no earlier line has this member to compare with";
    if (actual == nullptr)
        return "missing";
    if (name == "$same")
        return *actual == *previous ? "" : Shown(actual) + " differs from " + Shown(previous) + " before";
    // The string tests come first because get<std::string> throws on any other type.
    const bool digits = actual->is_string() && previous->is_string() &&
                        IsDigits(actual->get<std::string>()) && IsDigits(previous->get<std::string>());
    if (!digits)
        return Shown(actual) + " and " + Shown(previous) + " before are not both decimal digits";
    const std::string& now = actual->get_ref<const std::string&>();
    const std::string& before = previous->get_ref<const std::string&>();
    // DecimalAtLeast accepts equal amounts, so the second test makes the comparison strict.
    return DecimalAtLeast(now, before) && now != before ? "" : Shown(actual) + " is not more than " + before;
}

std::string ApplyMatcher(const std::string& name, const nlohmann::json& argument,
                         const nlohmann::json* actual, const nlohmann::json* previous)
{
    if (name == "$same" || name == "$more")
    {
        // False is refused, not read as the opposite relation.
        if (!argument.is_boolean() || !argument.get<bool>())
            return name + " takes true";
        return ApplyRelation(name, actual, previous);
    }
    if (name == "$absent")
    {
        // Stands before the general test for a missing member, since here missing can be the right
        // answer. With false the matcher demands that the member exists; a member holding JSON
        // null counts as present.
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
    // Both ends belong to the range: 2 lies within [1,2]. An amount written as a string fails
    // whatever its digits say.
    if (name == "$between" && argument.is_array() && argument.size() == 2)
        return actual->is_number() && *actual >= argument[0] && *actual <= argument[1]
                   ? ""
                   : Shown(actual) + " is not within " + argument.dump();
    if (name == "$startsWith")
        return actual->is_string() && actual->get<std::string>().starts_with(argument.get<std::string>())
                   ? ""
                   : Shown(actual) + " does not start with " + argument.dump();
    // Only arrays and objects are counted. The JSON library gives a plain number or string the
    // size 1, which would otherwise satisfy a count of 1.
    if (name == "$count")
        return actual->is_structured() && actual->size() == argument.get<std::size_t>()
                   ? ""
                   : Shown(actual) + " does not hold " + argument.dump() + " entries";
    if (name == "$taken" && argument.is_number_unsigned())
    {
        if (!actual->is_array())
            return Shown(actual) + " is not an array";
        const auto taken = std::count_if(actual->begin(), actual->end(),
                                         [](const nlohmann::json& entry) { return !entry.is_null(); });
        return static_cast<std::size_t>(taken) == argument.get<std::size_t>()
                   ? ""
                   : Shown(actual) + " does not hold " + argument.dump() + " entries that are not null";
    }
    // A known name whose argument has the wrong shape can end here too, such as "$between" with
    // one bound, so that slip in a scenario shows as a failure.
    return "unknown matcher " + name;
}

} // namespace

std::vector<std::string> MatchPartially(const nlohmann::json& expected, const nlohmann::json* actual,
                                        const std::string& where, const nlohmann::json* previous)
{
    const std::string at = where.empty() ? "the document" : where;
    // Must come before the object handling below, because a matcher is itself an object and its
    // "$" key would be looked up as a member.
    if (IsMatcher(expected))
    {
        const std::string problem =
            ApplyMatcher(expected.begin().key(), expected.begin().value(), actual, previous);
        return problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{at + ": " + problem};
    }
    // Arrays are compared whole here, so a matcher written inside an expected array is not
    // applied. An expected null needs a JSON null; a missing member does not satisfy it.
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
        // A pointer key brings its own slash: "/board/1" stays as it is at the top, while
        // "SaveTime" under "/save" becomes "/save/SaveTime".
        const std::string path = key.starts_with("/") ? where + key : where + "/" + key;
        // A missing member goes down as a null pointer instead of being reported here, which lets
        // "$absent" succeed on it.
        for (auto& problem : MatchPartially(value, MemberOf(actual, key), path, MemberOf(previous, key)))
            problems.push_back(std::move(problem));
    }
    return problems;
}

} // namespace SimTest
