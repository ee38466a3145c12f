/*
 * Supplies a collider's sorting order, where an explicitly set one wins over a renderer's, and the
 * world box around a local rectangle.
 */
#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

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
    Affine2D world = Object().WorldMatrix();
    // Rotation can make any corner the outermost: a unit square turned by 45 degrees needs a box
    // about 1.41 wide.
    Vec2 points[4] = {world.Apply({r.x, r.y}), world.Apply({r.x + r.width, r.y}), world.Apply({r.x, r.y + r.height}),
                      world.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points)
    {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace Engine
