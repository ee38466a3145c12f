#pragma once
// A skeleton drawn in the world: plays its animation state every frame and draws its slots as
// quads through its atlas, tinted by the renderer colour. Design pixels of the skeleton become
// world units through unitsPerPixel (0.01 by default: 100 pixels per unit).
#include "engine/AnimationState.h"
#include "engine/Renderer.h"
#include "engine/SkeletonPose.h"
#include "engine/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine
{

class SkeletonAnimation : public Renderer
{
public:
    // Replaces the skeleton (nullptr clears it); the tracks start empty and the setup pose shows.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SpriteAtlas> atlas);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return _atlas; }
    bool HasData() const { return _data != nullptr; }

    // nullptr until data is set.
    AnimationState* State() { return _state ? &*_state : nullptr; }
    const SkeletonPose* Pose() const { return _pose ? &*_pose : nullptr; }
    // Plays an animation and shows its first frame at once; nullptr when it does not exist.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    float TimeScale() const { return _state ? _state->TimeScale() : 1.0f; }
    void SetTimeScale(float scale);

    float UnitsPerPixel() const { return _unitsPerPixel; }
    void SetUnitsPerPixel(float unitsPerPixel) { _unitsPerPixel = unitsPerPixel; }

    // Advances the animation by dt seconds and updates the pose (what Update does each frame).
    void Advance(float dt);
    // Re-applies the tracks at their current times (after changing a track time by hand).
    void Refresh();

    void Draw(RenderContext& context) const override;
    Rect WorldBounds() const override;
    Rect LocalBounds() const;

protected:
    void Update(float dt) override { Advance(dt); }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<const SpriteAtlas> _atlas;
    std::optional<AnimationState> _state;
    std::optional<SkeletonPose> _pose;
    float _unitsPerPixel = 0.01f;
};

} // namespace Engine
