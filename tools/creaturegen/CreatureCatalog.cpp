/*
 * Derives the look of a creature from a world and a level, with no randomness, so the same pair
 * gives the same look again. Look clamps the level, sets name, size and the shared regalia, then
 * picks colours from the world's palette and works out the shape fields from level thresholds,
 * remainders and straight ramps. Palettes are indexed by level minus one and the names by the enum
 * value, so the order of rows in these tables carries meaning. The name lookups and ParseWorld
 * read one table, so text that names a world is matched against the same spelling.
 */
#include "CreatureLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{
namespace
{
// One palette row: body, belly, accent (horns, claws), wing, iris, gem.
struct PaletteRow
{
    // Rows are filled by position, so a new field must go in at the same place in all three
    // palettes. An array with fewer than 30 rows would still compile, with null pointers in the
    // last ones. Body also yields the ink colour for the dragon's mouth and brows.
    const char* body;
    // Also used for the dragon's muzzle and the stripe under its tail.
    const char* belly;
    const char* accent;
    // Dragons reuse it for crest spikes, ear fins and the tail tip, so a change here shows well
    // beyond the wings.
    const char* wing;
    const char* eye;
    // Also passed on for the glow, sparkles and crown.
    const char* gem;
};

// Jewel tones that never repeat a neighbour's hue; gold accents take over in the upper levels.
constexpr std::array<PaletteRow, 30> DragonPalette{{
    {"#d9363e", "#ffd98a", "#fff1cf", "#ff8a5c", "#ffcc33", "#ff4d6d"}, // 1 ruby
    {"#f29222", "#fff0b0", "#fff6e0", "#ffd04d", "#3fbf6a", "#ffb347"}, // 2 amber
    {"#2fa85a", "#e6f59a", "#fff3c4", "#9be06a", "#ffb020", "#46e08a"}, // 3 emerald
    {"#2e64d0", "#a8e4ff", "#eef6ff", "#62b6ff", "#ffd23f", "#5ab0ff"}, // 4 sapphire
    {"#8b45c9", "#f2c6ff", "#fff0fb", "#d889ff", "#7dff9a", "#c77dff"}, // 5 amethyst
    {"#e5a91c", "#fff3b8", "#ffffff", "#ff7b3a", "#e03a3a", "#ffd84a"}, // 6 topaz
    {"#b01e3c", "#ffb7a3", "#ffe1a8", "#ff6f61", "#ffe14d", "#ff3355"}, // 7 garnet
    {"#16a08c", "#b8ffe3", "#fff6d6", "#5fe0c0", "#ff6b5a", "#3ff0d0"}, // 8 jade
    {"#f2664b", "#ffe0b5", "#fff6e8", "#ffb26b", "#2e9cff", "#ff8066"}, // 9 coral
    {"#2947a8", "#ffe08a", "#ffd34d", "#4f8cff", "#ffcf33", "#ffd34d"}, // 10 royal blue
    {"#c2185b", "#ffc2d6", "#ffe6a0", "#ff5c9a", "#8cff66", "#ff4fa0"}, // 11 ruby rose
    {"#1f8a4c", "#d4ff8a", "#ffd34d", "#6ee07a", "#ff4444", "#ff3b3b"}, // 12 malachite
    {"#ec5a13", "#ffd36b", "#5a2a3a", "#ff9f1f", "#ffe066", "#ffcc00"}, // 13 fire
    {"#5aa9e6", "#e8fbff", "#ffffff", "#b5ecff", "#2a4bd7", "#9ff3ff"}, // 14 ice sapphire
    {"#6a2cb8", "#ffd98a", "#ffd34d", "#b06bff", "#ffdd33", "#ffd34d"}, // 15 violet and gold
    {"#138a5e", "#fff0a0", "#ffd34d", "#37d49a", "#ff5577", "#ff3860"}, // 16 emerald and gold
    {"#ff6a3d", "#ffe29a", "#ffe7c2", "#a64dff", "#3dd6ff", "#b366ff"}, // 17 sunset
    {"#d63a6e", "#ffd0dc", "#fff2f6", "#ffa0c0", "#40d080", "#ff80b0"}, // 18 rose quartz
    {"#3b2f4a", "#ff9a3c", "#ffb347", "#ff5a1f", "#ffcc00", "#ff6a00"}, // 19 obsidian
    {"#f0b81a", "#fff4c4", "#ffffff", "#ffe066", "#c0392b", "#ff3b3b"}, // 20 gold
    {"#0f7c8c", "#a6fff0", "#ffd34d", "#ff4fa0", "#ffe14d", "#ff4fa0"}, // 21 teal and magenta
    {"#9e1030", "#ffd07a", "#ffd34d", "#ff4040", "#ffe14d", "#ffd34d"}, // 22 crimson royal
    {"#ff4f6a", "#ffe3a3", "#fff6d0", "#ffb000", "#20c0ff", "#ffa500"}, // 23 fire opal
    {"#1e2a78", "#ffd56b", "#ffd34d", "#4d6bff", "#ffea66", "#7df9ff"}, // 24 midnight
    {"#51209a", "#ffd98a", "#ffd34d", "#c44dff", "#5cffb0", "#ff4fd8"}, // 25 imperial
    {"#f3ecf8", "#ffe6b8", "#ffd34d", "#b8d8ff", "#6a3dff", "#ff6fb5"}, // 26 pearl
    {"#2a1830", "#ff5a6e", "#ffd34d", "#d1163b", "#ff2a4a", "#ff2a4a"}, // 27 black ruby
    {"#0b6e4f", "#ffe38a", "#ffd34d", "#21c48a", "#ffdf40", "#ff2d55"}, // 28 emerald king
    {"#ff3d2e", "#ffe070", "#ffd34d", "#ffb000", "#fff27a", "#ffe14d"}, // 29 solar
    {"#3a1d8f", "#ffd6ff", "#ffd34d", "#ff5ac8", "#7dffef", "#fff06a"}, // 30 cosmic
}};

// Saturated purples, teals and lime, with a clashing accent on purpose.
constexpr std::array<PaletteRow, 30> MonsterPalette{{
    {"#8fd14f", "#e4ffa8", "#ffffff", "#ff8fd8", "#5a2d91", "#ff5fd0"}, // 1 lime
    {"#9a5cf0", "#e2c8ff", "#fff4c2", "#54e0c8", "#ffd23f", "#54e0c8"}, // 2 purple
    {"#22b8b0", "#b4fff2", "#ffe06a", "#c27bff", "#ff4f8b", "#ffe06a"}, // 3 teal
    {"#ff6fa8", "#ffd1e4", "#fff4e0", "#8fd14f", "#3a9dff", "#8fd14f"}, // 4 pink
    {"#4b5fe0", "#c4d2ff", "#d8ff5a", "#ff9f43", "#ff4f4f", "#d8ff5a"}, // 5 indigo
    {"#ff9430", "#ffe0b0", "#6b2fd1", "#3dd6c0", "#5a2d91", "#3dd6c0"}, // 6 orange
    {"#6c3fb8", "#d7b6ff", "#a6ff4d", "#35e0b8", "#fff04d", "#a6ff4d"}, // 7 deep purple
    {"#3ccf6e", "#c9ffd7", "#ff5fd0", "#ffd23f", "#ff3d6e", "#ff5fd0"}, // 8 green
    {"#e84a7f", "#ffd0df", "#ffe94d", "#58d3ff", "#2ec27e", "#58d3ff"}, // 9 raspberry
    {"#1aa3c8", "#b8f1ff", "#ffec5c", "#b36bff", "#ff7a2f", "#ffec5c"}, // 10 cyan
    {"#b34fe0", "#f0c9ff", "#7dffb0", "#ffa6e0", "#2ad4a8", "#7dffb0"}, // 11 violet
    {"#c8d62a", "#f7ffb0", "#8a4fff", "#ff6f91", "#8a4fff", "#8a4fff"}, // 12 chartreuse
    {"#ff5a5a", "#ffd1c4", "#ffe14d", "#5ad1ff", "#4a2ad1", "#5ad1ff"}, // 13 tomato
    {"#2b8f7a", "#b4f5de", "#ffd84d", "#ff78c8", "#ff5a36", "#ff78c8"}, // 14 dark teal
    {"#7d5cff", "#dcd3ff", "#b6ff3a", "#ffb13a", "#ff3a8c", "#b6ff3a"}, // 15 periwinkle
    {"#ff7ad9", "#ffe0f5", "#7a3fd1", "#4de0e0", "#1f8fff", "#4de0e0"}, // 16 bubblegum
    {"#34c759", "#d2ffd9", "#ff9f1c", "#b14dff", "#b14dff", "#ff9f1c"}, // 17 leaf
    {"#5b2a86", "#e0b8ff", "#4dffc3", "#ff5fa8", "#d8ff3a", "#4dffc3"}, // 18 plum
    {"#ffb020", "#fff0c0", "#7a2fd1", "#2fd1b8", "#d12f6a", "#2fd1b8"}, // 19 marigold
    {"#0e9aa7", "#c0f7ff", "#ff5fd0", "#b8ff3a", "#ffd23f", "#ff5fd0"}, // 20 ocean
    {"#a23fd1", "#f3c6ff", "#6affd0", "#ffd23f", "#6affd0", "#6affd0"}, // 21 magenta violet
    {"#7acc29", "#e6ffbf", "#ff4fa0", "#7a5cff", "#ff4fa0", "#7a5cff"}, // 22 moss
    {"#d1366b", "#ffc6d8", "#ffe14d", "#3ad1ff", "#3affb0", "#ffe14d"}, // 23 wine
    {"#3548c8", "#c6d0ff", "#a8ff3a", "#ff4fd8", "#ffe14d", "#a8ff3a"}, // 24 cobalt
    {"#20b896", "#c0ffee", "#ffd23f", "#c44dff", "#ff3a6a", "#c44dff"}, // 25 mint teal
    {"#8e2fd1", "#ebc2ff", "#ffd34d", "#3affc8", "#b6ff3a", "#ffd34d"}, // 26 royal purple
    {"#ff6a3d", "#ffe0cc", "#6a2cd1", "#b6ff3a", "#2a6aff", "#b6ff3a"}, // 27 tangerine
    {"#1d6f8f", "#bff0ff", "#ffd34d", "#ff5fd0", "#ffe14d", "#ff5fd0"}, // 28 deep ocean
    {"#c43fd1", "#ffd0ff", "#ffd34d", "#5affd8", "#5affd8", "#ffd34d"}, // 29 orchid
    {"#2a1f5c", "#c8b8ff", "#ffd34d", "#5affc8", "#ff3ad8", "#5affc8"}, // 30 void
}};

// Nursery pastels; gold joins in for the crowned top levels.
constexpr std::array<PaletteRow, 30> BabyPalette{{
    {"#ffc4a3", "#fff1dc", "#fff8ef", "#ffd9e6", "#6b4a8a", "#ff9fc0"}, // 1 peach
    {"#a8e6cf", "#f2fff6", "#fffaf0", "#d5f5ff", "#3f7a8a", "#7fd8c0"}, // 2 mint
    {"#c7b3f0", "#f5efff", "#fff6fb", "#ffd1ec", "#5a3f9a", "#d4a8ff"}, // 3 lavender
    {"#a9d4ff", "#eef7ff", "#fffaf2", "#d6c9ff", "#3a5a9a", "#8fc0ff"}, // 4 baby blue
    {"#ffe49a", "#fff9e6", "#fffdf6", "#ffc4d6", "#8a5a2a", "#ffcf5a"}, // 5 butter
    {"#ffb8d2", "#fff0f6", "#fffaf0", "#c9f0e0", "#8a3f6a", "#ff8fb8"}, // 6 pink
    {"#9fe3d9", "#efffff", "#fff4e6", "#ffe0b0", "#2f6f6a", "#5fd0c0"}, // 7 seafoam
    {"#d9b8f2", "#fbf3ff", "#fff6e8", "#b8e8ff", "#6a3f9a", "#c08fff"}, // 8 lilac
    {"#ffb98a", "#fff0e0", "#fff9f0", "#bfe8c8", "#7a4a3a", "#ff9f70"}, // 9 apricot
    {"#9fc8f5", "#f0f8ff", "#fffaf0", "#ffd8e8", "#3a4f8a", "#ffa8c8"}, // 10 sky
    {"#f5a3b8", "#fff0f3", "#fff6e6", "#ffe6a8", "#7a2f4f", "#ffd36a"}, // 11 rose
    {"#c5e59a", "#f8ffec", "#fff8ee", "#ffc9e0", "#4f6a2a", "#ff9fc8"}, // 12 pistachio
    {"#b3b8f5", "#f2f3ff", "#fffaf0", "#ffd6b8", "#3f3f8a", "#ffb38f"}, // 13 periwinkle
    {"#ffd0a0", "#fff6e8", "#fffaf2", "#a8e6e0", "#6a4a2a", "#6fd0c8"}, // 14 melon
    {"#e8b0e8", "#fff0ff", "#fffaf0", "#b8f0d8", "#7a3a7a", "#7fe0b0"}, // 15 orchid
    {"#99e0f0", "#effcff", "#fff8ee", "#e0c8ff", "#2f5f7a", "#c0a0ff"}, // 16 aqua
    {"#ffa8b8", "#fff2f2", "#fff8e0", "#fff0a8", "#8a2f3f", "#ffe06a"}, // 17 strawberry milk
    {"#b0d8b8", "#f4fff6", "#fff6f0", "#ffd0e0", "#3a5f45", "#ffb0c8"}, // 18 sage
    {"#b8c4ff", "#f4f6ff", "#fffaf0", "#ffe0a8", "#3a3f9a", "#ffd36a"}, // 19 lavender blue
    {"#ffab9a", "#fff0ea", "#fff8ee", "#c8e8ff", "#8a3a2f", "#9fd0ff"}, // 20 coral
    {"#a0e8c8", "#f4fff8", "#ffe38a", "#ffd0f0", "#2f6a5a", "#ffd34d"}, // 21 mint and gold
    {"#d0b0ff", "#f8f0ff", "#ffe38a", "#b0f0e8", "#5a3a9a", "#ffd34d"}, // 22 lilac and gold
    {"#ffc09a", "#fff4ea", "#ffe38a", "#d0c0ff", "#7a4a3a", "#ffd34d"}, // 23 peach and gold
    {"#a8d0ff", "#f2f8ff", "#ffe38a", "#ffc8e0", "#3a4f9a", "#ffd34d"}, // 24 sky and gold
    {"#f8b0c8", "#fff2f6", "#ffe38a", "#c8f0ff", "#7a2f5a", "#ffd34d"}, // 25 rose and gold
    {"#c8f0dc", "#ffffff", "#ffe38a", "#ffd0e8", "#3a6a5a", "#ff9fd0"}, // 26 pearl mint
    {"#ddd0ff", "#ffffff", "#ffe38a", "#b8f0ff", "#5a3a9a", "#8fe0ff"}, // 27 pearl lavender
    {"#ffd0bc", "#ffffff", "#ffe38a", "#c8c0ff", "#7a4a5a", "#b8a8ff"}, // 28 opal peach
    {"#ffc0e6", "#ffffff", "#ffe38a", "#b8ecff", "#7a3a6a", "#8fd8ff"}, // 29 cotton candy
    {"#ffe9a8", "#ffffff", "#ffd34d", "#ffc0e0", "#7a4aa0", "#ff9fe0"}, // 30 starlight
}};

// Index of the band a level falls in: Band(level, {4, 7}) is 0 below 4, 1 below 7, else 2.
int Band(int level, std::initializer_list<int> starts)
{
    // Counts the thresholds reached, so the result runs from 0 to the length of the list: level 10
    // with {4, 9, 16, 24} gives 2. The order of the list does not affect the count.
    int band = 0;
    for (int start : starts)
        if (level >= start)
            ++band;
    return band;
}

void ApplyPalette(CreatureLook& look, const PaletteRow& row)
{
    look.body = Color::FromHex(row.body);
    look.belly = Color::FromHex(row.belly);
    look.accent = Color::FromHex(row.accent);
    look.wing = Color::FromHex(row.wing);
    look.eye = Color::FromHex(row.eye);
    look.gem = Color::FromHex(row.gem);
}

// Shared growth: levels 1-5 noticeably smaller, the top levels fill the box.
double SizeForLevel(int level)
{
    // Runs from 0 at level 1 to 1 at level 30; dividing by 29.0 rather than 29 avoids integer
    // division, which would give 0 up to level 29.
    const double t = (level - 1) / 29.0;
    // The exponent below 1 puts more of the growth in the early levels: 0.68 at level 1, about
    // 0.75 at level 5 and 1.0 at level 30. The factory may still shrink the result.
    return 0.68 + 0.32 * std::pow(t, 0.8);
}

// Hands out the extras all three worlds share, read from look.level, which must be set beforehand.
// The thresholds are staggered so that from level 21 on the next step is never more than two
// levels away: glow at 21, crown at 22, sparkles at 24.
void Regalia(CreatureLook& look)
{
    const int l = look.level;
    look.gems = Band(l, {12, 18, 26});
    look.crown = Band(l, {22, 26, 30});
    look.glow = Band(l, {21, 25, 28});
    look.sparkles = l >= 24;
}
} // namespace

namespace
{
struct WorldNames
{
    // Matched by ParseWorld, without regard to case.
    const char* world;
    // Prefix of creature and part names, and the family by which old files are recognised for
    // removal.
    const char* creature;
    // Folder name under IdlerBundles, so a change here moves the output.
    const char* bundle;
};

// In World order.
constexpr std::array<WorldNames, 3> NamesOfWorlds = {{
    {"Dragons", "Dragon", "maincontent_dragons"},
    {"Monsters", "Monster", "maincontent_monsters"},
    {"BabyDragons", "BabyDragon", "maincontent_babydragons"},
}};

// A value outside the enum reads as the first world, as the generator always did.
const WorldNames& NamesOf(World world)
{
    // A negative value turns into a huge unsigned index, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(world);
    return index < NamesOfWorlds.size() ? NamesOfWorlds[index] : NamesOfWorlds[0];
}
} // namespace

std::string CreatureCatalog::WorldName(World world)
{
    return NamesOf(world).world;
}

std::string CreatureCatalog::CreatureName(World world)
{
    return NamesOf(world).creature;
}

std::string CreatureCatalog::BundleName(World world)
{
    return NamesOf(world).bundle;
}

// Accepts the whole world name in any letter case: "babydragons" matches, "BabyDragon" does not.
// On false, world keeps the value it came with.
bool CreatureCatalog::ParseWorld(const std::string& text, World& world)
{
    for (World w : {World::Dragons, World::Monsters, World::BabyDragons})
    {
        std::string lower = WorldName(w);
        // The lambda takes unsigned char because tolower is undefined for negative char values.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::string given = text;
        std::transform(given.begin(), given.end(), given.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (given == lower)
        {
            world = w;
            return true;
        }
    }
    return false;
}

CreatureLook CreatureCatalog::Look(World world, int level)
{
    // Done first because the palettes are indexed without a bounds check: level 0 becomes 1 and 40
    // becomes 30.
    level = std::clamp(level, 1, Levels);
    const auto index = static_cast<size_t>(level - 1);
    CreatureLook look;
    look.world = world;
    look.level = level;
    // Two digits keep names in level order when sorted, and the cleanup in ContentWriter
    // recognises files by those digits.
    look.name = fmt::format("{}_{:02}", CreatureName(world), level);
    look.size = SizeForLevel(level);
    Regalia(look);
    const double t = (level - 1) / 29.0;

    switch (world)
    {
    case World::Dragons:
        ApplyPalette(look, DragonPalette[index]);
        look.horns = Band(level, {2, 4, 7, 10, 15, 20, 25});
        look.wings = Band(level, {4, 9, 16, 24});
        // Grows in a straight line from 0.55 at level 1 to 1.0 at level 30, between the jumps in
        // wing style.
        look.wingSize = 0.55 + 0.45 * t;
        look.tail = Band(level, {10, 20});
        // One more spike every five levels: 1 at level 5, 2 at 10, 5 at 25. Level 30 would come to
        // 6 and is held at 5.
        look.crest = level >= 5 ? std::min(5, 1 + (level - 5) / 5) : 0;
        look.pattern = level < 4 ? 0 : level % 3; // neighbours never share a pattern
        break;
    case World::Monsters:
        ApplyPalette(look, MonsterPalette[index]);
        // Shape has a period of four and eyes of three, so a pairing returns after 12 levels:
        // level 1 and level 13 both get shape 0 with one eye.
        look.shape = (level - 1) % 4;
        look.eyes = (level - 1) % 3 + 1;
        // Gains one every six levels, from 2 at level 1 to 6 at level 25 and above.
        look.limbs = 2 + (level - 1) / 6;
        // Halving first makes the style change on even levels: 2 and 3 get 1, 4 and 5 get 2, 6 and
        // 7 get 0.
        look.mouth = (level / 2) % 3;
        // Shifted by one against the pattern below, so the two never hold the same value at a
        // level.
        look.antennae = (level + 1) % 3;
        look.horns = Band(level, {8, 16, 24});
        look.wings = Band(level, {10, 18, 25});
        look.wingSize = 0.5 + 0.4 * t;
        look.pattern = level % 3;
        break;
    case World::BabyDragons:
        ApplyPalette(look, BabyPalette[index]);
        look.shell = level == 1 ? 3 : level == 2 ? 1 : level == 3 ? 2 : 0;
        look.horns = Band(level, {3, 8, 14, 20, 26});
        look.wings = Band(level, {6, 13, 20});
        look.wingSize = 0.55 + 0.35 * t;
        look.tail = Band(level, {11, 21});
        // From level 4 on the two styles alternate: even levels get 1, odd levels 2.
        look.bow = level >= 4 ? 1 + level % 2 : 0;
        // Plain through level 4, then 2, 0, 1 repeating from level 5.
        look.pattern = level < 5 ? 0 : level % 3;
        break;
    }
    return look;
}

} // namespace ZembraClicker::CreatureGen
