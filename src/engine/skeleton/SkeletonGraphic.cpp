/*
 * Draws the player's current pose through two chained matrices, skeleton space to the element's
 * local space and then to pixels.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonDrawer.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

Affine2D SkeletonGraphic::SkeletonToLocal() const
{
    const RectTransform* rect = GetRectTransform();
    const SkeletonData* data = _player.Data().get();
    if (!_fitToRect || !data || !rect || data->Size().x <= 0.0f || data->Size().y <= 0.0f)
        return SkeletonDrawer::SkeletonToLocal(_unitsPerPixel);
    Rect area = rect->LocalRect();
    // The smaller ratio keeps the whole box inside: a 100 x 200 skeleton in a 300 x 300 rect gets
    // min(3, 1.5) = 1.5. The size check above prevents a division by zero.
    float scale = std::min(area.width / data->Size().x, area.height / data->Size().y);
    return Affine2D::Translation(area.Center()) * SkeletonDrawer::SkeletonToLocal(scale);
}

void SkeletonGraphic::Draw(RenderContext& context) const
{
    const SkeletonPose* pose = _player.Pose();
    if (!pose)
        return;
    SkeletonDrawer::Draw(*pose, _player.Atlas().get(), LocalToPixels(context) * SkeletonToLocal(),
                         DrawColor(context), context.drawList);
}

} // namespace Engine
