/*
 * Moves atlases between memory and disk as loose SVG files, one per sprite, with the file's stem
 * carrying the sprite's name. Write replaces what an atlas folder holds, and Read turns such a
 * folder back into sprites, taking the folder path itself, as AtlasFolder builds it.
 */
#include "ContentWriter.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ZembraClicker::UiGen
{

namespace fs = std::filesystem;

fs::path ContentWriter::AtlasFolder(const fs::path& contentDir, const Atlas& atlas)
{
    return contentDir / "IdlerBundles" / atlas.Bundle / "atlases" / atlas.Name;
}

void ContentWriter::Write(const fs::path& contentDir, const Atlas& atlas)
{
    const auto folder = AtlasFolder(contentDir, atlas);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            fs::remove(entry.path());
    }
    for (const auto& sprite : atlas.Sprites)
    {
        std::ofstream file(folder / (sprite.Name + ".svg"), std::ios::binary | std::ios::trunc);
        file << sprite.Svg;
        // The stream reports trouble through its state, so this one test covers a failed open and
        // a failed insertion.
        if (!file)
            throw std::runtime_error("cannot write " + (folder / (sprite.Name + ".svg")).string());
    }
}

std::vector<Sprite> ContentWriter::Read(const fs::path& folder)
{
    std::vector<Sprite> sprites;
    // A missing folder reads as an empty atlas, not as an error.
    if (!fs::is_directory(folder))
        return sprites;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        sprites.push_back(Sprite{entry.path().stem().string(), text.str()});
    }
    // Directory iteration has no specified order; sorting keeps sheet indices repeatable.
    std::sort(sprites.begin(), sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.Name < b.Name; });
    return sprites;
}

} // namespace ZembraClicker::UiGen
