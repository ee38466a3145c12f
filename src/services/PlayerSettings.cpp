/*
 * Moves the options between the save document and the live display and localization objects. The
 * two subscriptions made in the constructor drive it: a load applies the document through
 * LoadGameData, and a save request writes the current state back through SaveGameData. Between the
 * two, the live objects hold the notation and motion values, while this class keeps the language
 * and whether it counts as chosen.
 */
#include "services/PlayerSettings.h"

#include "engine/content/Localization.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <cctype>

namespace ZembraClicker
{

namespace
{
bool Ships(std::string_view language)
{
    return std::find(PlayerSettings::Languages.begin(), PlayerSettings::Languages.end(), language) !=
           PlayerSettings::Languages.end();
}
} // namespace

std::string PlayerSettings::LanguageForLocale(std::string_view locale)
{
    // "de_DE.UTF-8", "es-MX", "de": the letters before the first separator.
    std::string language;
    // Stops at the first non-letter, so "de_DE.UTF-8" gives "de", while "C" gives "c", which is
    // not shipped and ends as "en". The casts matter because isalpha and tolower are undefined for
    // negative char values.
    for (char c : locale)
    {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return Ships(language) ? language : std::string(DefaultLanguage);
}

PlayerSettings::PlayerSettings(SaveManager& saves, DisplayOptions& display,
                               Engine::Localization& localization, std::string systemLocale,
                               bool reducedMotionRequested)
    : _display(display), _localization(localization), _systemLocale(std::move(systemLocale)),
      _reducedMotionRequested(reducedMotionRequested),
      _loadSubscription(saves.OnLoaded, [this](GameSaveDtoV2& document) { LoadGameData(document); }),
      _saveSubscription(saves.OnNeedToSave, [this](GameSaveDtoV2& document) { SaveGameData(document); })
{
}

void PlayerSettings::LoadGameData(const GameSaveDtoV2& document)
{
    const OptionsSaveEntryDto& options = document.OptionsSaveEntryDto;
    // A notation name that does not parse falls back to Letters.
    _display.SetNotation(AmountNotationFormat::Parse(options.Notation).value_or(AmountNotation::Letters));
    _display.SetReducedMotion(options.ReducedMotion || _reducedMotionRequested);
    _languageChosen = Ships(options.Language);
    const std::string language = _languageChosen ? options.Language : LanguageForLocale(_systemLocale);
    // Emptied so that the early return in SetLanguage cannot match and the language is applied
    // anew on each load.
    _language.clear();
    SetLanguage(language);
    // SetLanguage has just marked the language as chosen, so the flag is worked out again. With an
    // empty entry and a "de_DE" system the texts are German, yet the flag is false and the next
    // save leaves the entry empty.
    _languageChosen = Ships(options.Language);
}

void PlayerSettings::SaveGameData(GameSaveDtoV2& document) const
{
    OptionsSaveEntryDto& options = document.OptionsSaveEntryDto;
    options.Notation = std::string(AmountNotationFormat::Name(_display.Notation()));
    options.Language = _languageChosen ? _language : std::string();
    options.ReducedMotion = _display.ReducedMotion();
}

void PlayerSettings::SetLanguage(std::string_view language)
{
    if (!Ships(language))
        return;
    _languageChosen = true;
    if (language == _language && _localization.Language() == language)
        return;
    // A table that cannot be read keeps the texts (and the choice) as they were.
    if (_localization.SetLanguage(language))
        _language = std::string(language);
}

std::string_view PlayerSettings::NextLanguage() const
{
    auto it = std::find(Languages.begin(), Languages.end(), _language);
    // The end test comes before the increment, since end must not be advanced. After "es" the
    // search runs out and wraps to "en"; a language outside the list also gives "en".
    if (it == Languages.end() || ++it == Languages.end())
        return Languages.front();
    return *it;
}

AmountNotation PlayerSettings::NextNotation() const
{
    auto it = std::find(AllAmountNotations.begin(), AllAmountNotations.end(), _display.Notation());
    if (it == AllAmountNotations.end() || ++it == AllAmountNotations.end())
        return AllAmountNotations.front();
    return *it;
}

} // namespace ZembraClicker
