// Reading records through their field lists: what a missing or null member keeps, how lists,
// sets, fixed arrays and enums read, and that every refusal names the whole path.
#include "JsonFieldTestRecords.h"
#include "foundation/JsonFieldReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;
using nlohmann::json;

// Each call reads into a fresh Tree, so whatever the text leaves out keeps the initial values set
// in Tree and Leaf. A parse error from json::parse is not caught here and would fail the test.
template <typename Rules> Tree ReadTree(const char* text)
{
    Tree tree;
    JsonFieldReader<Rules>::Read(json::parse(text), tree, "");
    return tree;
}

TEST(JsonFieldReader, MissingAndNullMembersKeepTheDefaultButNullClearsANullable)
{
    // Three nulls give two outcomes: Count and Label stay at 7 and "leaf", while Maybe, which
    // starts at 3, becomes empty. "Unknown" is in no field list, and the read must still succeed.
    const Tree tree =
        ReadTree<StrictRules>(R"({"Root":{"Count":null,"Label":null,"Maybe":null},"Unknown":1})");
    EXPECT_EQ(tree.Root.Count, 7);
    EXPECT_EQ(tree.Root.Label, "leaf");
    EXPECT_FALSE(tree.Root.Maybe.has_value());
    // Leaving Maybe out is not the same as null: its initial 3 stays.
    EXPECT_EQ(ReadTree<StrictRules>(R"({"Root":{}})").Root.Maybe, 3);
}

TEST(JsonFieldReader, ReadsEveryKindOfMember)
{
    // Tint is given by name and Shade by number, and both must end as Green, whose value is 1.
    const Tree tree = ReadTree<StrictRules>(
        R"({"Root":{"Count":-4,"Maybe":8,"Speed":1.5,"Label":"x","Ripe":true,"Tint":"Green","Shade":1},
            "Leaves":[{"Count":2},{"Tint":9}],"Ids":[3,1,3]})");
    EXPECT_EQ(tree.Root.Count, -4);
    EXPECT_EQ(tree.Root.Maybe, 8);
    EXPECT_FLOAT_EQ(tree.Root.Speed, 1.5f);
    EXPECT_EQ(tree.Root.Label, "x");
    EXPECT_TRUE(tree.Root.Ripe);
    EXPECT_EQ(tree.Root.Tint, Colour::Green);
    EXPECT_EQ(tree.Root.Shade, Colour::Green);
    ASSERT_EQ(tree.Leaves.size(), 2u);
    EXPECT_EQ(tree.Leaves[0].Count, 2);
    // Each entry starts from its own default, not from the entry before it.
    EXPECT_EQ(tree.Leaves[1].Count, 7);
    // A number that names no member is kept where the list allows any number.
    EXPECT_EQ(tree.Leaves[1].Tint, Colour::Unnamed);
    // The repeated 3 is not refused; the set simply holds it once.
    EXPECT_EQ(tree.Ids, (std::set<int>{1, 3}));
}

TEST(JsonFieldReader, FixedArraysFillTheRestWithDefaultsAndCutLongerLists)
{
    struct Case
    {
        const char* text;
        std::array<int, 3> slots;
    };
    // Slots has three places: [1,2] leaves the last at 0, [1,2,3,4] loses the 4 without an error,
    // and an empty list gives three zeros.
    for (const Case& c : {Case{R"({"Slots":[1,2]})", {1, 2, 0}}, Case{R"({"Slots":[1,2,3,4]})", {1, 2, 3}},
                          Case{R"({"Slots":[]})", {0, 0, 0}}})
        EXPECT_EQ(ReadTree<StrictRules>(c.text).Slots, c.slots) << c.text;
}

TEST(JsonFieldReader, ANullListEntryReadsAsADefaultOnlyWhereTheRulesSaySo)
{
    // A null entry still takes its place in the list. Leaves has two entries, the first a default
    // Leaf with Count 7. In Slots the null becomes 0, the 5 stays second, and the third place is
    // filled because the list is short.
    const Tree tree = ReadTree<LenientRules>(R"({"Leaves":[null,{"Count":2}],"Slots":[null,5]})");
    ASSERT_EQ(tree.Leaves.size(), 2u);
    EXPECT_EQ(tree.Leaves[0].Count, 7);
    EXPECT_EQ(tree.Leaves[1].Count, 2);
    EXPECT_EQ(tree.Slots, (std::array<int, 3>{0, 5, 0}));
    EXPECT_THROW(ReadTree<StrictRules>(R"({"Leaves":[null]})"), TestFormatError);
}

struct RefusedCase
{
    // Used as the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    // The whole message, path and reason together, since the test compares it in full.
    const char* error;
};

class JsonFieldReaderRefusalTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(JsonFieldReaderRefusalTest, NamesTheWholePath)
{
    try
    {
        // Only the throw matters here. Without the failure added after it, a read that returned
        // normally would pass with nothing checked.
        ReadTree<StrictRules>(GetParam().text);
        ADD_FAILURE() << "read without an error";
    }
    catch (const TestFormatError& error)
    {
        // Compares the characters; EXPECT_EQ on two const char* values would compare the pointers.
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

// The large numbers sit just past a limit. 4294967296 is 2^32, which would become 0 if cut to 32
// bits, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if taken as signed. 1e300
// and -1e39 are finite as doubles but beyond a float's largest value, about 3.4e38. Shade refuses
// 9 because IsNamedColourNumber turns it down, although Tint, listed without that check, accepts
// the same number.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFieldReaderRefusalTest,
    ::testing::Values(
        RefusedCase{"DocumentNotAnObject", "[]", "document: expected an object"},
        RefusedCase{"RecordNotAnObject", R"({"Root":[]})", "Root: expected an object"},
        RefusedCase{"ListNotAnArray", R"({"Ids":{}})", "Ids: expected an array"},
        RefusedCase{"NullEntry", R"({"Leaves":[{},null]})", "Leaves[1]: expected an object"},
        RefusedCase{"IntAsText", R"({"Leaves":[{"Count":"2"}]})", "Leaves[0].Count: expected an integer"},
        RefusedCase{"IntWithFraction", R"({"Root":{"Count":2.5}})", "Root.Count: expected an integer"},
        RefusedCase{"IntTooLarge", R"({"Root":{"Count":4294967296}})",
                    "Root.Count: expected an integer that fits 32 bits"},
        RefusedCase{"IntFarTooLarge", R"({"Root":{"Count":18446744073709551615}})",
                    "Root.Count: expected an integer that fits 32 bits"},
        RefusedCase{"NullableOfTheWrongKind", R"({"Root":{"Maybe":true}})",
                    "Root.Maybe: expected an integer"},
        RefusedCase{"NumberAsText", R"({"Root":{"Speed":"fast"}})", "Root.Speed: expected a number"},
        RefusedCase{"NumberBeyondAFloat", R"({"Root":{"Speed":1e300}})",
                    "Root.Speed: expected a number that fits a float"},
        RefusedCase{"NegativeNumberBeyondAFloat", R"({"Root":{"Speed":-1e39}})",
                    "Root.Speed: expected a number that fits a float"},
        RefusedCase{"TextAsNumber", R"({"Root":{"Label":5}})", "Root.Label: expected a string"},
        RefusedCase{"BoolAsNumber", R"({"Root":{"Ripe":1}})", "Root.Ripe: expected true or false"},
        RefusedCase{"SetEntryOfTheWrongKind", R"({"Ids":[1,"2"]})", "Ids[1]: expected an integer"},
        RefusedCase{"UnknownEnumName", R"({"Leaves":[{"Tint":"Blue"}]})",
                    "Leaves[0].Tint: expected a member name of its enum, got \"Blue\""},
        RefusedCase{"EnumNumberOfNoMember", R"({"Root":{"Shade":9}})",
                    "Root.Shade: expected the number of a member of its enum, got 9"},
        RefusedCase{"EnumOfTheWrongKind", R"({"Root":{"Tint":true}})",
                    "Root.Tint: expected an enum member name or number"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
