/*
 * Turns the levels of one world into files on disk. WriteWorld makes the two output folders,
 * clears out earlier files of that creature family, then looks up, builds and writes one level
 * after another. Cleaning has to come before writing, since the new names match the same pattern.
 * The first failed write ends the run with its reason in error, leaving the levels before it on
 * disk.
 */
#include "ContentWriter.h"

#include "CreatureFactory.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace ZembraClicker::CreatureGen
{
namespace
{
bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error)
{
    // Binary mode keeps "\n" as a single byte on Windows too, so the output does not vary by
    // platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Checked after close, so a failed open, write or final flush all end up here.
    if (!out)
    {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// Removes "<Family>_NN..." files; anything else in the folder belongs to someone else.
void RemoveFamily(const std::filesystem::path& folder, const std::string& family,
                  const std::string& extension)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return;
    // Matches are collected first because deleting during a directory walk leaves it unspecified
    // whether the iterator notices.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    {
        const std::string file = entry.path().filename().string();
        const std::string prefix = family + "_";
        // For family Dragon this takes Dragon_07.json but not BabyDragon_07.json or
        // Dragon_old.json; the length test keeps both digit lookups in range.
        if (entry.path().extension() == extension && file.rfind(prefix, 0) == 0 &&
            file.size() > prefix.size() + 2 &&
            std::isdigit(static_cast<unsigned char>(file[prefix.size()])) &&
            std::isdigit(static_cast<unsigned char>(file[prefix.size() + 1])))
            stale.push_back(entry.path());
    }
    for (const auto& file : stale)
        std::filesystem::remove(file, ec);
}
} // namespace

std::filesystem::path ContentWriter::SkeletonFolder(const std::filesystem::path& contentRoot, World world)
{
    return contentRoot / "IdlerBundles" / CreatureCatalog::BundleName(world) / "skeletons";
}

std::filesystem::path ContentWriter::AtlasFolder(const std::filesystem::path& contentRoot, World world)
{
    return contentRoot / "IdlerBundles" / CreatureCatalog::BundleName(world) / "atlases" / "Creatures";
}

bool ContentWriter::WriteWorld(const std::filesystem::path& contentRoot, World world, std::string& error)
{
    const auto skeletons = SkeletonFolder(contentRoot, world);
    const auto atlas = AtlasFolder(contentRoot, world);
    std::error_code ec;
    std::filesystem::create_directories(skeletons, ec);
    std::filesystem::create_directories(atlas, ec);
    if (ec)
    {
        error = "cannot create folders under " + contentRoot.string() + ": " + ec.message();
        return false;
    }
    const std::string family = CreatureCatalog::CreatureName(world);
    RemoveFamily(skeletons, family, ".json");
    RemoveFamily(atlas, family, ".svg");
    for (int level = 1; level <= CreatureCatalog::Levels; ++level)
    {
        const Creature creature = CreatureFactory::Build(CreatureCatalog::Look(world, level));
        if (!WriteText(skeletons / (creature.skeleton.name + ".json"),
                       creature.skeleton.ToJson().dump(1) + "\n", error))
            return false;
        for (const auto& part : creature.parts)
            if (!WriteText(atlas / (part.name + ".svg"), part.Document(), error))
                return false;
    }
    return true;
}

} // namespace ZembraClicker::CreatureGen
