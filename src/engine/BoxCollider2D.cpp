/*
 * Hit-tests in the object's local space, so a rotated box needs no special case.
 */
#include "engine/BoxCollider2D.h"

#include "engine/GameObject.h"

namespace Engine
{

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    return LocalRect().Contains(Object().InverseTransformPoint(worldPoint));
}

} // namespace Engine
