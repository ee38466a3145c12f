#pragma once
// The player's settings beyond sound: amount notation, language and reduced motion. Reads them
// from the save's options (the language falls back to the system's when the game speaks it, else
// English), applies them to the display options and the localization, and writes them back on
// every save.
#include "engine/base/Event.h"
#include "foundation/DisplayOptions.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine
{
class Localization;
}

namespace ZembraClicker
{

struct GameSaveDtoV2;
class SaveManager;

class PlayerSettings
{
public:
    static constexpr std::string_view DefaultLanguage = "en";
    // The languages the game ships, in the order the settings cycle through them.
    static constexpr std::array<std::string_view, 3> Languages = {"en", "de", "es"};

    // The shipped language of a system locale ("de_AT.UTF-8" is "de"); English for any other.
    static std::string LanguageForLocale(std::string_view locale);

    // systemLocale is the host's; reducedMotionRequested forces reduced motion on at load.
    PlayerSettings(SaveManager& saves, DisplayOptions& display, Engine::Localization& localization,
                   std::string systemLocale, bool reducedMotionRequested);

    void LoadGameData(const GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document) const;

    DisplayOptions& Display() { return _display; }
    const DisplayOptions& Display() const { return _display; }
    const std::string& Language() const { return _language; }
    // Switches the texts at once; an unknown language is ignored.
    void SetLanguage(std::string_view language);
    void SetNotation(AmountNotation notation) { _display.SetNotation(notation); }
    void SetReducedMotion(bool reduced) { _display.SetReducedMotion(reduced); }
    // The next shipped language / notation after the current one, wrapping around.
    std::string_view NextLanguage() const;
    AmountNotation NextNotation() const;

private:
    DisplayOptions& _display;
    Engine::Localization& _localization;
    std::string _systemLocale;
    bool _reducedMotionRequested;
    std::string _language{DefaultLanguage};
    // Whether the player picked the language; otherwise the save keeps following the system.
    bool _languageChosen = false;
    Engine::Subscription _loadSubscription;
    Engine::Subscription _saveSubscription;
};

} // namespace ZembraClicker
