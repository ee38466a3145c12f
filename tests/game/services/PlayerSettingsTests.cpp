// The player's display settings: which language a system locale gets, what the save's options
// entry turns into at load, and what goes back into it.
#include "CaseName.h"
#include "engine/content/Localization.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Runtime.h"
#include "game/save/SaveTestSupport.h"
#include "save/SaveManager.h"
#include "services/PlayerSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ZembraClicker
{
namespace
{

// These tests follow the display settings from the system locale and the save's options entry into
// Localization and DisplayOptions, and back into the entry. The parameterised cases check the
// locale lookup alone. The fixture builds PlayerSettings over a SaveManager in a scratch folder
// and the game's translation files. Its tests pass a document through LoadGameData and
// SaveGameData by hand, except the last, where loading and saving through SaveManager has to carry
// the settings along.
struct LocaleCase
{
    std::string locale;
    std::string language;
};

class LanguageOfLocale : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(LanguageOfLocale, IsTheShippedLanguageOrEnglish)
{
    EXPECT_EQ(PlayerSettings::LanguageForLocale(GetParam().locale), GetParam().language);
}

// Only the part before the first separator counts, in any letter case: "de_AT" and "DE" both give
// "de". That part is compared whole, so "deu" is not taken for German, and a language that is not
// shipped, or an empty locale, ends at English. Names go through CaseName because GoogleTest
// allows only letters, digits and underscores in them, and locales contain dots and hyphens.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageOfLocale,
                         ::testing::Values(LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"de_AT", "de"},
                                           LocaleCase{"DE", "de"}, LocaleCase{"es_MX.UTF-8", "es"},
                                           LocaleCase{"es-ES", "es"}, LocaleCase{"en_GB.UTF-8", "en"},
                                           LocaleCase{"fr_FR.UTF-8", "en"}, LocaleCase{"C.UTF-8", "en"},
                                           LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"},
                                           LocaleCase{"deu", "en"}),
                         [](const auto& param) { return TestNames::CaseName(param, param.param.locale); });

class PlayerSettingsTest : public ::testing::Test
{
protected:
    Engine::PosixFileStore files;

    PlayerSettingsTest()
    {
        runtime.RegisterScene(0, "Main", [](Engine::Scene&) {});
        runtime.LoadScene(0);
        localization = &runtime.Service<Engine::Localization>();
        // The tests read the content folder's translations, so expected titles such as "Ajustes"
        // must change together with those files.
        localization->SetFolder(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "Localization");
        // Starting in English makes a later "es" proof that the settings switched the language.
        localization->SetLanguage("en");
    }

    // Call this once per test: a second call replaces the SaveManager that the first
    // PlayerSettings was given.
    std::unique_ptr<PlayerSettings> Make(const std::string& locale, bool reducedMotionRequested = false)
    {
        saves = std::make_unique<SaveManager>(clock, files, folder.Path(), SaveDefaultsSource{});
        return std::make_unique<PlayerSettings>(*saves, display, *localization, locale,
                                                reducedMotionRequested);
    }

    // Members are destroyed from the bottom up, so saves goes before the clock and folder it was
    // given. The settings are locals of each test and go earlier still.
    SaveTestSupport::ScratchFolder folder;
    Engine::Clock clock;
    Engine::Runtime runtime;
    Engine::Localization* localization = nullptr;
    DisplayOptions display;
    std::unique_ptr<SaveManager> saves;
};

TEST_F(PlayerSettingsTest, ANewPlayerGetsTheSystemsLanguageAndKeepsFollowingIt)
{
    auto settings = Make("es_ES.UTF-8");
    // A fresh document has no language chosen, which is what lets the system locale decide.
    GameSaveDtoV2 document;
    settings->LoadGameData(document);
    EXPECT_EQ(settings->Language(), "es");
    EXPECT_EQ(localization->Language(), "es");
    EXPECT_EQ(localization->Get("SettingsWindow_Title"), "Ajustes");
    EXPECT_EQ(display.Notation(), AmountNotation::Letters);
    EXPECT_FALSE(display.ReducedMotion());
    settings->SaveGameData(document);
    // Not chosen: the next start on a German phone speaks German.
    EXPECT_EQ(document.OptionsSaveEntryDto.Language, "");
    // Unlike the language, the notation is written by name even when the player never picked one.
    EXPECT_EQ(document.OptionsSaveEntryDto.Notation, "Letters");
}

TEST_F(PlayerSettingsTest, ChoicesInTheSaveWinOverTheSystemAndGoBackUnchanged)
{
    // The locale disagrees with the saved language, and notation and reduced motion differ from
    // their defaults, so each check fails if the save is ignored.
    auto settings = Make("de_DE.UTF-8");
    GameSaveDtoV2 document;
    document.OptionsSaveEntryDto.Language = "en";
    document.OptionsSaveEntryDto.Notation = "Scientific";
    document.OptionsSaveEntryDto.ReducedMotion = true;
    settings->LoadGameData(document);
    EXPECT_EQ(localization->Get("SettingsWindow_Title"), "Settings");
    EXPECT_EQ(display.Notation(), AmountNotation::Scientific);
    EXPECT_TRUE(display.ReducedMotion());
    GameSaveDtoV2 written;
    settings->SaveGameData(written);
    EXPECT_EQ(written.OptionsSaveEntryDto, document.OptionsSaveEntryDto);
}

TEST_F(PlayerSettingsTest, NamesThisBuildDoesNotKnowFallBackToTheDefaults)
{
    // An empty locale already means English, so the unknown saved language has nothing else to
    // fall back to.
    auto settings = Make("");
    GameSaveDtoV2 document;
    document.OptionsSaveEntryDto.Language = "tlh";
    document.OptionsSaveEntryDto.Notation = "Roman";
    settings->LoadGameData(document);
    EXPECT_EQ(settings->Language(), "en");
    EXPECT_EQ(display.Notation(), AmountNotation::Letters);
}

TEST_F(PlayerSettingsTest, TheHostsRequestTurnsReducedMotionOnAndThePlayerMayTurnItOff)
{
    auto settings = Make("", true);
    GameSaveDtoV2 document;
    settings->LoadGameData(document);
    // The document does not ask for reduced motion, so the host's request alone has turned it on.
    EXPECT_TRUE(display.ReducedMotion());
    // The later choice by the player wins over the host's request and is what reaches the save.
    settings->SetReducedMotion(false);
    settings->SaveGameData(document);
    EXPECT_FALSE(document.OptionsSaveEntryDto.ReducedMotion);
}

TEST_F(PlayerSettingsTest, ThePlayersPicksCycleAndAreSavedAsChosen)
{
    auto settings = Make("de_DE");
    GameSaveDtoV2 document;
    settings->LoadGameData(document);
    int changes = 0;
    // Subscribed after the load, so changes made while loading are not counted.
    Engine::Subscription counted(display.Changed, [&changes] { ++changes; });

    // NextLanguage only looks ahead and SetLanguage applies the result. From German the cycle goes
    // to Spanish, then English.
    EXPECT_EQ(settings->NextLanguage(), "es");
    settings->SetLanguage(settings->NextLanguage());
    EXPECT_EQ(settings->NextLanguage(), "en");
    settings->SetLanguage("xx"); // ignored
    EXPECT_EQ(localization->Language(), "es");

    const AmountNotation expected[] = {AmountNotation::Scientific, AmountNotation::Engineering,
                                       AmountNotation::Letters};
    // Starting at the default Letters, three picks go once round the cycle and end at Letters
    // again.
    for (AmountNotation notation : expected)
    {
        settings->SetNotation(settings->NextNotation());
        EXPECT_EQ(display.Notation(), notation);
    }
    // One event for each notation pick; the language switch above, made with the subscription
    // already running, adds none.
    EXPECT_EQ(changes, 3);
    // The cycle ended on the default, so a different notation is set to make the saved value
    // meaningful.
    settings->SetNotation(AmountNotation::Engineering);
    settings->SaveGameData(document);
    EXPECT_EQ(document.OptionsSaveEntryDto.Language, "es");
    EXPECT_EQ(document.OptionsSaveEntryDto.Notation, "Engineering");
}

TEST_F(PlayerSettingsTest, TheSaveServiceAppliesTheSettingsWhenItLoadsAndCollectsThemWhenItSaves)
{
    // The settings must exist before LoadNow, or there would be nothing to receive the loaded
    // options.
    auto settings = Make("es");
    saves->LoadNow({});
    EXPECT_EQ(localization->Get("SettingsWindow_Title"), "Ajustes");
    settings->SetNotation(AmountNotation::Engineering);
    saves->SaveNow();
    // No SaveGameData call is made here by the test, so the new notation can only have reached the
    // save file through SaveNow.
    EXPECT_EQ(saves->GetLatestSaveFile()->OptionsSaveEntryDto.Notation, "Engineering");
}

} // namespace
} // namespace ZembraClicker
