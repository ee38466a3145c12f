#pragma once
// The player's sound switches; shared by all worlds.

namespace ZembraClicker
{

struct OptionsSaveEntryDto
{
    bool MusicOn = true;
    bool SfxOn = true;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("MusicOn", self.MusicOn);
        field("SfxOn", self.SfxOn);
    }

    bool operator==(const OptionsSaveEntryDto&) const = default;
};

} // namespace ZembraClicker
