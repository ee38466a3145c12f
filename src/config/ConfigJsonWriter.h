#pragma once
// Small helpers for writing configuration records back to JSON (the balance generator writes the
// shipped documents through them, the save document writes room skins).
#include "foundation/BigInt.h"
#include "config/ConfigEnumMember.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
    static nlohmann::json Numbers(const std::vector<float>& values);
    // The member name, or the number when it names no member.
    template <typename Enum> static nlohmann::json EnumValue(Enum value, std::string_view name)
    {
        if (name.empty())
            return static_cast<int>(value);
        return std::string(name);
    }

    // Writes a record through the member list its reader uses (see ConfigJsonReader::ReadFields).
    template <typename Record, typename Fields>
    static nlohmann::json WriteFields(const Record& record, Fields fields)
    {
        nlohmann::json node = nlohmann::json::object();
        fields(record, [&node](std::string_view name, const auto& member)
               { node[std::string(name)] = Value(member); });
        return node;
    }

    // A member in its written form; records and lists of them through their own to_json.
    template <typename T> static nlohmann::json Value(const T& value)
    {
        if constexpr (IsConfigEnumMember<T>)
            return EnumValue(value.value, value.name(value.value));
        else if constexpr (std::is_same_v<T, float>)
            return Number(value);
        else if constexpr (std::is_same_v<T, std::vector<float>>)
            return Numbers(value);
        else if constexpr (std::is_same_v<T, BigInt>)
            return Money(value);
        else
            return nlohmann::json(value);
    }
};

} // namespace ZembraClicker
