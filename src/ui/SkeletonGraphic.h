#pragma once
// A creature's skeleton drawn inside a UI element (shop rows, milestone windows): it plays its
// animation like the world view and is scaled to fit its rect, centred, keeping its proportions.
#include "engine/skeleton/AnimationState.h"
#include "engine/render/Graphic.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/content/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ZembraClicker
{

class SkeletonGraphic : public Engine::Graphic
{
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    // nullptr clears the picture.
    void SetSkeletonData(std::shared_ptr<const Engine::SkeletonData> data,
                         std::shared_ptr<const Engine::SpriteAtlas> atlas);
    const std::shared_ptr<const Engine::SkeletonData>& Data() const { return _data; }
    bool HasData() const { return _data != nullptr; }
    // Loops the animation from its start; false when the skeleton has no such animation.
    bool PlayLooping(std::string_view animation);
    float TimeScale() const { return _state ? _state->TimeScale() : 1.0f; }
    void SetTimeScale(float scale);

    void Draw(Engine::RenderContext& context) const override;

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<const Engine::SkeletonData> _data;
    std::shared_ptr<const Engine::SpriteAtlas> _atlas;
    std::optional<Engine::AnimationState> _state;
    std::optional<Engine::SkeletonPose> _pose;
};

} // namespace ZembraClicker
