#pragma once
// One object under a pointer: what was hit, whether through the UI or a 2D collider, and
// where. Results are ordered topmost first.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

struct RaycastResult
{
    Handle<GameObject> gameObject;
    bool isUi = false;
    // The canvas's sorting order for UI, the collider's for the world.
    int sortingOrder = 0;
    Vec2 screenPosition{};
    // The canvas's world space for UI, world space for colliders.
    Vec2 worldPosition{};

    GameObject* Object() const { return gameObject.Get(); }
    bool IsValid() const { return gameObject.IsAlive(); }
};

} // namespace Engine
