// Writing records through their field lists: every member under its listed name, in its stored
// form, and read back to the same document.
#include "JsonFieldTestRecords.h"
#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;
using nlohmann::json;

// Root covers the special stored forms: an empty Maybe, a Tint without a name and a named Shade.
// The leaf keeps its default Maybe of 3 and both colours at Red.
Tree SampleTree()
{
    Tree tree;
    tree.Root.Maybe.reset();
    tree.Root.Tint = Colour::Unnamed;
    tree.Root.Shade = Colour::Green;
    Leaf leaf;
    leaf.Count = 2;
    leaf.Speed = 1.25f;
    leaf.Label = "second";
    leaf.Ripe = true;
    tree.Leaves.push_back(leaf);
    tree.Ids = {5, 2};
    tree.Slots = {1, 0, 4};
    return tree;
}

TEST(JsonFieldWriter, WritesEveryMemberInItsStoredForm)
{
    // Objects compare by member name, so order does not matter here. Numbers compare exactly:
    // plainly widening 0.2f to a double gives about 0.200000003, which would not equal the 0.2
    // below.
    const json expected = json::parse(R"({
        "Leaves": [{"Count": 2, "Maybe": 3, "Speed": 1.25, "Label": "second", "Ripe": true,
                    "Tint": "Red", "Shade": "Red"}],
        "Ids": [2, 5],
        "Slots": [1, 0, 4],
        "Root": {"Count": 7, "Maybe": null, "Speed": 0.2, "Label": "leaf", "Ripe": false,
                 "Tint": 9, "Shade": "Green"}})");
    EXPECT_EQ(JsonFieldWriter<StrictRules>::Write(SampleTree()), expected);
}

TEST(JsonFieldWriter, WhatIsWrittenReadsBackToTheSameDocument)
{
    const json written = JsonFieldWriter<LenientRules>::Write(SampleTree());
    Tree read;
    JsonFieldReader<LenientRules>::Read(written, read, "");
    // The written null must clear Maybe; a skipped member would have left the default 3.
    EXPECT_FALSE(read.Root.Maybe.has_value());
    EXPECT_EQ(read.Root.Tint, Colour::Unnamed);
    // Comparing text is stricter than comparing values, since json treats 1 and 1.0 as equal.
    EXPECT_EQ(JsonFieldWriter<LenientRules>::Write(read).dump(), written.dump());
}

} // namespace
