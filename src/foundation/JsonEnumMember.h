#pragma once
// An enum member as a record's field list names it: the member with its name table, so one list
// reads the enum from a name or a number and writes it back as its name.
#include <optional>
#include <string_view>
#include <type_traits>

namespace ZembraClicker
{

// Ref is the enum, const when the list walks a record being written.
template <typename Ref> struct JsonEnumMember
{
    using Enum = std::remove_const_t<Ref>;

    Ref& value;
    std::optional<Enum> (*parse)(std::string_view);
    // Empty for a value that names no member; such a value is written as its number.
    std::string_view (*name)(Enum);
    // The numbers a document may hold; any number that fits an int when there is no check.
    bool (*isStoredNumber)(int);
};

template <typename Ref>
JsonEnumMember<Ref> EnumMember(Ref& value, std::optional<std::remove_const_t<Ref>> (*parse)(std::string_view),
                               std::string_view (*name)(std::remove_const_t<Ref>),
                               bool (*isStoredNumber)(int) = nullptr)
{
    return {value, parse, name, isStoredNumber};
}

template <typename T> inline constexpr bool IsJsonEnumMember = false;
template <typename Ref> inline constexpr bool IsJsonEnumMember<JsonEnumMember<Ref>> = true;

} // namespace ZembraClicker
