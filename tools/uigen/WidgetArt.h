#pragma once
// The screens' building blocks for MainUiItems: panels (plain rounded rectangles that stretch well
// as nine-slices), buttons in four colours with their pressed look, tabs, the close button, the
// progress bar, badges, page dots, room price tags and the narrator's speech bubble.
#include "Sprite.h"
#include "WorldStyle.h"

#include <vector>

namespace ZembraClicker::UiGen
{

class WidgetArt
{
public:
    static std::vector<Sprite> Make(const WorldStyle& world);
};

} // namespace ZembraClicker::UiGen
