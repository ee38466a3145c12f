#pragma once
// Flattens the engine's draw list into one array of floats (and a table of the frame's text
// runs) that the page's JavaScript reads straight out of the module's memory. Sprites travel
// as small ids; the page asks for a sprite's file once, the first time it sees the id.
//
// Records, one after another, each opening with its kind:
//   0 quad:  sprite id (0 = plain colour), sprite w, h, raster w, h, 4 corners x y, 4 uvs u v, r g b a
//   1 text:  string index, weight, pixel size, r g b a, box x y w h, alignment, wrap,
//            outline width, outline r g b a, shadow dx dy, shadow r g b a
//   2 clip:  x y w h      3 pop clip
#include "engine/render/DrawList.h"

#include <map>
#include <string>
#include <vector>

namespace ZembraHost
{

class WebDrawListEncoder
{
public:
    static constexpr int QuadFloats = 26;
    static constexpr int TextFloats = 25;

    void Encode(const Engine::DrawList& list);

    const std::vector<float>& Floats() const { return _floats; }
    const std::vector<std::string>& Strings() const { return _strings; }
    // A fingerprint of the encoded frame: equal when nothing on screen changed.
    std::size_t Fingerprint() const { return _fingerprint; }
    // The file of a sprite id handed out by Encode; empty for an unknown id.
    const std::string& SpritePath(int id) const;

private:
    int SpriteId(const Engine::SpriteData& sprite);
    void PushColor(const Engine::Color& color);

    std::vector<float> _floats;
    std::vector<std::string> _strings;
    std::size_t _fingerprint = 0;
    std::map<std::string, int> _spriteIds;
    std::vector<std::string> _spritePaths{std::string()};
};

} // namespace ZembraHost
