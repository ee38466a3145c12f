/*
 * Chooses the JSON form of amounts and floats: short money text is kept if it parses back equal,
 * and floats are re-read from their shortest digits.
 */
#include "core/ConfigJsonWriter.h"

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
    return std::stod(fmt::format("{}", value));
}

} // namespace ZembraClicker
