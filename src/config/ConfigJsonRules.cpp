/*
 * Converts money to JSON text and back, refusing a node that is not a string before any parsing
 * starts.
 */
#include "config/ConfigJsonRules.h"

#include "foundation/JsonPath.h"

#include <nlohmann/json.hpp>

namespace ZembraClicker
{

void ConfigJsonRules::Read(const nlohmann::json& node, BigInt& value, const std::string& path)
{
    if (!node.is_string())
        throw Error(JsonPath::Expected(path, "a money amount as a string (\"1500\", \"25K\")"));
    value = BigInt::Parse(node.get_ref<const std::string&>());
}

nlohmann::json ConfigJsonRules::Write(const BigInt& value)
{
    std::string text = value.ToString();
    // Parsing the text back shows whether the display form dropped digits; only an exact round
    // trip is written.
    if (BigInt::Parse(text) == value)
        return text;
    return value.ToDecimalString();
}

} // namespace ZembraClicker
