#pragma once
// What a pointer handler is told: positions in screen points (y up), the movement since the
// last event, the position in the world through the main camera, the objects the gesture
// is bound to and what is under the pointer now.
#include "engine/input/RaycastResult.h"

#include <vector>

namespace Engine
{

struct PointerEventData
{
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // position through the main camera (position itself when there is no camera).
    Vec2 worldPosition{};
    // The object that took the press (its down or click handler), the object that takes the
    // drag, and the object first hit at the press.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> rawPointerPress;
    RaycastResult pointerPressRaycast;
    // What is under the pointer now: at a release, the object the drag ends over.
    RaycastResult pointerCurrentRaycast;
    std::vector<RaycastResult> raycastResults;
    bool dragging = false;
    bool eligibleForClick = false;
    // A wheel or two-finger scroll, in wheel notches (fractions from precise devices); y
    // positive is the wheel turned away from the player (toward a list's top), as desktops report.
    Vec2 scrollDelta{};
};

} // namespace Engine
