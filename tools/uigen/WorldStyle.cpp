/*
 * Holds the fixed table of worlds and the lookups based on it. AllWorlds builds the table on its
 * first call and hands out the same vector afterwards; FindWorld searches it and returns a pointer
 * into it, so callers get shared entries, not copies. RoomBundle derives a folder name from an
 * entry's Key.
 */
#include "WorldStyle.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace ZembraClicker::UiGen
{

std::string WorldStyle::RoomBundle(int roomId) const
{
    // The room number is padded to two digits: room 3 of the dragons world gives
    // "rooms_dragons_03".
    return fmt::format("rooms_{}_{:02}", Key, roomId);
}

const std::vector<WorldStyle>& AllWorlds()
{
    // The values are matched to WorldStyle's fields by position. As most of them are colours, two
    // swapped lines would still compile and merely draw wrong, so keep the order of the struct. A
    // static local is initialised once, even with several threads.
    static const std::vector<WorldStyle> worlds = {
        WorldStyle{"Dragons",
                   "dragons",
                   Color::Hex(0x3a1420),
                   Color::Hex(0xfff1dc),
                   Color::Hex(0xf6d9b4),
                   Color::Hex(0xc2264b),
                   Color::Hex(0xc2264b),
                   Color::Hex(0xf5a623),
                   Color::Hex(0x1f9e6e),
                   {Color::Hex(0x6b2a6e), Color::Hex(0xd9536b), Color::Hex(0xffc36b)},
                   Color::Hex(0x9c4a3a),
                   Color::Hex(0x5e2430),
                   {Color::Hex(0xd42a4f), Color::Hex(0xf5a623), Color::Hex(0x1f9e6e), Color::Hex(0x3577d4),
                    Color::Hex(0x8e44ad), Color::Hex(0xe8739a)}},
        WorldStyle{"Monsters",
                   "monsters",
                   Color::Hex(0x1c0f2e),
                   Color::Hex(0xf1e9ff),
                   Color::Hex(0xd9c9f5),
                   Color::Hex(0x7b3fc4),
                   Color::Hex(0x7b3fc4),
                   Color::Hex(0x1fb5a8),
                   Color::Hex(0xa6e22e),
                   {Color::Hex(0x1b0f3a), Color::Hex(0x3d2372), Color::Hex(0x6a3f9e)},
                   Color::Hex(0x2f6f7a),
                   Color::Hex(0x1d3f52),
                   {Color::Hex(0x8a4fe0), Color::Hex(0x1fb5a8), Color::Hex(0xa6e22e), Color::Hex(0xff7ab8),
                    Color::Hex(0xff9f2e), Color::Hex(0x3fa3ff)}},
        WorldStyle{"BabyDragons",
                   "babydragons",
                   Color::Hex(0x4a3a5c),
                   Color::Hex(0xfffaf3),
                   Color::Hex(0xfbe9dc),
                   Color::Hex(0xf59ab5),
                   Color::Hex(0xffb894),
                   Color::Hex(0x8fe3c0),
                   Color::Hex(0xc4b0ff),
                   {Color::Hex(0xb9e3ff), Color::Hex(0xdcecff), Color::Hex(0xffe3ef)},
                   Color::Hex(0xffffff),
                   Color::Hex(0xdcd3f2),
                   {Color::Hex(0xffb894), Color::Hex(0x8fe3c0), Color::Hex(0xc4b0ff), Color::Hex(0xffd97a),
                    Color::Hex(0xff9fc0), Color::Hex(0x9fd2ff)}},
    };
    return worlds;
}

const WorldStyle* FindWorld(const std::string& name)
{
    auto lower = [](std::string text)
    {
        // The character goes through unsigned char because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII text.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const auto wanted = lower(name);
    for (const auto& world : AllWorlds())
    {
        // Only the Name is lowered here; the Key is compared as stored, so keys have to be lower
        // case to be found. "BABYDRAGONS" becomes "babydragons" and matches.
        if (lower(world.Name) == wanted || world.Key == wanted)
            return &world;
    }
    return nullptr;
}

} // namespace ZembraClicker::UiGen
