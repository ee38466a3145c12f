#pragma once
// A round hit area of a radius (local units) around the collider's offset.
#include "engine/input/Collider2D.h"

namespace Engine
{

class CircleCollider2D : public Collider2D
{
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    bool OverlapPoint(Vec2 worldPoint) const override;
    Rect Bounds() const override
    {
        return LocalBoundsToWorld(
            {Offset().x - _radius, Offset().y - _radius, 2.0f * _radius, 2.0f * _radius});
    }

private:
    float _radius = 0.5f;
};

} // namespace Engine
