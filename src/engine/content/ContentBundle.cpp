/*
 * Reads a folder into maps keyed by name and answers lookups from them. Load fills the text and
 * atlas maps up front, while skeletons are parsed on request and audio clips are only located on
 * disk. Because those last two go back to the folder after loading, they check the loaded flag,
 * which Unload clears; the other lookups simply find their maps empty.
 */
#include "engine/content/ContentBundle.h"

#include "engine/base/Log.h"

#include <fstream>
#include <sstream>

namespace Engine
{

std::unique_ptr<ContentBundle> ContentBundle::Load(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
    {
        Log::Error("Content bundle {0} does not exist.", folder.string());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<ContentBundle> bundle(new ContentBundle());
    bundle->_folder = folder;
    bundle->_name = folder.filename().string();
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
    {
        if (!item.is_regular_file())
            continue;
        std::ifstream file(item.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << file.rdbuf();
        // Catches a file that could not be opened; it is logged and the rest of the bundle still
        // loads. An empty file sets the fail state of buffer, not of file, so it is kept as an
        // empty text.
        if (!file)
        {
            Log::Error("Text asset {0} of bundle {1} cannot be read.", item.path().filename().string(),
                       bundle->_name);
            continue;
        }
        bundle->_texts[item.path().filename().string()] = buffer.str();
    }
    std::filesystem::path atlases = folder / "atlases";
    if (std::filesystem::is_directory(atlases, ec))
        for (const auto& item : std::filesystem::directory_iterator(atlases, ec))
            if (item.is_directory())
            {
                std::string name = item.path().filename().string();
                // LoadFolder returns an atlas even when no sprite in it was usable, so the name is
                // registered regardless.
                bundle->_atlases[name] = SpriteAtlas::LoadFolder(name, item.path());
            }
    bundle->_loaded = true;
    return bundle;
}

// Name and folder survive. Pointers from GetTextAsset point into the map and dangle after this,
// unlike the shared atlases and skeletons.
void ContentBundle::Unload()
{
    _texts.clear();
    _atlases.clear();
    _skeletons.clear();
    _loaded = false;
}

const std::string* ContentBundle::GetTextAsset(std::string_view fileName) const
{
    auto it = _texts.find(fileName);
    return it == _texts.end() ? nullptr : &it->second;
}

std::shared_ptr<const SpriteAtlas> ContentBundle::GetAtlas(std::string_view name) const
{
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

std::shared_ptr<const SkeletonData> ContentBundle::GetSkeletonData(std::string_view name)
{
    // The name becomes part of a path, so it must be a plain file name without a slash or a double
    // dot. Rejected names are not put in the cache.
    if (!_loaded || name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return nullptr;
    auto it = _skeletons.find(name);
    // May be a remembered null from an earlier failed attempt.
    if (it != _skeletons.end())
        return it->second;
    std::filesystem::path path = _folder / "skeletons" / (std::string(name) + ".json");
    std::shared_ptr<const SkeletonData> data;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
    {
        std::string error;
        data = SkeletonData::LoadFile(path, error);
        if (!data)
            Log::Error("Skeleton {0} of bundle {1} is broken: {2}", name, _name, error);
    }
    // Remembered either way, so a broken or missing file is looked at (and logged) once.
    _skeletons.emplace(std::string(name), data);
    return data;
}

// Looks at the disk on each call and caches nothing. The extensions are tried in order, so with
// both hit.wav and hit.ogg present, "hit" gives hit.wav.
std::optional<std::filesystem::path> ContentBundle::GetAudioClipPath(std::string_view name) const
{
    if (!_loaded || name.empty() || name.find('/') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    for (const char* extension : {".wav", ".ogg"})
    {
        std::filesystem::path path = _folder / "audio" / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return std::nullopt;
}

// Sorted by name, since the map is ordered.
std::vector<std::string> ContentBundle::TextAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, text] : _texts)
        names.push_back(name);
    return names;
}

std::vector<std::string> ContentBundle::AtlasNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _atlases)
        names.push_back(name);
    return names;
}

} // namespace Engine
