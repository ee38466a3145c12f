/*
 * Converts money and date-times between JSON nodes and their types, throwing an error that carries
 * the member's path when a node is of the wrong kind.
 */
#include "save/SaveJsonRules.h"

#include "foundation/JsonPath.h"

#include <nlohmann/json.hpp>

namespace ZembraClicker
{

void SaveJsonRules::Read(const nlohmann::json& node, BigInt& value, const std::string& path)
{
    // Negative and fractional numbers are refused. So is an integer above 18446744073709551615,
    // because nlohmann parses one that large as a floating-point value, whose digits would no
    // longer be exact.
    if (node.is_string())
        value = BigInt::Parse(node.get_ref<const std::string&>());
    else if (node.is_number_unsigned())
        value = BigInt::Parse(std::to_string(node.get<std::uint64_t>()));
    else
        throw Error(JsonPath::Expected(path, "money as a string of digits"));
}

void SaveJsonRules::Read(const nlohmann::json& node, Engine::DateTimeOffset& value, const std::string& path)
{
    if (!node.is_string())
        throw Error(JsonPath::Expected(path, "a date-time as text"));
    const auto& text = node.get_ref<const std::string&>();
    auto parsed = Engine::DateTimeOffset::Parse(text);
    if (!parsed)
        throw Error(JsonPath::Expected(path, "a date-time, got \"" + text + "\""));
    value = *parsed;
}

nlohmann::json SaveJsonRules::Write(const BigInt& value)
{
    return value.ToDecimalString();
}

nlohmann::json SaveJsonRules::Write(const Engine::DateTimeOffset& value)
{
    return value.ToString();
}

} // namespace ZembraClicker
