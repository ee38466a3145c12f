#include "foundation/EnumNameTable.h"

#include <gtest/gtest.h>

namespace
{
using ZembraClicker::EnumNameTable;

enum class Shade
{
    Light = 1,
    Dark = 4
};

constexpr EnumNameTable<Shade, 2> Shades({{{Shade::Light, "Light"}, {Shade::Dark, "Dark"}}});

TEST(EnumNameTable, NamesAndParsesEveryMemberBothWays)
{
    for (Shade shade : {Shade::Light, Shade::Dark})
        EXPECT_EQ(Shades.Parse(Shades.Name(shade)), shade);
    EXPECT_EQ(Shades.Name(Shade::Dark), "Dark");
}

// A number outside the enum has no name (writers then keep the number), and text that is no
// member's name parses to nothing rather than to the first member.
TEST(EnumNameTable, UnknownValuesAndNamesFindNothing)
{
    EXPECT_TRUE(Shades.Name(static_cast<Shade>(2)).empty());
    for (const char* text : {"", "light", "Dark ", "Medium"})
        EXPECT_FALSE(Shades.Parse(text).has_value()) << text;
}
} // namespace
