/*
 * Walks the pose's slots in list order and appends one quad for each slot that has an attachment,
 * a sprite in the atlas and some alpha left after tinting. The pose gives placements in skeleton
 * space, and the caller's matrix carries them on to the screen.
 */
#include "engine/skeleton/SkeletonDrawer.h"

namespace Engine
{

Affine2D SkeletonDrawer::SkeletonToLocal(float unitsPerPixel)
{
    // The negative y scale does the flip: at 0.5 units per pixel, a point 10 pixels below the
    // root, (0, 10), lands at (0, -5).
    return Affine2D{unitsPerPixel, 0.0f, 0.0f, -unitsPerPixel, 0.0f, 0.0f};
}

void SkeletonDrawer::Draw(const SkeletonPose& pose, const SpriteAtlas* atlas,
                          const Affine2D& skeletonToScreen, Color tint, DrawList& drawList)
{
    if (!atlas)
        return;
    const auto& slots = pose.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const auto& slot = slots[i];
        if (!slot.attachment)
            continue;
        Sprite sprite = atlas->GetSprite(*slot.attachment);
        if (!sprite)
            continue;
        Color color = slot.color * tint;
        if (color.a <= 0.0f)
            continue;
        Affine2D toScreen = skeletonToScreen * pose.SlotTransform(i);
        float hw = sprite->size.x * 0.5f, hh = sprite->size.y * 0.5f;
        QuadCommand quad;
        quad.sprite = sprite;
        // Skeleton space is y down, so -hh is the picture's top edge.
        quad.corners[0] = toScreen.Apply({-hw, -hh});
        quad.corners[1] = toScreen.Apply({hw, -hh});
        quad.corners[2] = toScreen.Apply({hw, hh});
        quad.corners[3] = toScreen.Apply({-hw, hh});
        quad.color = color;
        // Edge lengths are taken after the transform, so they include all scaling, and a rotated
        // quad still reports its own width and height.
        quad.rasterSize = {Vec2::Distance(quad.corners[0], quad.corners[1]),
                           Vec2::Distance(quad.corners[0], quad.corners[3])};
        drawList.AddQuad(std::move(quad));
    }
}

Rect SkeletonDrawer::LocalBounds(const SkeletonData& data, float unitsPerPixel)
{
    Vec2 size = data.Size() * unitsPerPixel;
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

} // namespace Engine
