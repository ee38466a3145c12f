/*
 * Draws the player's current pose in the world and measures the skeleton's bounds. Both use the
 * same units-per-pixel scale and the object's world matrix, so the bounds follow the object. The
 * bounds come from the skeleton data, not from the pose.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/GameObject.h"
#include "engine/SkeletonDrawer.h"

namespace Engine
{

void SkeletonAnimation::Draw(RenderContext& context) const
{
    const SkeletonPose* pose = _player.Pose();
    if (!pose || !Visible())
        return;
    Color tint = GetColor();
    tint.a *= context.alpha;
    // Applied from right to left: skeleton pixels to local units, then to the world, then to the
    // screen.
    Affine2D toScreen =
        context.worldToScreen * Object().WorldMatrix() * SkeletonDrawer::SkeletonToLocal(_unitsPerPixel);
    SkeletonDrawer::Draw(*pose, _player.Atlas().get(), toScreen, tint, context.drawList);
}

Rect SkeletonAnimation::LocalBounds() const
{
    return _player.HasData() ? SkeletonDrawer::LocalBounds(*_player.Data(), _unitsPerPixel) : Rect{};
}

Rect SkeletonAnimation::WorldBounds() const
{
    if (!_player.HasData())
        return {};
    Rect local = LocalBounds();
    Affine2D world = Object().WorldMatrix();
    Vec2 corners[4] = {world.Apply(local.Min()), world.Apply({local.x + local.width, local.y}),
                       world.Apply(local.Max()), world.Apply({local.x, local.y + local.height})};
    // Starting from a real corner keeps the box tight wherever the object is.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners)
    {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace Engine
