#pragma once
// One content bundle: a folder (docs/content-bundles.md) of text assets at its root, sprite
// atlases under atlases/<Name>/, skeletons under skeletons/ and audio clips under audio/.
// Text assets and atlases are read when the bundle loads; skeletons on first request.
// Unloading forgets everything: later requests find nothing, while sprites, atlases and
// skeletons already handed out stay valid for as long as someone holds them (they are shared).
#include "engine/content/SpriteAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class ContentBundle
{
public:
    // Nullptr (logged) when the folder does not exist.
    static std::unique_ptr<ContentBundle> Load(const std::filesystem::path& folder);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& Folder() const { return _folder; }
    bool IsLoaded() const { return _loaded; }
    void Unload();

    // By file name with its extension ("Balance.json"); nullptr when absent.
    const std::string* GetTextAsset(std::string_view fileName) const;
    std::shared_ptr<const SpriteAtlas> GetAtlas(std::string_view name) const;
    // Parsed and checked on first request; a broken file is logged once and reads as absent.
    std::shared_ptr<const SkeletonData> GetSkeletonData(std::string_view name);
    // The clip's file (name without extension; .wav or .ogg), or nothing.
    std::optional<std::filesystem::path> GetAudioClipPath(std::string_view name) const;

    std::vector<std::string> TextAssetNames() const;
    std::vector<std::string> AtlasNames() const;

private:
    ContentBundle() = default;

    std::string _name;
    std::filesystem::path _folder;
    bool _loaded = false;
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
};

} // namespace Engine
