#pragma once
// Writes records to JSON through the same field lists JsonFieldReader reads them with (see
// JsonFieldList.h). Enums are written as their member name, or as the number when it names no
// member; an absent nullable value is null; lists, sets and fixed arrays are arrays.
//
// Rules supplies the document's own value kinds: static nlohmann::json Write(const T&).
#include "foundation/JsonEnumMember.h"
#include "foundation/JsonFieldList.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace ZembraClicker
{

template <typename Rules> class JsonFieldWriter
{
public:
    template <typename T> static nlohmann::json Write(const T& value)
    {
        if constexpr (IsJsonEnumMember<T>)
            return WriteEnum(value);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                           std::is_same_v<T, std::string>)
            return nlohmann::json(value);
        else if constexpr (std::is_same_v<T, float>)
            return WriteFloat(value);
        else if constexpr (requires { Rules::Write(value); })
            return Rules::Write(value);
        else if constexpr (IsJsonOptional<T>)
            return value ? Write(*value) : nlohmann::json(nullptr);
        else if constexpr (IsJsonList<T>)
            return WriteList(value);
        else
            return WriteRecord(value);
    }

private:
    template <JsonFieldRecord T> static nlohmann::json WriteRecord(const T& record)
    {
        nlohmann::json node = nlohmann::json::object();
        T::Fields(record, [&node](std::string_view name, const auto& member)
                  { node[std::string(name)] = Write(member); });
        return node;
    }

    template <typename List> static nlohmann::json WriteList(const List& list)
    {
        nlohmann::json node = nlohmann::json::array();
        for (const auto& element : list)
            node.push_back(Write(element));
        return node;
    }

    template <typename Ref> static nlohmann::json WriteEnum(const JsonEnumMember<Ref>& member)
    {
        const std::string_view name = member.name(member.value);
        if (name.empty())
            return static_cast<int>(member.value);
        return std::string(name);
    }

    // The float's shortest decimal form (0.2, not 0.20000000298).
    static nlohmann::json WriteFloat(float value) { return std::stod(fmt::format("{}", value)); }
};

} // namespace ZembraClicker
