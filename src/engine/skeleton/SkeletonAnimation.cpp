/*
 * Draws the player's current pose through the renderer's transform and colour, and derives bounds
 * from the skeleton data; without data it draws nothing and its bounds are empty.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonDrawer.h"

namespace Engine
{

void SkeletonAnimation::Draw(RenderContext& context) const
{
    const SkeletonPose* pose = _player.Pose();
    if (!pose || !Visible())
        return;
    Color tint = GetColor();
    tint.a *= context.alpha;
    // Read from right to left: skeleton pixels to local units, then to world, then to screen.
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
    return Object().WorldMatrix().ApplyBounds(LocalBounds());
}

} // namespace Engine
