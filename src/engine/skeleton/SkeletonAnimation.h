#pragma once
// A skeleton drawn in the world: plays its animation state every frame and draws its slots as
// quads through its atlas, tinted by the renderer colour. Design pixels of the skeleton become
// world units through unitsPerPixel (0.01 by default: 100 pixels per unit).
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

#include <memory>
#include <string_view>

namespace Engine
{

class SkeletonAnimation : public Renderer
{
public:
    // Replaces the skeleton (nullptr clears it); the tracks start empty and the setup pose shows.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SpriteAtlas> atlas)
    {
        _player.SetSkeletonData(std::move(data), std::move(atlas));
    }
    const std::shared_ptr<const SkeletonData>& Data() const { return _player.Data(); }
    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return _player.Atlas(); }
    bool HasData() const { return _player.HasData(); }

    // nullptr until data is set.
    AnimationState* State() { return _player.State(); }
    const SkeletonPose* Pose() const { return _player.Pose(); }
    // Plays an animation and shows its first frame at once; nullptr when it does not exist.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop)
    {
        return _player.SetAnimation(track, name, loop);
    }
    float TimeScale() const { return _player.TimeScale(); }
    void SetTimeScale(float scale) { _player.SetTimeScale(scale); }

    float UnitsPerPixel() const { return _unitsPerPixel; }
    void SetUnitsPerPixel(float unitsPerPixel) { _unitsPerPixel = unitsPerPixel; }

    // Advances the animation by dt seconds and updates the pose (what Update does each frame).
    void Advance(float dt) { _player.Advance(dt); }
    // Re-applies the tracks at their current times (after changing a track time by hand).
    void Refresh() { _player.Refresh(); }

    void Draw(RenderContext& context) const override;
    Rect WorldBounds() const override;
    Rect LocalBounds() const;

protected:
    void Update(float dt) override { Advance(dt); }

private:
    SkeletonPlayer _player;
    float _unitsPerPixel = 0.01f;
};

} // namespace Engine
