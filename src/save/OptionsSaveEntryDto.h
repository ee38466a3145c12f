#pragma once
// The player's settings; shared by all worlds. Notation and Language are kept as names so that
// a name this build does not know falls back to the default instead of spoiling the document.
#include <string>

namespace ZembraClicker
{

struct OptionsSaveEntryDto
{
    bool MusicOn = true;
    bool SfxOn = true;
    // "Letters", "Scientific" or "Engineering".
    std::string Notation = "Letters";
    // "en", "de", "es"; empty follows the system's language.
    std::string Language;
    bool ReducedMotion = false;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("MusicOn", self.MusicOn);
        field("SfxOn", self.SfxOn);
        field("Notation", self.Notation);
        field("Language", self.Language);
        field("ReducedMotion", self.ReducedMotion);
    }

    bool operator==(const OptionsSaveEntryDto&) const = default;
};

} // namespace ZembraClicker
