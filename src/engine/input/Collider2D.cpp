/*
 * Resolves a collider's sorting order, explicit value first, then a renderer's, then 0, and
 * converts local bounds through the object's world matrix.
 */
#include "engine/input/Collider2D.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

int Collider2D::SortingOrder() const
{
    if (_sortingOrder)
        return *_sortingOrder;
    if (auto* renderer = Object().GetComponentInChildren<Renderer>())
        return renderer->SortingOrder();
    return 0;
}

Rect Collider2D::LocalBoundsToWorld(const Rect& r) const
{
    return Object().WorldMatrix().ApplyBounds(r);
}

} // namespace Engine
