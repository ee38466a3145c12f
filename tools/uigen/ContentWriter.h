#pragma once
// Writes atlases into the content tree (replacing the SVGs of each atlas folder it writes) and reads
// them back for the review sheets.
#include "Sprite.h"

#include <filesystem>

namespace ZembraClicker::UiGen
{

class ContentWriter
{
public:
    static std::filesystem::path AtlasFolder(const std::filesystem::path& contentDir, const Atlas& atlas);
    // Removes the folder's old SVGs first, so renamed sprites leave nothing stale behind.
    static void Write(const std::filesystem::path& contentDir, const Atlas& atlas);
    // The atlas's sprites from disk, sorted by name.
    static std::vector<Sprite> Read(const std::filesystem::path& folder);
};

} // namespace ZembraClicker::UiGen
