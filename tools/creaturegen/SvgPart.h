#pragma once

#include "Geometry.h"

#include <string>

namespace ZembraClicker::CreatureGen
{

// One finished vector part: its sprite name, pixel size, where its centre sits in creature
// space (setup pose), and its SVG text split so that a contact sheet can inline it.
struct SvgPart
{
    std::string name;
    int width = 0;
    int height = 0;
    Vec2 centre;
    std::string defs;    // gradient definitions, ids prefixed with the part's name
    std::string content; // drawing, already shifted so the sprite's top-left is (0, 0)

    // The standalone SVG file written into the atlas.
    std::string Document() const;
};

} // namespace ZembraClicker::CreatureGen
