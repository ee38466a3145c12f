#pragma once
// Turns a skeleton pose into quads: each slot with an attachment draws its atlas sprite at the
// slot's placement, back to front in slot order. Shared by the world and UI skeleton views,
// which differ only in the matrix from skeleton space (y down) to screen pixels.
#include "engine/content/SpriteAtlas.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonPose.h"

namespace Engine
{

class SkeletonDrawer
{
public:
    // The matrix from skeleton space to the local space of the view's object (y up):
    // y is flipped and design pixels become local units.
    static Affine2D SkeletonToLocal(float unitsPerPixel);
    // Appends the quads; tint multiplies every slot's colour. Missing sprites are skipped.
    static void Draw(const SkeletonPose& pose, const SpriteAtlas* atlas, const Affine2D& skeletonToScreen,
                     Color tint, DrawList& drawList);
    // The skeleton's nominal box (its size centred on the root) in the view's local space.
    static Rect LocalBounds(const SkeletonData& data, float unitsPerPixel);
};

} // namespace Engine
