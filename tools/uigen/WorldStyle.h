#pragma once
// The look of one content world: where its bundles live and the palette its art is drawn in.
#include "Color.h"

#include <array>
#include <string>
#include <vector>

namespace ZembraClicker::UiGen
{

struct WorldStyle
{
    std::string Name; // "Dragons", as the game names the world
    std::string Key;  // "dragons": the bundle names' world part
    Color Outline;    // the thick dark outline of everything
    Color PanelFill;  // window body
    Color PanelInner; // inset areas inside a window
    Color Header;     // window title ribbon, tabs
    Color Accent;     // the world's signature colour
    Color Accent2;
    Color Accent3;
    std::array<Color, 3> Sky; // background, top to horizon
    Color Ground;             // cliffs / hills / cloud floor
    Color GroundShade;
    std::vector<Color> Jewels; // rotating colours for skins and room items

    std::string MainBundle() const { return "maincontent_" + Key; }
    // Room bundle folder of room n (1 to 6).
    std::string RoomBundle(int roomId) const;
};

// Dragons, Monsters, BabyDragons, in the game's world order.
const std::vector<WorldStyle>& AllWorlds();
// The world by its name or bundle key (case-insensitive), or nullptr.
const WorldStyle* FindWorld(const std::string& name);

} // namespace ZembraClicker::UiGen
