#pragma once
// Screen rectangles of what a player sees: where a text's glyphs really are, and the overlap and
// containment tests the layout checks share, with half a pixel of slack for rounding.
#include "engine/base/Math.h"
#include "engine/render/Text.h"

#include <string>

namespace LayoutTest
{

bool Overlap(const Engine::Rect& a, const Engine::Rect& b);
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer);
std::string Describe(const Engine::Rect& r);
// The measured text at the size it is drawn, placed in its box as aligned.
Engine::Rect DrawnRect(const Engine::Text& text);
// Whether the text's measured width at its drawn size fits its box.
bool FitsItsBox(const Engine::Text& text);
// The framed panel art (a box, a list row, a window) the text stands on directly, if any.
const Engine::GameObject* PanelUnder(const Engine::Text& text);
// Where a caption may stand on a panel: inside its frame (the outline, 16 pixels of the art from
// each edge) and under its top lip (24 pixels), as large as the art draws them at the panel's size.
Engine::Rect PanelClearArea(const Engine::GameObject& panel);
// Whether a caption's drawn rect keeps clear of its panel's frame: inside the clear area, or, on
// a pill (a sliced panel lower than its borders, where frame and lip shrink to a rim), inside the
// frame across and in the pill's middle, no taller than it.
bool ClearOfPanelFrame(const Engine::Rect& drawn, const Engine::GameObject& panel);

} // namespace LayoutTest
