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
// The rect shrunk by the margin on every side.
Engine::Rect Inset(const Engine::Rect& r, float margin);
// Screen pixels per design pixel of the object's rect.
float ScreenScale(const Engine::GameObject& object);
// The panel art (a nine-sliced "Panel…" sprite) the text stands on directly, if any: its frame and
// top lip take the outer 24 design pixels, so a caption keeps that much clear of its edges.
const Engine::GameObject* PanelUnder(const Engine::Text& text);
inline constexpr float PanelPadding = 24.0f;

} // namespace LayoutTest
