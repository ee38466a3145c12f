#pragma once
// The player's sound switches; shared by all worlds.

namespace ZembraClicker
{

struct OptionsSaveEntryDto
{
    bool MusicOn = true;
    bool SfxOn = true;

    bool operator==(const OptionsSaveEntryDto&) const = default;
};

} // namespace ZembraClicker
