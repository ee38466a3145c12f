#pragma once
// An enum member as a record's member list names it: the member with its name table, so one
// list can read the enum from a name or a number and write it back as its name.
#include <optional>
#include <string_view>
#include <type_traits>

namespace ZembraClicker
{

template <typename Ref> struct ConfigEnumMember
{
    using Enum = std::remove_const_t<Ref>;

    Ref& value;
    std::optional<Enum> (*parse)(std::string_view);
    std::string_view (*name)(Enum);
};

// Ref is the enum, const when the list walks a record being written.
template <typename Ref>
ConfigEnumMember<Ref> EnumMember(Ref& value,
                                 std::optional<std::remove_const_t<Ref>> (*parse)(std::string_view),
                                 std::string_view (*name)(std::remove_const_t<Ref>))
{
    return {value, parse, name};
}

template <typename T> inline constexpr bool IsConfigEnumMember = false;
template <typename Ref> inline constexpr bool IsConfigEnumMember<ConfigEnumMember<Ref>> = true;

} // namespace ZembraClicker
