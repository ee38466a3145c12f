#pragma once
// Small helpers for writing configuration records back to JSON (the balance generator writes the
// shipped documents through them, the save document writes room skins).
#include "core/BigInt.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class ConfigJsonWriter
{
public:
    // The text form ("1,234K") when it holds the whole value, otherwise every digit, so writing
    // never loses money and round numbers stay readable.
    static nlohmann::json Money(const BigInt& value);
    // The float's shortest decimal form (0.2, not 0.20000000298).
    static nlohmann::json Number(float value);
    // The member name, or the number when it names no member.
    template <typename Enum> static nlohmann::json EnumValue(Enum value, std::string_view name)
    {
        if (name.empty())
            return static_cast<int>(value);
        return std::string(name);
    }
};

} // namespace ZembraClicker
