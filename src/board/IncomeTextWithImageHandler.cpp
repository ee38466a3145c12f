/*
 * Carries one payment text through its life: it is laid out beside its coin, drifts, scales and
 * fades, and is then handed back or destroyed. Awake must run first, because StartAnimation
 * returns the text to the place and scale remembered there. RiseWithin belongs after
 * StartAnimation, whose scale tween and remaining life it adjusts. Update then moves the text
 * frame by frame, and StayInsideArea holds it within the area and cuts its life short at the top.
 * The const methods foresee that path with the same drift and clamp, without moving anything.
 */
#include "board/IncomeTextWithImageHandler.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZembraClicker
{

void IncomeTextWithImageHandler::Awake()
{
    _startingPosition = Object().LocalPosition();
    _startingScale = Object().LocalScale();
}

// Place and scale are reset before anything is measured, since an earlier run has changed both.
// StayInsideArea may already shorten the life, so it runs after _lifetimeLeft is set and before
// the fade, which takes its length from it.
void IncomeTextWithImageHandler::StartAnimation()
{
    Object().SetLocalScale(_startingScale);
    Object().SetLocalPosition(_startingPosition);
    if (Group)
        Group->SetAlpha(1.0f);
    Object().SetActive(true);
    LayOut();
    _lifetimeLeft = Lifetime;
    _atTheTop = false;
    _riseShare = 1.0f;
    StayInsideArea();
    _tweener.Kill();
    _fade.Kill();
    _tweener = Engine::Tweens::Scale(Object(), _startingScale * EndScale, Lifetime);
    if (Group)
        _fade = Engine::Tweens::Fade(*Group, 0.0f, _lifetimeLeft).SetEase(Engine::Ease::InCirc);
}

// An area set on the text replaces lane.Area for both width and top, and the lane then adds only
// its UnderACreature flag.
void IncomeTextWithImageHandler::RiseWithin(const Lane& lane)
{
    const Engine::Rect& area = _area ? *_area : lane.Area;
    const Engine::Rect before = WorldBounds();
    float scale = lane.UnderACreature ? ScaleUnderACreature : 1.0f;
    // A text 2.4 wide in an area of 2.0 gets a factor of 0.83, unless the creature factor is
    // smaller still. SmallestScale has the last word, so the text may stay wider than its area.
    if (before.width > area.width && before.width > 0.0f)
        scale = std::min(scale, area.width / before.width);
    scale = std::max(scale, SmallestScale);
    if (scale < 1.0f)
    {
        Object().SetLocalScale(_startingScale * scale);
        _tweener.Kill();
        // The target shrinks by the same factor, or the text would grow back towards its full end
        // size.
        _tweener = Engine::Tweens::Scale(Object(), _startingScale * (EndScale * scale), _lifetimeLeft);
    }
    const Engine::Rect bounds = WorldBounds();
    const float top = area.y + area.height;
    const float fullRise = Drift().y * _lifetimeLeft;
    if (lane.UnderACreature && fullRise > 0.0f)
    {
        // Moves the text down when needed to leave room for the rise, never up. If the top is 10,
        // the full rise 3 and RiseUnderACreature were 1, a text whose top is at 9.6 starts at 9
        // and its share becomes 0.98 / 3, about 0.33.
        const float startTop =
            std::min(bounds.y + bounds.height, top - std::min(fullRise, RiseUnderACreature));
        Object().SetWorldPosition(Object().WorldPosition() +
                                  Engine::Vec3{0.0f, startTop - (bounds.y + bounds.height), 0.0f});
        // A hair short of the top, so it is not pressed there before its life ends.
        _riseShare = std::clamp((top - startTop) * 0.98f / fullRise, 0.0f, 1.0f);
    }
    StayInsideArea();
}

float IncomeTextWithImageHandler::LifetimeLeftAlong(Engine::Vec2 shift) const
{
    if (!_area || _atTheTop)
        return _lifetimeLeft;
    return LifetimeLeftAlong(WorldBounds(), shift);
}

// Foresees the cut StayInsideArea makes at the top. With 0.5 of room and a rise of 1 per second
// the text touches after 0.5 seconds and then has LifeAtTheTop left, but never more than its
// present life. Negative room counts as touching at once. After the touch the life is already cut,
// so it is returned unchanged.
float IncomeTextWithImageHandler::LifetimeLeftAlong(const Engine::Rect& bounds, Engine::Vec2 shift) const
{
    if (!_area || _atTheTop)
        return _lifetimeLeft;
    const float rise = Drift().y;
    const float room = _area->y + _area->height - (bounds.y + bounds.height + shift.y);
    const float toTheTop = rise > 0.0f ? std::max(0.0f, room / rise) : _lifetimeLeft;
    return std::min(_lifetimeLeft, toTheTop + LifeAtTheTop);
}

// Centres coin, gap and label as one group. With a coin of 20, a gap of 4 and a label of 76 the
// group is 100 wide, the coin's centre sits at -40 and the label's at 12. The label's size is
// stored too, because WorldBounds reads it back.
void IncomeTextWithImageHandler::LayOut()
{
    if (!LabelText || !Coin)
        return;
    auto& label = Engine::RectTransform::Of(LabelText->Object());
    auto& coin = Engine::RectTransform::Of(Coin->Object());
    // The outline draws outside the glyphs, so the label is that much wider.
    const float labelWidth = LabelText->PreferredSize().x + 2.0f * LabelText->OutlineWidth();
    const float coinWidth = coin.Size().x;
    const float width = coinWidth + CoinGap + labelWidth;
    coin.SetAnchoredPosition({(coinWidth - width) * 0.5f, 0.0f});
    label.SetAnchoredPosition({(width - labelWidth) * 0.5f, 0.0f});
    label.SetSizeDelta({labelWidth, label.Size().y});
}

// The width comes from coin and label as LayOut left them, the height from the text's own
// rectangle. The world scale includes the running tween, so the result changes during the
// animation.
Engine::Rect IncomeTextWithImageHandler::WorldBounds() const
{
    const auto& rect = Engine::RectTransform::Of(Object());
    float width = rect.Size().x;
    if (LabelText && Coin)
        width = Engine::RectTransform::Of(Coin->Object()).Size().x + CoinGap +
                Engine::RectTransform::Of(LabelText->Object()).Size().x;
    const Engine::Vec2 scale = Object().WorldScale();
    const Engine::Vec2 size{width * scale.x, rect.Size().y * scale.y};
    const Engine::Vec3 centre = Object().WorldPosition();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Engine::Rect IncomeTextWithImageHandler::WorldBoundsAfter(float seconds, Engine::Vec2 shift) const
{
    return WorldBoundsAfter(WorldBounds(), seconds, shift);
}

// Applies shift and drift first and the clamp after, in the order Update uses. The size stays that
// of the given bounds; the scale tween is not foreseen.
Engine::Rect IncomeTextWithImageHandler::WorldBoundsAfter(Engine::Rect bounds, float seconds,
                                                          Engine::Vec2 shift) const
{
    const Engine::Vec3 drift = Drift() * seconds;
    bounds.x += drift.x + shift.x;
    bounds.y += drift.y + shift.y;
    const Engine::Vec2 push = PushInside(bounds);
    bounds.x += push.x;
    bounds.y += push.y;
    return bounds;
}

Engine::Rect IncomeTextWithImageHandler::PathBoundsFor(const Engine::Rect& bounds, float seconds) const
{
    // The drift is a straight line and keeping inside the area a clamp of it, so the path runs
    // between where it starts and where it ends; only a text taller than its area jumps about.
    if (_area && bounds.height > _area->height)
    {
        // A quarter of the maximum keeps the doubled width and the far edges finite.
        constexpr float Far = std::numeric_limits<float>::max() / 4.0f;
        return {-Far, -Far, 2.0f * Far, 2.0f * Far};
    }
    const Engine::Rect from = WorldBoundsAfter(bounds, 0.0f, {});
    const Engine::Rect to = WorldBoundsAfter(bounds, std::max(seconds, 0.0f), {});
    const float left = std::min(from.x, to.x);
    const float bottom = std::min(from.y, to.y);
    const float right = std::max(from.x + from.width, to.x + to.width);
    const float top = std::max(from.y + from.height, to.y + to.height);
    // Widens the box by a little more than float rounding, in step with the size of the
    // coordinates: about 0.001 when the largest is 9.
    const float margin =
        1e-4f * (1.0f + std::max({std::abs(left), std::abs(bottom), std::abs(right), std::abs(top)}));
    return {left - margin, bottom - margin, right - left + 2.0f * margin, top - bottom + 2.0f * margin};
}

// Gives the smallest move that brings the bounds back inside, zero when they fit. With the right
// edge at 5, a text reaching 5.2 gets -0.2. One wider than the area is not moved sideways, and the
// top edge is tested before the bottom, so it wins for a text too tall for both.
Engine::Vec2 IncomeTextWithImageHandler::PushInside(const Engine::Rect& bounds) const
{
    if (!_area)
        return {};
    // Pressed against the edge it would cross: near the top panel a text stops rising and fades
    // where it is, rather than slide behind the balances.
    const Engine::Rect& area = *_area;
    float dx = 0.0f, dy = 0.0f;
    if (bounds.width <= area.width)
    {
        if (bounds.x < area.x)
            dx = area.x - bounds.x;
        else if (bounds.x + bounds.width > area.x + area.width)
            dx = area.x + area.width - bounds.x - bounds.width;
    }
    if (bounds.y + bounds.height > area.y + area.height)
        dy = area.y + area.height - bounds.y - bounds.height;
    else if (bounds.y < area.y)
        dy = area.y - bounds.y;
    return {dx, dy};
}

void IncomeTextWithImageHandler::MoveBy(Engine::Vec2 offset)
{
    Object().SetWorldPosition(Object().WorldPosition() + Engine::Vec3{offset.x, offset.y, 0.0f});
    StayInsideArea();
}

void IncomeTextWithImageHandler::StayInsideArea()
{
    const Engine::Vec2 push = PushInside(WorldBounds());
    if (push.x != 0.0f || push.y != 0.0f)
        Object().SetWorldPosition(Object().WorldPosition() + Engine::Vec3{push.x, push.y, 0.0f});
    // A downward push means the top edge was reached. The flag makes this a single event per run,
    // and the life is only ever shortened.
    if (push.y < 0.0f && !_atTheTop)
    {
        _atTheTop = true;
        if (_lifetimeLeft > LifeAtTheTop)
        {
            _lifetimeLeft = LifeAtTheTop;
            // The old fade was timed for the longer life and would leave the text half visible
            // when it ends.
            if (Group && _fade.IsActive())
            {
                _fade.Kill();
                _fade = Engine::Tweens::Fade(*Group, 0.0f, _lifetimeLeft).SetEase(Engine::Ease::InCirc);
            }
        }
    }
}

void IncomeTextWithImageHandler::Update(float dt)
{
    _lifetimeLeft -= dt;
    // The drift is in world units whatever the text's own scale: the canvas counts in pixels.
    Object().SetWorldPosition(Object().WorldPosition() + Drift() * dt);
    StayInsideArea();
    if (_lifetimeLeft > 0.0f)
        return;
    _tweener.Kill();
    _fade.Kill();
    // Switched off before the event, so a subscriber may start the text again at once without it
    // being hidden afterwards. With no subscriber nobody takes it back, and it is destroyed.
    if (OnFinished.SubscriberCount() > 0)
    {
        Object().SetActive(false);
        OnFinished.Raise(*this);
    }
    else
        GetRuntime().Destroy(Object());
}

} // namespace ZembraClicker
