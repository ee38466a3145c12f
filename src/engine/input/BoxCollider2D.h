#pragma once
// A rectangular hit area of a size (local units) centred on the collider's offset.
#include "engine/input/Collider2D.h"

namespace Engine
{

class BoxCollider2D : public Collider2D
{
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Rect LocalRect() const
    {
        return {Offset().x - _size.x * 0.5f, Offset().y - _size.y * 0.5f, _size.x, _size.y};
    }

    bool OverlapPoint(Vec2 worldPoint) const override;
    Rect Bounds() const override { return LocalBoundsToWorld(LocalRect()); }

private:
    Vec2 _size{1.0f, 1.0f};
};

} // namespace Engine
