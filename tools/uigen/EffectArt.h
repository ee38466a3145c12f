#pragma once
// The lively pieces of MainUiItems: the lucky-spin wheel and its pointer, the flying bonus object,
// the bonus splash's bands, stripes and flying bits, the light rays, and the narrator character.
// The wheel reuses the icons, so it takes them in.
#include "Sprite.h"
#include "WorldStyle.h"

#include <vector>

namespace ZembraClicker::UiGen
{

class EffectArt
{
public:
    static std::vector<Sprite> Make(const WorldStyle& world, const std::vector<Sprite>& icons);
    // Sector i of the wheel is centred i x 60 degrees clockwise from the top of the picture.
    static Sprite Wheel(const WorldStyle& world, const std::vector<Sprite>& icons);
    static Sprite Narrator(const WorldStyle& world);
};

} // namespace ZembraClicker::UiGen
