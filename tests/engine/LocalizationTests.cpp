/*
 * Looks up terms in the language tables of the test data, fills in their named parameters, and
 * follows a label that rewrites itself when its inputs change. The fixture adds the Application
 * first, then fetches the Localization service and selects English, so each test starts from the
 * same table. Messages are captured as well, since missing terms and bad tables are reported
 * through the log.
 */
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizedText.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto application = std::make_unique<Application>();
        application->streamingAssetsPath = std::filesystem::path(ZEMBRA_TEST_DATA_DIR) / "engine";
        runtime.AddService(std::move(application));
        runtime.RegisterScene(0, "Main", [](Scene&) {});
        runtime.LoadScene(0);
        // Created after the application: the table folder comes from its shipped data folder.
        localization = &runtime.Service<Localization>();
        ASSERT_TRUE(localization->SetLanguage("en"));
    }
    LogCapture log;
    Runtime runtime;
    // Owned by the runtime; valid only after SetUp and as long as the runtime lives.
    Localization* localization = nullptr;
};

struct FormatCase
{
    const char* term;
    Localization::Parameters params;
    const char* expected;
};
class LocalizationFormat : public LocalizationTest, public ::testing::WithParamInterface<FormatCase>
{
};
} // namespace

TEST_P(LocalizationFormat, ReplacesNamedParameters)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(localization->Format(c.term, c.params), c.expected);
}

// Covers one replacement pass: a value that itself looks like a placeholder, "{LEVEL}", is
// inserted as it is and not expanded again. A placeholder without a value stays visible, and a
// parameter the text does not use is ignored. As "reward" occurs twice and gtest needs unique
// names, the name helper gets the row as well as the term.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFormat,
    ::testing::Values(FormatCase{"level_up", {{"LEVEL", "7"}}, "Level 7!"},
                      FormatCase{"reward", {{"AMOUNT", "5"}, {"SOURCE", "{LEVEL}"}}, "+5 gems from {LEVEL}"},
                      FormatCase{"reward", {{"AMOUNT", "5"}}, "+5 gems from {SOURCE}"},
                      FormatCase{"braces", {{"NAME", "x"}}, "{x} and {UNKNOWN}"},
                      FormatCase{"plain", {{"LEVEL", "7"}}, "Merge!"}),
    [](const ::testing::TestParamInfo<FormatCase>& row) { return TestNames::CaseName(row, row.param.term); });

TEST_F(LocalizationTest, MissingTermShowsItselfAndIsLoggedOnce)
{
    EXPECT_EQ(localization->Get("no_such_term"), "no_such_term");
    EXPECT_EQ(localization->Format("no_such_term", {{"A", "1"}}), "no_such_term");
    int reports = 0;
    // Get and Format both met the missing term, yet together they may report it only once. Each
    // comparison adds 0 or 1.
    for (const auto& entry : log.Entries())
        reports += entry.message.find("Localization term not found: no_such_term") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(localization->Has("broken")) << "a non-text value is skipped";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));
}

TEST_F(LocalizationTest, BadTablesKeepTheCurrentLanguage)
{
    EXPECT_FALSE(localization->SetLanguage("xx"));
    EXPECT_FALSE(localization->SetLanguage("zz"));
    EXPECT_EQ(localization->Language(), "en");
    EXPECT_EQ(localization->Get("plain"), "Merge!");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "zz.json cannot be read"));
}

TEST_F(LocalizationTest, LocalizedTextFollowsTermParametersAndLanguage)
{
    std::vector<std::string> written;
    auto& object = runtime.CreateObject("Label");
    auto& label = object.AddComponent<LocalizedText>();
    label.SetTextSetter([&](const std::string& text) { written.push_back(text); });
    label.SetTerm("level_up");
    label.SetParameterValue("LEVEL", "3");
    runtime.Step(0.016f); // awake: the first text is written
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), "Level 3!");
    // Counted after the first writes, so the next check sees only what the repeated value causes.
    std::size_t writes = written.size();
    label.SetParameterValue("LEVEL", "3");
    EXPECT_EQ(written.size(), writes) << "an unchanged value does not rewrite";
    label.SetParameterValue("LEVEL", "4");
    EXPECT_EQ(written.back(), "Level 4!");
    // No Step follows: the label must write its new text during the language change, and with the
    // parameter value it already has.
    ASSERT_TRUE(localization->SetLanguage("de"));
    EXPECT_EQ(written.back(), "Stufe 4!");
    EXPECT_EQ(label.CurrentText(), "Stufe 4!");
    // From here on the label reference dangles, so only the recorded texts may be used.
    runtime.DestroyImmediate(object);
    writes = written.size();
    ASSERT_TRUE(localization->SetLanguage("en"));
    EXPECT_EQ(written.size(), writes) << "a destroyed label no longer listens";
}
