/*
 * Builds JSON values for money, single floats and float lists, each in a form meant to stay short
 * without changing the value.
 */
#include "config/ConfigJsonWriter.h"

#include <fmt/format.h>
#include <string>

namespace ZembraClicker
{

nlohmann::json ConfigJsonWriter::Money(const BigInt& value)
{
    std::string text = value.ToString();
    if (BigInt::Parse(text) == value)
        return text;
    return value.ToDecimalString();
}

nlohmann::json ConfigJsonWriter::Number(float value)
{
    // Widening the float directly would expose its binary tail; going through its shortest text
    // turns 0.2f into the double 0.2.
    return std::stod(fmt::format("{}", value));
}

nlohmann::json ConfigJsonWriter::Numbers(const std::vector<float>& values)
{
    nlohmann::json list = nlohmann::json::array();
    for (float value : values)
        list.push_back(Number(value));
    return list;
}

} // namespace ZembraClicker
