#pragma once
// Reads JSON into records through their field lists (see JsonFieldList.h). Reading writes only the
// members the text has, over the value the caller constructed: a missing member keeps it, and so
// does null, except that null clears a nullable member. Unknown members are ignored. A value of
// the wrong kind throws Rules::Error naming it by its whole path ("GameItems[3].Speed: expected a
// number"), so a bad document is refused rather than read with a member silently zeroed.
//
// Rules is what a document decides for itself:
//     using Error = ...;                                    what a bad value throws
//     static constexpr bool NullElementReadsAsDefault;      a null list entry: default or an error
//     static void Read(const nlohmann::json&, T&, const std::string& path);   its own value kinds
// Integers (32 bits), numbers, booleans, strings, enums, lists and records read the same in every
// document.
#include "engine/base/JsonInt.h"
#include "foundation/JsonEnumMember.h"
#include "foundation/JsonFieldList.h"
#include "foundation/JsonPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZembraClicker
{

template <typename Rules> class JsonFieldReader
{
public:
    template <typename T> static void Read(const nlohmann::json& node, T& value, const std::string& path)
    {
        if constexpr (IsJsonEnumMember<T>)
            ReadEnum(node, value, path);
        else if constexpr (std::is_same_v<T, int>)
            value = ReadInt(node, path);
        else if constexpr (std::is_same_v<T, bool>)
            value = ReadBool(node, path);
        else if constexpr (std::is_same_v<T, float>)
            value = ReadFloat(node, path);
        else if constexpr (std::is_same_v<T, std::string>)
            value = ReadString(node, path);
        else if constexpr (requires { Rules::Read(node, value, path); })
            Rules::Read(node, value, path);
        else if constexpr (IsJsonOptional<T>)
            ReadOptional(node, value, path);
        else if constexpr (IsJsonList<T>)
            ReadList(node, value, path);
        else
            ReadRecord(node, value, path);
    }

    [[noreturn]] static void Fail(const std::string& path, std::string_view expected)
    {
        throw typename Rules::Error(JsonPath::Expected(path, expected));
    }

private:
    template <JsonFieldRecord T>
    static void ReadRecord(const nlohmann::json& node, T& record, const std::string& path)
    {
        if (!node.is_object())
            Fail(path, "an object");
        T::Fields(record, [&node, &path](std::string_view name, auto&& member)
                  { ReadMember(node, name, member, path); });
    }

    template <typename T>
    static void ReadMember(const nlohmann::json& object, std::string_view name, T& member,
                           const std::string& path)
    {
        auto found = object.find(name);
        if (found == object.end())
            return;
        if (found->is_null())
        {
            if constexpr (IsJsonOptional<T>)
                member.reset();
            return;
        }
        Read(*found, member, JsonPath::Member(path, name));
    }

    template <typename T>
    static void ReadOptional(const nlohmann::json& node, std::optional<T>& value, const std::string& path)
    {
        if (node.is_null())
        {
            value.reset();
            return;
        }
        T read{};
        Read(node, read, path);
        value = std::move(read);
    }

    template <typename T>
    static void ReadElements(const nlohmann::json& node, std::vector<T>& list, const std::string& path)
    {
        if (!node.is_array())
            Fail(path, "an array");
        list.clear();
        list.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i)
        {
            T element{};
            if (!(node[i].is_null() && Rules::NullElementReadsAsDefault))
                Read(node[i], element, JsonPath::Element(path, i));
            list.push_back(std::move(element));
        }
    }

    template <typename T>
    static void ReadList(const nlohmann::json& node, std::vector<T>& value, const std::string& path)
    {
        std::vector<T> list;
        ReadElements(node, list, path);
        value = std::move(list);
    }

    template <typename T>
    static void ReadList(const nlohmann::json& node, std::set<T>& value, const std::string& path)
    {
        std::vector<T> list;
        ReadElements(node, list, path);
        value = std::set<T>(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }

    // A fixed count: a shorter list leaves the rest at their default, a longer one is cut.
    template <typename T, std::size_t N>
    static void ReadList(const nlohmann::json& node, std::array<T, N>& value, const std::string& path)
    {
        std::vector<T> list;
        ReadElements(node, list, path);
        value.fill(T{});
        std::move(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), N)),
                  value.begin());
    }

    template <typename Enum>
    static void ReadEnum(const nlohmann::json& node, JsonEnumMember<Enum>& member, const std::string& path)
    {
        if (node.is_number_integer())
        {
            const int number = ToInt(node, path);
            if (member.isStoredNumber != nullptr && !member.isStoredNumber(number))
                Fail(path, "the number of a member of its enum, got " + std::to_string(number));
            member.value = static_cast<Enum>(number);
            return;
        }
        if (node.is_string())
        {
            const auto& name = node.get_ref<const std::string&>();
            if (auto parsed = member.parse(name))
            {
                member.value = *parsed;
                return;
            }
            Fail(path, "a member name of its enum, got \"" + name + "\"");
        }
        Fail(path, "an enum member name or number");
    }

    static int ToInt(const nlohmann::json& node, const std::string& path)
    {
        const std::optional<int> number = Engine::JsonInt::Of(node);
        if (!number)
            Fail(path, "an integer that fits 32 bits");
        return *number;
    }

    static int ReadInt(const nlohmann::json& node, const std::string& path)
    {
        if (!node.is_number_integer())
            Fail(path, "an integer");
        return ToInt(node, path);
    }

    static bool ReadBool(const nlohmann::json& node, const std::string& path)
    {
        if (!node.is_boolean())
            Fail(path, "true or false");
        return node.get<bool>();
    }

    static float ReadFloat(const nlohmann::json& node, const std::string& path)
    {
        if (!node.is_number())
            Fail(path, "a number");
        // A double beyond a float's range has no float to become (undefined, not infinity).
        const double number = node.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(path, "a number that fits a float");
        return static_cast<float>(number);
    }

    static std::string ReadString(const nlohmann::json& node, const std::string& path)
    {
        if (!node.is_string())
            Fail(path, "a string");
        return node.get<std::string>();
    }
};

} // namespace ZembraClicker
