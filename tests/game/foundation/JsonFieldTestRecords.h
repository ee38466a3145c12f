/*
 * Supplies the records, the enum and the rule types that the field-list tests read and write. A
 * record names its members once, in a static Fields template that hands each JSON name and member
 * to a callable, so reading and writing share one list. Tree holds Leaf records both directly and
 * in a list, which gives nested paths such as Leaves[0].Count. The rule types are passed as
 * template arguments and choose the exception type and the meaning of a null list entry.
 */
#pragma once
// Small records for the field-list reader and writer tests: one of each member kind.
#include "foundation/JsonEnumMember.h"

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker::Testing
{

enum class Colour
{
    Red = 0,
    Green = 1,
    // A real enumerator that ColourName and ParseColour both leave out, so it acts as a number
    // without a name.
    Unnamed = 9
};

inline std::string_view ColourName(Colour colour)
{
    switch (colour)
    {
    case Colour::Red:
        return "Red";
    case Colour::Green:
        return "Green";
    default:
        // The empty view means "no name", and IsNamedColourNumber relies on that.
        return {};
    }
}

inline std::optional<Colour> ParseColour(std::string_view name)
{
    if (name == "Red")
        return Colour::Red;
    if (name == "Green")
        return Colour::Green;
    return std::nullopt;
}

struct Leaf
{
    // The 7 here, like the 3 in Maybe, differs from zero or empty, so a kept default can be told
    // from a cleared value.
    int Count = 7;
    std::optional<int> Maybe = 3;
    float Speed = 0.2f;
    std::string Label = "leaf";
    bool Ripe = false;
    Colour Tint = Colour::Red;
    // Only the named colours may be stored as numbers.
    Colour Shade = Colour::Red;

    static bool IsNamedColourNumber(int number) { return !ColourName(static_cast<Colour>(number)).empty(); }

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Count", self.Count);
        field("Maybe", self.Maybe);
        field("Speed", self.Speed);
        field("Label", self.Label);
        field("Ripe", self.Ripe);
        field("Tint", EnumMember(self.Tint, &ParseColour, &ColourName));
        field("Shade", EnumMember(self.Shade, &ParseColour, &ColourName, &IsNamedColourNumber));
    }
};

struct Tree
{
    std::vector<Leaf> Leaves;
    std::set<int> Ids;
    // The braces zero the array; without them its ints would start indeterminate.
    std::array<int, 3> Slots{};
    Leaf Root;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Leaves", self.Leaves);
        field("Ids", self.Ids);
        field("Slots", self.Slots);
        field("Root", self.Root);
    }
};

class TestFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Rules with no value kinds of their own; they differ only in what a null list entry means.
struct StrictRules
{
    using Error = TestFormatError;
    static constexpr bool NullElementReadsAsDefault = false;
};

struct LenientRules
{
    using Error = TestFormatError;
    static constexpr bool NullElementReadsAsDefault = true;
};

} // namespace ZembraClicker::Testing
