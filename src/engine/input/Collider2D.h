#pragma once
// Base of the 2D hit areas that pointers pick through the camera. A collider is hit-tested
// in its object's space, so it follows the object's position, rotation and scale. Its sorting
// order decides which of two overlapping colliders is on top: an explicit one, else that of a
// renderer on its object or below it.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine
{

class Collider2D : public Component
{
public:
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    void SetSortingOrder(std::optional<int> order) { _sortingOrder = order; }
    int SortingOrder() const;

    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // World-space bounds.
    virtual Rect Bounds() const = 0;

protected:
    Rect LocalBoundsToWorld(const Rect& local) const;

private:
    Vec2 _offset{};
    std::optional<int> _sortingOrder;
};

} // namespace Engine
