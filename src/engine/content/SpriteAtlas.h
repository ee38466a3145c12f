#pragma once
// A named set of sprites: one folder of SVG files, one sprite per file, named by the file
// name without ".svg". Each sprite's design size is the SVG's width and height (its viewBox
// when those are missing); a nine-slice border comes from the root element's data-border
// attribute, "left bottom right top" in design pixels (one number for all four).
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class SpriteAtlas
{
public:
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    // Reads every SVG of the folder; unreadable files are logged and left out.
    static std::shared_ptr<SpriteAtlas> LoadFolder(std::string name, const std::filesystem::path& folder);
    // The sprite described by an SVG document's root element; false when it has no usable size.
    static bool ReadSvgHeader(std::string_view svg, SpriteData& sprite, std::string& error);

    const std::string& Name() const { return _name; }
    // nullptr when the atlas has no sprite of that name.
    Sprite GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return _sprites.size(); }
    std::vector<std::string> SpriteNames() const;
    void Add(Sprite sprite);

private:
    std::string _name;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace Engine
