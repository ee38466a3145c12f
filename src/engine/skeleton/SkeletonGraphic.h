#pragma once
// A skeleton drawn by a canvas, the UI twin of SkeletonAnimation: same data, tracks and time
// scale, drawn with the graphic's colour and tint and the alpha of the groups above. The root
// sits at the element's pivot; with fitting on, the skeleton's nominal box is scaled to fit
// inside the element's rect and centred on it (creature pictures in shop rows and windows).
#include "engine/render/Graphic.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <memory>
#include <string_view>

namespace Engine
{

class SkeletonGraphic : public Graphic
{
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SpriteAtlas> atlas)
    {
        _player.SetSkeletonData(std::move(data), std::move(atlas));
    }
    const std::shared_ptr<const SkeletonData>& Data() const { return _player.Data(); }
    bool HasData() const { return _player.HasData(); }
    AnimationState* State() { return _player.State(); }
    const SkeletonPose* Pose() const { return _player.Pose(); }
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop)
    {
        return _player.SetAnimation(track, name, loop);
    }
    // Loops the animation on the first track from its start; false when the skeleton has none.
    bool PlayLooping(std::string_view name) { return SetAnimation(0, name, true) != nullptr; }
    float TimeScale() const { return _player.TimeScale(); }
    void SetTimeScale(float scale) { _player.SetTimeScale(scale); }

    // Design pixels of the skeleton per unit of the element's space (1 by default).
    float UnitsPerPixel() const { return _unitsPerPixel; }
    void SetUnitsPerPixel(float unitsPerPixel) { _unitsPerPixel = unitsPerPixel; }
    bool FitToRect() const { return _fitToRect; }
    void SetFitToRect(bool fit) { _fitToRect = fit; }

    void Advance(float dt) { _player.Advance(dt); }
    void Refresh() { _player.Refresh(); }
    // From skeleton space to the element's local space, fitting included.
    Affine2D SkeletonToLocal() const;

    void Draw(RenderContext& context) const override;

protected:
    void Update(float dt) override { Advance(dt); }

private:
    SkeletonPlayer _player;
    float _unitsPerPixel = 1.0f;
    bool _fitToRect = false;
};

} // namespace Engine
