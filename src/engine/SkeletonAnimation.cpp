#include "engine/SkeletonAnimation.h"

#include "engine/GameObject.h"
#include "engine/SkeletonDrawer.h"

namespace Engine
{

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                        std::shared_ptr<const SpriteAtlas> atlas)
{
    _data = std::move(data);
    _atlas = std::move(atlas);
    _state.reset();
    _pose.reset();
    if (!_data)
        return;
    _state.emplace(_data);
    _pose.emplace(_data);
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!_state)
        return nullptr;
    TrackEntry* entry = _state->SetAnimation(track, name, loop);
    Refresh();
    return entry;
}

void SkeletonAnimation::SetTimeScale(float scale)
{
    if (_state)
        _state->SetTimeScale(scale);
}

void SkeletonAnimation::Advance(float dt)
{
    if (!_state)
        return;
    _state->Update(dt);
    Refresh();
}

void SkeletonAnimation::Refresh()
{
    if (_state && _pose)
        _state->Apply(*_pose);
}

void SkeletonAnimation::Draw(RenderContext& context) const
{
    if (!_pose || !Visible())
        return;
    Color tint = GetColor();
    tint.a *= context.alpha;
    Affine2D toScreen =
        context.worldToScreen * Object().WorldMatrix() * SkeletonDrawer::SkeletonToLocal(_unitsPerPixel);
    SkeletonDrawer::Draw(*_pose, _atlas.get(), toScreen, tint, context.drawList);
}

Rect SkeletonAnimation::LocalBounds() const
{
    return _data ? SkeletonDrawer::LocalBounds(*_data, _unitsPerPixel) : Rect{};
}

Rect SkeletonAnimation::WorldBounds() const
{
    if (!_data)
        return {};
    Rect local = LocalBounds();
    Affine2D world = Object().WorldMatrix();
    Vec2 corners[4] = {world.Apply(local.Min()), world.Apply({local.x + local.width, local.y}),
                       world.Apply(local.Max()), world.Apply({local.x, local.y + local.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners)
    {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace Engine
