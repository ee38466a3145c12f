#pragma once

#include "CreatureLook.h"

#include <string>

namespace ZembraClicker::CreatureGen
{

// A review picture of a whole world: every level in its setup pose and mid-loop (wings up, eyes
// shut), in its 300 x 300 box, labelled with its level, rendered by the same SVG rasteriser the
// game uses.
class ContactSheet
{
public:
    struct Options
    {
        int firstLevel = 1;
        int lastLevel = 30;
        int columns = 6;
        double scale = 0.5; // output pixels per design pixel
    };

    // The composed SVG document (also what the PNG is rendered from).
    static std::string Compose(World world, const Options& options);
    // Returns false and fills `error` when SDL_image cannot render or save.
    static bool Render(World world, const Options& options, const std::string& pngPath, std::string& error);
};

} // namespace ZembraClicker::CreatureGen
