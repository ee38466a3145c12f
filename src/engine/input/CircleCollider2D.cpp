/*
 * Hit-tests in object space, so the object's scale also scales the radius; the edge counts.
 */
#include "engine/input/CircleCollider2D.h"

#include "engine/scene/GameObject.h"

namespace Engine
{

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    Vec2 local = Object().InverseTransformPoint(worldPoint);
    return Vec2::Distance(local, Offset()) <= _radius;
}

} // namespace Engine
