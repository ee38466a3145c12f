/*
 * Plays a skeleton animation and draws it fitted into the element's rect. SetSkeletonData builds
 * the animation state and the pose from the data, PlayLooping and Update write the state into the
 * pose, and Draw only reads. The data has to be set before PlayLooping or SetTimeScale, which
 * otherwise do nothing.
 */
#include "ui/SkeletonGraphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/skeleton/SkeletonDrawer.h"

#include <algorithm>

namespace ZembraClicker
{

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const Engine::SkeletonData> data,
                                      std::shared_ptr<const Engine::SpriteAtlas> atlas)
{
    _data = std::move(data);
    _atlas = std::move(atlas);
    // State and pose belong to the old data, so both go first; with null data they stay empty and
    // the other methods return early.
    _state.reset();
    _pose.reset();
    if (!_data)
        return;
    _state.emplace(_data);
    _pose.emplace(_data);
}

bool SkeletonGraphic::PlayLooping(std::string_view animation)
{
    if (!_state || !_pose)
        return false;
    // Kept and put back below, so a speed set earlier survives the change of animation.
    const float scale = _state->TimeScale();
    bool found = _state->SetAnimation(0, animation, true) != nullptr;
    _state->SetTimeScale(scale);
    // Applied at once, so a draw before the next Update already shows the new animation.
    _state->Apply(*_pose);
    return found;
}

void SkeletonGraphic::SetTimeScale(float scale)
{
    if (_state)
        _state->SetTimeScale(scale);
}

void SkeletonGraphic::Update(float dt)
{
    if (!_state || !_pose)
        return;
    _state->Update(dt);
    _state->Apply(*_pose);
}

void SkeletonGraphic::Draw(Engine::RenderContext& context) const
{
    if (!_pose || !_data)
        return;
    const auto* rect = GetRectTransform();
    if (!rect)
        return;
    const Engine::Rect box = rect->LocalRect();
    const Engine::Rect natural = Engine::SkeletonDrawer::LocalBounds(*_data, 1.0f);
    if (natural.width <= 0.0f || natural.height <= 0.0f)
        return;
    // The smaller ratio fits both sides: a 200 x 400 skeleton in a 100 x 100 box gets min(0.5,
    // 0.25) = 0.25 and is drawn 50 x 100. The check above keeps zero out of these divisions.
    const float scale = std::min(box.width / natural.width, box.height / natural.height);
    // The skeleton's box centre goes to the rect's centre.
    const Engine::Vec2 naturalCentre{natural.x + natural.width * 0.5f, natural.y + natural.height * 0.5f};
    const Engine::Vec2 boxCentre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    // The scale acts before the translation, which is why the natural centre is multiplied by it.
    const Engine::Affine2D fit =
        Engine::Affine2D::Translation({boxCentre.x - naturalCentre.x * scale, boxCentre.y - naturalCentre.y * scale}) *
        Engine::Affine2D::TRS({0.0f, 0.0f}, 0.0f, {scale, scale}) * Engine::SkeletonDrawer::SkeletonToLocal(1.0f);
    Engine::SkeletonDrawer::Draw(*_pose, _atlas.get(), LocalToPixels(context) * fit, DrawColor(context),
                                 context.drawList);
}

} // namespace ZembraClicker
