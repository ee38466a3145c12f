/*
 * Before its element resolves, sets its anchors to the safe area as fractions of the screen.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void SafeArea::BeforeResolve(RectTransform& self)
{
    Vec2 screen = Screen::Size(GetRuntime());
    Rect safe = Screen::SafeArea(GetRuntime());
    // A safe area from 80 to 800 on an 800-high screen gives 0.1 to 1.
    Vec2 min{safe.x / screen.x, safe.y / screen.y};
    Vec2 max{(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    self.SetDriven(min, max, {}, {});
}

} // namespace Engine
