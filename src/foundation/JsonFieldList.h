#pragma once
// How a record takes part in JsonFieldReader and JsonFieldWriter: it names each stored member
// once, in a static member
//
//     template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
//     {
//         field("Level", self.Level);
//         field("QuestType", EnumMember(self.QuestType, &ParseQuestType, &QuestTypeName));
//     }
//
// Self is const when the record is written, so reading and writing walk the same list and can
// never disagree on a member's name.
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

struct AnyJsonField
{
    template <typename Member> void operator()(std::string_view, Member&&) const {}
};

template <typename T>
concept JsonFieldRecord = requires(T& record)
{
    T::Fields(record, AnyJsonField{});
};

template <typename T> inline constexpr bool IsJsonOptional = false;
template <typename T> inline constexpr bool IsJsonOptional<std::optional<T>> = true;

// Lists, sets and fixed-size arrays are all stored as JSON arrays.
template <typename T> inline constexpr bool IsJsonList = false;
template <typename T> inline constexpr bool IsJsonList<std::vector<T>> = true;
template <typename T> inline constexpr bool IsJsonList<std::set<T>> = true;
template <typename T, std::size_t N> inline constexpr bool IsJsonList<std::array<T, N>> = true;

} // namespace ZembraClicker
