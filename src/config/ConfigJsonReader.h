#pragma once
// Reads the members of one JSON object of a configuration document into a record. A member that
// is missing or null keeps the record's default; a member of the wrong type throws
// ConfigFormatError naming it by path. Enum members take the member name or its number.
#include "foundation/BigInt.h"
#include "config/ConfigEnumMember.h"
#include "config/ConfigFormatError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZembraClicker
{

template <typename T> inline constexpr bool IsConfigList = false;
template <typename T> inline constexpr bool IsConfigList<std::vector<T>> = true;

class ConfigJsonReader
{
public:
    // path names the object in messages ("" for a document root). Throws when node is no object.
    ConfigJsonReader(const nlohmann::json& node, std::string path);

    const std::string& Path() const { return _path; }
    std::string MemberPath(std::string_view member) const;

    void Read(std::string_view member, int& value) const;
    void Read(std::string_view member, float& value) const;
    void Read(std::string_view member, bool& value) const;
    void Read(std::string_view member, std::string& value) const;
    // Money in the BigInt text form ("1500", "25K", "1,234M").
    void Read(std::string_view member, BigInt& value) const;
    void Read(std::string_view member, std::vector<float>& value) const;

    template <typename Enum>
    void ReadEnum(std::string_view member, Enum& value, std::optional<Enum> (*parse)(std::string_view)) const
    {
        const nlohmann::json* found = Find(member);
        if (found == nullptr)
            return;
        if (found->is_number_integer())
        {
            value = static_cast<Enum>(ToInt(*found, member));
            return;
        }
        if (found->is_string())
        {
            if (auto parsed = parse(found->get_ref<const std::string&>()))
            {
                value = *parsed;
                return;
            }
            Fail(member, "a member name of its enum, got \"" + found->get<std::string>() + "\"");
        }
        Fail(member, "an enum member name or number");
    }

    // A nested record: Record::FromJson(node, path).
    template <typename Record> void ReadRecord(std::string_view member, Record& value) const
    {
        if (const nlohmann::json* found = Find(member))
            value = Record::FromJson(*found, MemberPath(member));
    }

    template <typename Record> void ReadList(std::string_view member, std::vector<Record>& value) const
    {
        const nlohmann::json* found = Find(member);
        if (found == nullptr)
            return;
        if (!found->is_array())
            Fail(member, "an array");
        std::vector<Record> list;
        list.reserve(found->size());
        const std::string listPath = MemberPath(member);
        for (std::size_t i = 0; i < found->size(); ++i)
            list.push_back(Record::FromJson((*found)[i], listPath + "[" + std::to_string(i) + "]"));
        value = std::move(list);
    }

    // Reads a record through its member list: fields(record, member) names each member as
    // member(name, record.Member), or member(name, EnumMember(...)) for an enum.
    template <typename Record, typename Fields>
    static Record ReadFields(const nlohmann::json& node, const std::string& path, Fields fields)
    {
        ConfigJsonReader reader(node, path);
        Record record;
        fields(record, [&reader](std::string_view name, auto&& member) { reader.Member(name, member); });
        return record;
    }

    // One member of any kind a member list names.
    template <typename T> void Member(std::string_view member, T& value) const
    {
        if constexpr (IsConfigEnumMember<T>)
            ReadEnum(member, value.value, value.parse);
        else if constexpr (requires(const ConfigJsonReader& reader) { reader.Read(member, value); })
            Read(member, value);
        else if constexpr (IsConfigList<T>)
            ReadList(member, value);
        else
            ReadRecord(member, value);
    }

private:
    const nlohmann::json* Find(std::string_view member) const;
    int ToInt(const nlohmann::json& node, std::string_view member) const;
    [[noreturn]] void Fail(std::string_view member, std::string_view expected) const;

    const nlohmann::json& _node;
    std::string _path;
};

} // namespace ZembraClicker
