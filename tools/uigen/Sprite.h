#pragma once
// One named sprite (an SVG document) and the atlas folder of a bundle it belongs to.
#include <string>
#include <vector>

namespace ZembraClicker::UiGen
{

struct Sprite
{
    std::string Name;
    std::string Svg;
};

struct Atlas
{
    std::string Bundle; // bundle folder under IdlerBundles
    std::string Name;   // atlas folder under the bundle's atlases/
    std::vector<Sprite> Sprites;
};

} // namespace ZembraClicker::UiGen
