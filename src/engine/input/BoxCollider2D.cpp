/*
 * Tests a world point against the box after bringing it into object space.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/scene/GameObject.h"

namespace Engine
{

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    return LocalRect().Contains(Object().InverseTransformPoint(worldPoint));
}

} // namespace Engine
