// Checks the English text table against what the game asks of it: one text per term, none empty,
// only parameters the game fills, and a text for every term that content or code names.
#include "foundation/GameEnvironment.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace ZembraClicker
{
namespace
{

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, which the JSON checks then report as invalid.
// Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The named parameters the game fills in.
const std::set<std::string> KnownParameters = {"LEVEL", "COUNT",         "PERCENT",    "GOLD", "NUMBER",
                                               "DAY",   "CRITERIAVALUE", "ADDITIONAL", "TIME"};

// The {NAME} parameters of a text; a lone or unclosed brace, or an empty or lower-case name,
// is reported as the parameter "?" so that it fails the known-name check.
std::vector<std::string> Parameters(const std::string& text)
{
    // Keeps the order of the text and any repeats; callers that don't care about these sort the
    // names or put them in a set.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The loop jumps over the closing brace of each pair, so one met here has no partner:
        // "Level LEVEL}" gives "?".
        if (text[i] == '}')
        {
            names.push_back("?");
            continue;
        }
        if (text[i] != '{')
            continue;
        const auto close = text.find('}', i + 1);
        const auto name = close == std::string::npos ? std::string() : text.substr(i + 1, close - i - 1);
        // The check for an empty name is needed because all_of is true for an empty range, which
        // would let "{}" through.
        const bool wellFormed = !name.empty() && std::all_of(name.begin(), name.end(),
                                                             [](char c) { return c >= 'A' && c <= 'Z'; });
        names.push_back(wellFormed ? name : "?");
        // Without a closing brace in the rest of the text there is nothing left to find. Going on
        // with i = npos would wrap round to 0 and start over without end.
        if (close == std::string::npos)
            break;
        // Continues behind the closing brace, which would otherwise be reported as a lone one.
        i = close;
    }
    return names;
}

// Replaces each occurrence of each {NAME}. The search starts from the front after every
// replacement, so a value must not contain its own placeholder. The added 2 covers the braces:
// "{GOLD}" is 4 + 2 characters long.
std::string Fill(std::string text, const std::map<std::string, std::string>& values)
{
    for (const auto& [name, value] : values)
        for (auto at = text.find("{" + name + "}"); at != std::string::npos; at = text.find("{" + name + "}"))
            text.replace(at, name.size() + 2, value);
    return text;
}

class EnglishTable : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto text = ReadFile(fs::path(ZEMBRA_CONTENT_DIR) / "Localization" / "en.json");
        // A repeated key would silently drop one of its texts, so the keys are counted as they are read.
        _json = nlohmann::json::parse(
            text,
            [this](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed)
            {
                // Depth 1 holds the keys of the outermost object, which are the terms; keys nested
                // deeper aren't counted.
                if (depth == 1 && event == nlohmann::json::parse_event_t::key)
                    ++_keyCounts[parsed.get<std::string>()];
                // Returning false would drop the element from the parsed table.
                return true;
            },
            false);
    }

    // A missing term and one whose value isn't a string both come back as an empty text, so
    // callers need no check of their own before reading.
    std::string TextOf(const std::string& term) const
    {
        const auto found = _json.find(term);
        return found != _json.end() && found->is_string() ? found->get<std::string>() : std::string();
    }

    nlohmann::json _json;
    std::map<std::string, int> _keyCounts;
};

TEST_F(EnglishTable, IsOneObjectOfNonEmptyTextsWithUniqueTerms)
{
    // These three stop the test early, since an empty or broken table would pass the loops below
    // with nothing checked.
    ASSERT_FALSE(_json.is_discarded()) << "en.json is not valid JSON";
    ASSERT_TRUE(_json.is_object());
    ASSERT_FALSE(_json.empty());
    for (const auto& [term, count] : _keyCounts)
        EXPECT_EQ(count, 1) << term << " appears " << count << " times";
    for (const auto& [term, text] : _json.items())
    {
        EXPECT_FALSE(term.empty());
        ASSERT_TRUE(text.is_string()) << term;
        const auto value = text.get<std::string>();
        // Also guarantees at least one character, which front() and back() below rely on.
        ASSERT_NE(value.find_first_not_of(" \t\r\n"), std::string::npos) << term << " has no text";
        EXPECT_TRUE(value.front() != ' ' && value.back() != ' ') << term << " has stray spaces";
    }
}

TEST_F(EnglishTable, UsesOnlyParametersTheGameFills)
{
    ASSERT_TRUE(_json.is_object());
    for (const auto& [term, text] : _json.items())
        for (const auto& name : Parameters(text.get<std::string>()))
            EXPECT_TRUE(KnownParameters.contains(name)) << term << " uses {" << name << "}";
}

// Every other language the game ships: the same terms as English, each with a text of its own
// that fills the same parameters (a missing or misspelt {NAME} would show raw braces on screen).
class OtherLanguageTable : public testing::TestWithParam<std::string>
{
protected:
    // Counts the keys into the caller's map, as the parsed object itself keeps only one entry for
    // a repeated term.
    static nlohmann::json Read(const std::string& language, std::map<std::string, int>& keyCounts)
    {
        const auto text = ReadFile(fs::path(ZEMBRA_CONTENT_DIR) / "Localization" / (language + ".json"));
        return nlohmann::json::parse(
            text,
            [&keyCounts](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed)
            {
                if (depth == 1 && event == nlohmann::json::parse_event_t::key)
                    ++keyCounts[parsed.get<std::string>()];
                return true;
            },
            false);
    }
};

TEST_P(OtherLanguageTable, HasEveryEnglishTermWithTheSameParametersAndNoOther)
{
    std::map<std::string, int> englishCounts;
    std::map<std::string, int> counts;
    const nlohmann::json english = Read("en", englishCounts);
    const nlohmann::json table = Read(GetParam(), counts);
    ASSERT_FALSE(table.is_discarded()) << GetParam() << ".json is not valid JSON";
    ASSERT_TRUE(table.is_object());
    for (const auto& [term, count] : counts)
        EXPECT_EQ(count, 1) << term << " appears " << count << " times";
    for (const auto& [term, text] : english.items())
    {
        const auto found = table.find(term);
        // An ASSERT, because the iterator is read right after it.
        ASSERT_NE(found, table.end()) << GetParam() << " has no text for " << term;
        ASSERT_TRUE(found->is_string()) << term;
        const auto value = found->get<std::string>();
        EXPECT_NE(value.find_first_not_of(" \t\r\n"), std::string::npos) << term << " has no text";
        auto expected = Parameters(text.get<std::string>());
        auto actual = Parameters(value);
        // Languages put words in a different order, so "{COUNT} of {CRITERIAVALUE}" may be turned
        // round in a translation. Sorting allows that but still notices a parameter used once in
        // one text and twice in the other.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected) << term << " in " << GetParam() << ": " << value;
    }
    // The loop above finds terms the translation lacks; this one finds extra ones. Together they
    // require the same set of terms.
    for (const auto& [term, text] : table.items())
        EXPECT_TRUE(english.contains(term)) << GetParam() << " has a term English lacks: " << term;
}

// Each value is both the name of a file in the Localization folder and the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Shipped, OtherLanguageTable, testing::Values("de", "es"),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(LocalizationParameters, FindsNamesAndFlagsBrokenBraces)
{
    struct Case
    {
        std::string Text;
        std::vector<std::string> Expected;
    };
    // Covers each way through Parameters: well-formed names, plain text, a lower-case name, a
    // brace without its partner on either side, and an empty pair.
    const std::vector<Case> cases = {
        {"Level {LEVEL}", {"LEVEL"}}, {"{COUNT} of {CRITERIAVALUE}", {"COUNT", "CRITERIAVALUE"}},
        {"no parameters", {}},        {"Level {level}", {"?"}},
        {"Level {LEVEL", {"?"}},      {"Level LEVEL}", {"?"}},
        {"Level {}", {"?"}},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(Parameters(testCase.Text), testCase.Expected) << testCase.Text;
}

// Terms the game's code and windows name, with the parameters each text must carry.
TEST_F(EnglishTable, HasEveryTermTheGameNamesWithItsParameters)
{
    // An empty set is a demand too: such a text must not contain any parameter.
    const std::map<std::string, std::set<std::string>> required = {
        {"No room on the skyway", {}},
        {"Not enough space", {}},
        {"Not enough money", {}},
        {"Coming soon", {}},
        {"SkinsShop_Select", {}},
        {"SkinsShop_Selected", {}},
        {"EarningsSplash", {}},
        {"BonusLootBoxSplash", {}},
        {"Speedx2Splash", {}},
        {"Splash_SoftCurrency", {}},
        {"Splash_HardCurrency", {}},
        {"TalkingPersonLuckySpinWindowOpen", {}},
        {"TalkingPersonTimeWarpsWindowOpen", {}},
        {"TalkingPersonAchievementsWindowOpen", {}},
        {"BuyButton_Level", {"LEVEL"}},
        {"NewLevelWindow_Level", {"LEVEL"}},
        {"FreeUpgradeWindow_Description", {"NUMBER"}},
        {"FreeUpgradeWindow_Level", {"LEVEL"}},
        {"LevelUpWindow_ProgressLevel", {"LEVEL"}},
        {"ShopWindow_ItemLevel", {"LEVEL"}},
        {"RoomQuest_BuySkins", {"COUNT"}},
        {"RoomQuest_IncomeReward", {"PERCENT"}},
        {"RoomQuest_SpeedReward", {"PERCENT"}},
        {"RoomQuest_DiscountReward", {"PERCENT"}},
        {"DailyRewards_Day", {"DAY"}},
        {"LuckySpinWindow_NextFreeSpin", {"TIME"}},
        {"FlyingBonusWindow_FreeGold", {"GOLD"}},
        {"Notification_Text", {"GOLD"}},
    };
    for (const auto& [term, parameters] : required)
    {
        ASSERT_TRUE(_json.contains(term)) << "missing term " << term;
        const auto found = Parameters(TextOf(term));
        // Compared as sets, so a text may repeat a parameter or order them freely, but a missing,
        // additional or malformed one fails.
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), parameters) << term;
    }
}

TEST_F(EnglishTable, ShownWarningsAndTheReminderReadExactlyAsTheGameWrites)
{
    // These texts are the game's own words; the English table must not paraphrase them.
    for (const std::string warning :
         {"No room on the skyway", "Not enough space", "Not enough money", "Coming soon"})
        EXPECT_EQ(TextOf(warning), warning);
    // Filled in before comparing, so the test covers the whole sentence around the amount, symbols
    // included.
    EXPECT_EQ(Fill(TextOf("Notification_Text"), {{"GOLD", "12,345K"}}),
              "Your cats brought you 12,345K gold! \U0001F4B0 Go get it! \u2665 \U0001F409");
}

TEST_F(EnglishTable, HasEveryNarratorLineTheTutorialShows)
{
    // TextOf gives an empty text for an unknown term, so this one check catches both a missing and
    // an empty line.
    for (const std::string term :
         {"TalkingPerson1", "TalkingPerson2", "TalkingPerson3", "TalkingPerson6", "TalkingPersonUfoAppear1",
          "TalkingPerson9", "TalkingPerson10", "TalkingPerson11", "TalkingPerson12",
          "TalkingPersonRankingWindowOpen", "TalkingPerson8"})
        EXPECT_FALSE(TextOf(term).empty()) << "missing narrator line " << term;
}

// Adds a world as parameter to the English table, so each world's quests are checked against the
// same texts.
class QuestTerms : public EnglishTable, public testing::WithParamInterface<GameEnvironment>
{
};

TEST_P(QuestTerms, EveryQuestOfTheWorldHasItsTextWithQuestParametersOnly)
{
    std::string name(GameEnvironmentName(GetParam()));
    // The bundle folders have lower-case names. The lambda takes an unsigned char because tolower
    // is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto path =
        fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / ("maincontent_" + name) / "Balance.json";
    const auto balance = nlohmann::json::parse(ReadFile(path), nullptr, false);
    ASSERT_TRUE(balance.is_object()) << path;
    // contains has to come first: reading a missing key of a const JSON object with [] is
    // undefined.
    ASSERT_TRUE(balance.contains("QuestsInfo") && balance["QuestsInfo"].is_array()) << path;
    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_FALSE(balance["QuestsInfo"].empty());
    for (const auto& quest : balance["QuestsInfo"])
    {
        // A quest without the field gets an empty term here and fails on the next line, with its
        // id in the message.
        const auto term = quest.value("Text", std::string());
        ASSERT_FALSE(term.empty()) << "quest " << quest.value("Id", 0) << " has no text term";
        ASSERT_TRUE(_json.contains(term)) << "missing quest term " << term;
        // A quest text may use both of these, one or none; other parameters fail here even if they
        // are known elsewhere in the game.
        for (const auto& parameter : Parameters(TextOf(term)))
            EXPECT_TRUE(parameter == "CRITERIAVALUE" || parameter == "ADDITIONAL")
                << term << " uses {" << parameter << "}";
    }
}

// Takes its worlds from the shared list, so one added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Worlds, QuestTerms, testing::ValuesIn(AllGameEnvironments),
                         [](const testing::TestParamInfo<GameEnvironment>& param)
                         { return std::string(GameEnvironmentName(param.param)); });

} // namespace
} // namespace ZembraClicker
