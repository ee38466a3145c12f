#pragma once
// A skeleton drawn by a canvas, the UI twin of SkeletonAnimation: same data, tracks and time
// scale, drawn with the graphic's colour and tint and the alpha of the groups above. The root
// sits at the element's pivot; with fitting on, the skeleton's nominal box is scaled to fit
// inside the element's rect and centred on it (creature pictures in windows).
#include "engine/AnimationState.h"
#include "engine/Graphic.h"
#include "engine/SkeletonPose.h"
#include "engine/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine
{

class SkeletonGraphic : public Graphic
{
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SpriteAtlas> atlas);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    bool HasData() const { return _data != nullptr; }
    AnimationState* State() { return _state ? &*_state : nullptr; }
    const SkeletonPose* Pose() const { return _pose ? &*_pose : nullptr; }
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    void SetTimeScale(float scale);

    // Design pixels of the skeleton per unit of the element's space (1 by default).
    float UnitsPerPixel() const { return _unitsPerPixel; }
    void SetUnitsPerPixel(float unitsPerPixel) { _unitsPerPixel = unitsPerPixel; }
    bool FitToRect() const { return _fitToRect; }
    void SetFitToRect(bool fit) { _fitToRect = fit; }

    void Advance(float dt);
    void Refresh();
    // From skeleton space to the element's local space, fitting included.
    Affine2D SkeletonToLocal() const;

    void Draw(RenderContext& context) const override;

protected:
    void Update(float dt) override { Advance(dt); }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<const SpriteAtlas> _atlas;
    std::optional<AnimationState> _state;
    std::optional<SkeletonPose> _pose;
    float _unitsPerPixel = 1.0f;
    bool _fitToRect = false;
};

} // namespace Engine
