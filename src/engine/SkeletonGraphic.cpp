/*
 * Runs a skeleton's animation for a canvas element: the state advances the tracks, Refresh writes
 * them into the pose, and Draw reads only the pose. State and pose are created and dropped
 * together with the data, so without data the calls do nothing or return null.
 */
#include "engine/SkeletonGraphic.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonDrawer.h"

namespace Engine
{

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                      std::shared_ptr<const SpriteAtlas> atlas)
{
    _data = std::move(data);
    _atlas = std::move(atlas);
    // Dropped before the null check, so that clearing the data leaves no old pose to draw.
    _state.reset();
    _pose.reset();
    if (!_data)
        return;
    _state.emplace(_data);
    _pose.emplace(_data);
}

TrackEntry* SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!_state)
        return nullptr;
    TrackEntry* entry = _state->SetAnimation(track, name, loop);
    // Applied at once, so the pose does not show the previous animation until the next Advance.
    Refresh();
    return entry;
}

void SkeletonGraphic::SetTimeScale(float scale)
{
    if (_state)
        _state->SetTimeScale(scale);
}

void SkeletonGraphic::Advance(float dt)
{
    if (!_state)
        return;
    _state->Update(dt);
    Refresh();
}

void SkeletonGraphic::Refresh()
{
    if (_state && _pose)
        _state->Apply(*_pose);
}

Affine2D SkeletonGraphic::SkeletonToLocal() const
{
    const RectTransform* rect = GetRectTransform();
    // The size checks also keep the divisions below from dividing by zero.
    if (!_fitToRect || !_data || !rect || _data->Size().x <= 0.0f || _data->Size().y <= 0.0f)
        return SkeletonDrawer::SkeletonToLocal(_unitsPerPixel);
    Rect area = rect->LocalRect();
    // The smaller ratio fits both sides: a 200 by 400 skeleton in a 100 by 100 rect gets 0.25, not
    // 0.5.
    float scale = std::min(area.width / _data->Size().x, area.height / _data->Size().y);
    return Affine2D::Translation(area.Center()) * SkeletonDrawer::SkeletonToLocal(scale);
}

void SkeletonGraphic::Draw(RenderContext& context) const
{
    if (!_pose)
        return;
    SkeletonDrawer::Draw(*_pose, _atlas.get(), LocalToPixels(context) * SkeletonToLocal(), DrawColor(context),
                         context.drawList);
}

} // namespace Engine
