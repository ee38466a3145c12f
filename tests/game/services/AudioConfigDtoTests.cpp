/*
 * Checks how the audio configuration is read from JSON and written back, and how sound ids map to
 * names and numbers. A table of documents runs through one parameterized test, which expects
 * either an exact list of clips or a refusal of the whole document. Two plain tests cover the way
 * back: a configuration written to JSON and read again, and ids turned into names and parsed
 * again. Together they pin down the stored format, in which an id may be given as a number or a
 * name but is written as a number.
 */
#include "services/AudioConfigDto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ZembraClicker
{
namespace
{

struct ParseCase
{
    const char* Name;
    const char* Text;
    // nullopt means the document must be refused; an empty list means it is accepted but holds no
    // clips, as for {} or a null list.
    std::optional<std::vector<AudioClipInfo>> Expected;
};

class AudioConfigParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(AudioConfigParse, YieldsTheListOrNothing)
{
    const auto& testCase = GetParam();
    const auto config = AudioConfigDto::Parse(testCase.Text);
    // Stops the test on a mismatch, so the dereference of Expected below is reached only when both
    // sides hold a list.
    ASSERT_EQ(config.has_value(), testCase.Expected.has_value());
    if (config)
    {
        EXPECT_EQ(config->AudioClipInfoList, *testCase.Expected);
    }
}

using Infos = std::vector<AudioClipInfo>;

// One bad entry refuses the whole document rather than being skipped. The oversized id 4294967304
// is 2^32 + 8: cut to 32 bits it would become 8 and pass as Merge, so the range has to be checked
// before narrowing. Id 6 has no name yet is kept, while an unknown name is refused because it
// gives no number to keep.
INSTANTIATE_TEST_SUITE_P(
    Documents, AudioConfigParse,
    testing::Values(
        ParseCase{"Numbers",
                  R"({"AudioClipInfoList":[{"SoundId":8,"ClipName":"a"},{"SoundId":16,"ClipName":"b"}]})",
                  Infos{{SoundId::Merge, "a"}, {SoundId::NewGameItemMaxLevelReached, "b"}}},
        ParseCase{"MemberNames", R"({"AudioClipInfoList":[{"SoundId":"Bonus5xStart","ClipName":"x"}]})",
                  Infos{{SoundId::Bonus5xStart, "x"}}},
        // The first entry of an id is the one that plays, so order and duplicates must survive.
        ParseCase{
            "DuplicatesKeptInOrder",
            R"({"AudioClipInfoList":[{"SoundId":5,"ClipName":"first"},{"SoundId":5,"ClipName":"second"}]})",
            Infos{{SoundId::ClickBasic, "first"}, {SoundId::ClickBasic, "second"}}},
        ParseCase{"MissingFieldsTakeDefaults", R"({"AudioClipInfoList":[{}]})",
                  Infos{{SoundId::Unknown, ""}}},
        ParseCase{"AbsentListIsEmpty", R"({})", Infos{}},
        ParseCase{"NullListIsEmpty", R"({"AudioClipInfoList":null})", Infos{}},
        ParseCase{"UnusedNumberIsKept", R"({"AudioClipInfoList":[{"SoundId":6,"ClipName":"c"}]})",
                  Infos{{static_cast<SoundId>(6), "c"}}},
        ParseCase{"NotJson", R"({"AudioClipInfoList":[)", std::nullopt},
        ParseCase{"EmptyText", "", std::nullopt}, ParseCase{"NotAnObject", R"([1,2])", std::nullopt},
        ParseCase{"ListNotAnArray", R"({"AudioClipInfoList":{"SoundId":1}})", std::nullopt},
        ParseCase{"EntryNotAnObject", R"({"AudioClipInfoList":[3]})", std::nullopt},
        ParseCase{"UnknownMemberName", R"({"AudioClipInfoList":[{"SoundId":"Explosion","ClipName":"c"}]})",
                  std::nullopt},
        ParseCase{"NumberTooLargeForAnId", R"({"AudioClipInfoList":[{"SoundId":4294967304,"ClipName":"c"}]})",
                  std::nullopt},
        ParseCase{"FractionalId", R"({"AudioClipInfoList":[{"SoundId":1.5,"ClipName":"c"}]})", std::nullopt},
        ParseCase{"ClipNameNotText", R"({"AudioClipInfoList":[{"SoundId":1,"ClipName":7}]})", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.Name); });

TEST(AudioConfigDto, WritesWhatItReads)
{
    AudioConfigDto config;
    config.AudioClipInfoList = {{SoundId::MainTheme, "music"}, {SoundId::Purchase, "buy"}};
    const auto json = config.ToJson();
    // Entry 1 is Purchase, which must be written as the number 13, not as its name. The round trip
    // below could not show this, since reading accepts both forms.
    EXPECT_EQ(json["AudioClipInfoList"][1]["SoundId"], 13);
    const auto back = AudioConfigDto::FromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->AudioClipInfoList, config.AudioClipInfoList);
}

TEST(SoundId, NamesRoundTripAndUnusedNumbersReadAsNumbers)
{
    // The numbers are what saved documents hold; renumbering would silently swap sounds.
    const std::vector<std::pair<const char*, int>> numbers = {{"MainTheme", 1},
                                                              {"SpeedBoostTheme", 2},
                                                              {"CoinsFinishCashOut", 3},
                                                              {"ClickCloseWindow", 4},
                                                              {"ClickBasic", 5},
                                                              {"LootBoxOpen", 7},
                                                              {"Merge", 8},
                                                              {"BonusSpawned", 9},
                                                              {"Bonus5xStart", 10},
                                                              {"LevelUp", 11},
                                                              {"HardCurrencyGained", 12},
                                                              {"Purchase", 13},
                                                              {"SpeedBoostStart", 14},
                                                              {"NewGameItemMaxLevelReached", 16}};
    // Ties the table to PlayableSoundIds: an id added there without a row here fails at once
    // instead of going unchecked.
    ASSERT_EQ(numbers.size(), PlayableSoundIds.size());
    for (const auto& [name, number] : numbers)
    {
        const auto id = ParseSoundIdName(name);
        ASSERT_TRUE(id.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*id), number) << name;
    }

    // The opposite direction to the loop above: each playable id must have a name of its own that
    // parses back to the same id.
    for (auto id : PlayableSoundIds)
        EXPECT_EQ(ParseSoundIdName(SoundIdName(id)), id) << static_cast<int>(id);
    EXPECT_EQ(SoundIdText(SoundId::LevelUp), "LevelUp");
    // 15 belongs to no named sound, so its text falls back to the digits.
    EXPECT_EQ(SoundIdText(static_cast<SoundId>(15)), "15");
    // Names match by exact case; "LevelUp" is the accepted spelling.
    EXPECT_FALSE(ParseSoundIdName("levelup").has_value());
}

} // namespace
} // namespace ZembraClicker
