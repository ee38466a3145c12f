#pragma once
// The names of an enum's members, looked up both ways, for enums that documents write by name.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace ZembraClicker
{

template <typename Enum, std::size_t N> class EnumNameTable
{
public:
    constexpr explicit EnumNameTable(std::array<std::pair<Enum, std::string_view>, N> names) : _names(names)
    {
    }

    // Empty for a value that names no member.
    constexpr std::string_view Name(Enum value) const
    {
        for (const auto& [member, name] : _names)
            if (member == value)
                return name;
        return {};
    }

    constexpr std::optional<Enum> Parse(std::string_view name) const
    {
        for (const auto& [member, memberName] : _names)
            if (memberName == name)
                return member;
        return std::nullopt;
    }

private:
    std::array<std::pair<Enum, std::string_view>, N> _names;
};

} // namespace ZembraClicker
