#pragma once

#include "Color.h"

#include <string>
#include <vector>

namespace ZembraClicker::CreatureGen
{

enum class World
{
    Dragons = 0,
    Monsters = 1,
    BabyDragons = 2
};

// Every knob of one creature. The catalog fills one per world and level; the painters read
// nothing else, so tuning the set means editing the catalog's tables.
struct CreatureLook
{
    World world = World::Dragons;
    int level = 1;
    double size = 1.0; // overall size factor; the top levels fill the box

    Color body;   // main skin
    Color belly;  // belly, muzzle and inner parts
    Color accent; // horns, claws, spikes
    Color wing;   // wing membranes, fins, tentacle tips
    Color eye;    // iris
    Color gem;    // gems and the glow

    int horns = 0; // horn style, grander as it grows (0 = none)
    int wings = 0; // wing style (0 = stubs)
    double wingSize = 1;
    int tail = 0;    // tail tip style
    int crest = 0;   // spikes along the head
    int pattern = 0; // 0 plain, 1 spots, 2 stripes
    int gems = 0;    // 0..3
    int crown = 0;   // 0 none, 1 circlet, 2 crown, 3 grand crown
    int glow = 0;    // 0..3 layers of glow behind
    bool sparkles = false;

    // Monsters
    int shape = 0;    // body silhouette
    int eyes = 2;     // 1, 2 or 3
    int limbs = 2;    // tentacles under the body
    int mouth = 0;    // mouth style
    int antennae = 0; // 0 none, 1 antennae, 2 horns

    // Baby dragons
    int shell = 0; // 2 = sitting in the shell with a cap of shell, 1 = just the cap, 0 = hatched
    int bow = 0;   // 0 none, 1 bow, 2 bow and bib

    std::string name; // sprite and skeleton name: "Dragon_07"
};

// The parameter tables of the three worlds.
class CreatureCatalog
{
public:
    static std::string WorldName(World world);
    static std::string CreatureName(World world); // "Dragon", "Monster", "BabyDragon"
    static std::string BundleName(World world);   // "maincontent_dragons", ...
    static bool ParseWorld(const std::string& text, World& world);
    static CreatureLook Look(World world, int level);
    static constexpr int Levels = 30;
};

} // namespace ZembraClicker::CreatureGen
