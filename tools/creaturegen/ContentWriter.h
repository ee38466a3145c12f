#pragma once

#include "Creature.h"
#include "CreatureLook.h"

#include <filesystem>
#include <string>

namespace ZembraClicker::CreatureGen
{

// Writes a world's creatures into its main bundle: one skeleton file per level and the SVG parts
// into the "Creatures" atlas. Old files of the same creature family are removed first so a part
// that a level no longer uses does not linger in the atlas.
class ContentWriter
{
public:
    // contentRoot is the folder holding "IdlerBundles". Returns false (after printing why) when
    // a file cannot be written.
    static bool WriteWorld(const std::filesystem::path& contentRoot, World world, std::string& error);
    static std::filesystem::path SkeletonFolder(const std::filesystem::path& contentRoot, World world);
    static std::filesystem::path AtlasFolder(const std::filesystem::path& contentRoot, World world);
};

} // namespace ZembraClicker::CreatureGen
