#include "save/SaveJsonRules.h"

#include "foundation/JsonPath.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

namespace ZembraClicker
{

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Plain digits, or the older display form: one to three digits, optionally a comma and three
// more, optionally a magnitude ("K", "M", "B", "T" or two lower-case letters). Anything else
// ("abc", "-5", "1e400", a flipped byte) is damage, not an amount.
bool IsStoredMoneyText(std::string_view text)
{
    if (AllDigits(text))
        return true;
    std::size_t lead = 0;
    while (lead < text.size() && IsDigit(text[lead]))
        ++lead;
    if (lead == 0 || lead > 3)
        return false;
    std::string_view rest = text.substr(lead);
    if (!rest.empty() && rest.front() == ',')
    {
        if (rest.size() < 4 || !AllDigits(rest.substr(1, 3)))
            return false;
        rest.remove_prefix(4);
    }
    if (rest.empty())
        return true;
    if (rest.size() == 1)
        return rest == "K" || rest == "M" || rest == "B" || rest == "T";
    return rest.size() == 2 &&
           std::all_of(rest.begin(), rest.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
} // namespace

void SaveJsonRules::Read(const nlohmann::json& node, BigInt& value, const std::string& path)
{
    if (node.is_string())
    {
        const auto& text = node.get_ref<const std::string&>();
        if (!IsStoredMoneyText(text))
            throw Error(JsonPath::Expected(path, "money as a string of digits, got \"" + text + "\""));
        value = BigInt::Parse(text);
    }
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
