/*
 * Moves a content rect within a viewport by drag, wheel or code, then lets it glide or spring
 * back. Content and view are compared in the viewport's space, where CalculateOffset tells how far
 * a move would leave a gap at an edge. The moves all end in SetContentPosition, which holds
 * disabled axes still and raises onValueChanged. The handlers and LateUpdate share _velocity:
 * during a drag LateUpdate measures it, otherwise it spends it on moving the content.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
float& Axis(Vec2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// How far an overstretched list follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    // The result keeps the sign of the overstretch and stays below viewSize: 100 past the edge of
    // a 400 view gives about 48. viewSize must not be zero.
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward target (the ease of the elastic return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1, so a long frame can't make the spring blow
    // up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, so it ends there instead of swinging back.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = 0.0f;
    }
    return output;
}
} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    _content = content ? content->GetHandle<RectTransform>() : Handle<RectTransform>{};
    // Otherwise a drag could read the distance between the old and new content's positions as
    // speed.
    _hasPrevious = false;
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    _viewport = viewport ? viewport->GetHandle<RectTransform>() : Handle<RectTransform>{};
}

// Without a viewport set, the object's own rect serves; the result is null when it has none
// either.
RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    return Object().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const
{
    RectTransform* viewport = Viewport();
    return viewport ? viewport->LocalRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const
{
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport)
        return {};
    Vec2 corners[4];
    content->GetWorldCorners(corners);
    // Brings the corners into the space ViewBounds uses, so the two rects can be compared
    // directly.
    Affine2D toViewport = viewport->Object().WorldMatrix().Inverse();
    for (Vec2& corner : corners)
        corner = toViewport.Apply(corner);
    Rect bounds = Rect::Enclosing(corners);
    // Content shorter than the view behaves as if it filled it from its top-left.
    Rect view = ViewBounds();
    if (bounds.width < view.width)
        bounds.width = view.width;
    if (bounds.height < view.height)
    {
        // With y up, the bottom goes down and the top stays: content 100 high in a 300 view has
        // its y lowered by 200.
        bounds.y -= view.height - bounds.height;
        bounds.height = view.height;
    }
    return bounds;
}

// Returns what to add to delta so that no gap is left. With the view from -300 to 0 and content
// from -500 to 0, a delta of -50 puts the content's top at -50, so the offset is 50. ContentBounds
// is never smaller than the view, so closing a gap at one edge opens none at the other.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const
{
    Vec2 offset{};
    if (_movement == MovementType::Unrestricted)
        return offset;
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vec2 min = content.Min() + delta, max = content.Max() + delta;
    if (_horizontal)
    {
        if (min.x > view.x)
            offset.x = view.x - min.x;
        else if (max.x < view.Max().x)
            offset.x = view.Max().x - max.x;
    }
    if (_vertical)
    {
        if (min.y > view.y)
            offset.y = view.y - min.y;
        else if (max.y < view.Max().y)
            offset.y = view.Max().y - max.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Vec2 current = content->AnchoredPosition();
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    // An unchanged position costs no layout and raises no event.
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    onValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

// Vertically 0 is the bottom and 1 the top. A 500 content in a 300 view hides 200; with its bottom
// 50 below the view's, the result is 0.25. Overstretched content gives values outside 0 to 1, and
// content that fits reports its top left.
float ScrollRect::NormalizedPosition(int axis) const
{
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    if (hidden <= 0.0f)
        return axis == 1 ? 1.0f : 0.0f;
    return (Axis(view.Min(), axis) - Axis(content.Min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    float hidden = std::max(0.0f, Axis(bounds.Size(), axis) - Axis(view.Size(), axis));
    // With the view's bottom at -300 and 200 hidden, a value of 0.25 puts the content's bottom at
    // -350.
    float targetMin = Axis(view.Min(), axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vec2 position = content->AnchoredPosition();
    Axis(position, axis) += targetMin - Axis(bounds.Min(), axis);
    // SetContentPosition would discard the move on a disabled axis, so the axis is switched on for
    // the call and then put back.
    bool saved = axis == 0 ? _horizontal : _vertical;
    (axis == 0 ? _horizontal : _vertical) = true;
    SetContentPosition(position);
    (axis == 0 ? _horizontal : _vertical) = saved;
    _velocity = {};
}

// Brings the item's top left to the view's top left, as far as the ends allow.
void ScrollRect::ScrollTo(const RectTransform& item)
{
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport)
        return;
    Vec2 corners[4];
    item.GetWorldCorners(corners);
    Affine2D toViewport = viewport->Object().WorldMatrix().Inverse();
    Vec2 topLeft = toViewport.Apply(corners[1]);
    Rect view = ViewBounds();
    Vec2 delta{_horizontal ? view.x - topLeft.x : 0.0f, _vertical ? view.Max().y - topLeft.y : 0.0f};
    // If the item needs a move of 180 but only 120 is left to scroll, the offset is -60 and the
    // list stops at its end.
    delta = delta + CalculateOffset(delta);
    SetContentPosition(content->AnchoredPosition() + delta);
    _velocity = {};
}

bool ScrollRect::PointerToViewport(Vec2 screenPoint, Vec2& local) const
{
    RectTransform* viewport = Viewport();
    return viewport && viewport->ScreenPointToLocal(screenPoint, local);
}

void ScrollRect::OnPointerDown(const PointerEventData&)
{
    // A touch stops a running glide, even if no drag follows.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    RectTransform* content = _content.Get();
    // From where the finger went down, so the content stays under it past the drag threshold.
    if (!content || !PointerToViewport(data.pressPosition, _pointerStart))
        return;
    _velocity = {};
    _wheelGliding = false;
    _contentStart = content->AnchoredPosition();
    // Set only once both start points are known; OnDrag ignores the pointer until then.
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    RectTransform* content = _content.Get();
    Vec2 local{};
    if (!_dragging || !content || !PointerToViewport(data.position, local))
        return;
    // Measured from the start of the drag and not from the last event, so the rubber band's
    // shortening doesn't add up over events.
    Vec2 position = _contentStart + (local - _pointerStart);
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (_movement == MovementType::Elastic)
    {
        // The position now sits at the edge, and part of the overstretch is given back. The offset
        // points back inside, so subtracting moves outward: a finger 100 past the edge of a 400
        // view shows about 48.
        Rect view = ViewBounds();
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&)
{
    // _velocity is kept, so the content glides on with the speed LateUpdate measured.
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data)
{
    RectTransform* content = _content.Get();
    // A finger holding the list wins over the wheel.
    if (!content || _dragging)
        return;
    Vec2 notches = data.scrollDelta;
    // A sideways list takes the plain wheel too, down the wheel meaning further along.
    if (_horizontal && !_vertical && notches.x == 0.0f)
        notches = {-notches.y, 0.0f};
    // The wheel turned away shows what is above, so the content moves down (y up).
    Vec2 delta{_horizontal ? -notches.x * _scrollSensitivity : 0.0f,
               _vertical ? -notches.y * _scrollSensitivity : 0.0f};
    if (delta == Vec2{})
        return;
    // The glide needs a rate strictly between 0 and 1: the logarithm below is infinite at 0 and
    // zero at 1, where the speed would never decay. Otherwise the whole distance is a jump.
    float glideShare =
        _inertia && _decelerationRate > 0.0f && _decelerationRate < 1.0f ? WheelGlideShare : 0.0f;
    Vec2 jump = delta * (1.0f - glideShare);
    // The jump stops at the ends whatever the movement type; only a glide may meet the spring.
    if (_movement != MovementType::Unrestricted)
        jump = jump + CalculateOffset(jump);
    SetContentPosition(content->AnchoredPosition() + jump);
    if (glideShare > 0.0f)
    {
        // A speed v decays as v * rate^t, so it travels v / -ln(rate) in all: exactly the glide.
        Vec2 glide = delta * glideShare * -std::log(_decelerationRate);
        // Turning the wheel back cancels the glide the other way instead of fighting it.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(_velocity, axis) * Axis(glide, axis) < 0.0f)
                Axis(_velocity, axis) = 0.0f;
        // Notches in quick succession add up. At a rate of 0.135, -ln(rate) is about 2, so a glide
        // of 60 adds a speed of 120.
        _velocity = _velocity + glide;
        _wheelGliding = true;
        // At an end already, a glide into it would only bounce.
        if (_movement != MovementType::Unrestricted)
        {
            // Probes with a tiny step the way of the glide; an offset means that end is already
            // reached, and only that axis stops.
            Vec2 blocked = CalculateOffset(glide * 0.001f);
            if (blocked.x != 0.0f)
                _velocity.x = 0.0f;
            if (blocked.y != 0.0f)
                _velocity.y = 0.0f;
        }
    }
}

void ScrollRect::LateUpdate(float dt)
{
    RectTransform* content = _content.Get();
    if (!content || dt <= 0.0f)
        return;
    Vec2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{}))
    {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (!(axis == 0 ? _horizontal : _vertical))
            {
                Axis(_velocity, axis) = 0.0f;
                continue;
            }
            float& speed = Axis(_velocity, axis);
            float off = Axis(offset, axis);
            // Chosen for each axis, so one can spring back while the other still glides.
            if (_movement == MovementType::Elastic && off != 0.0f)
            {
                float target = Axis(position, axis) + off;
                float next = SmoothDamp(Axis(position, axis), target, speed, _elasticity, dt);
                // Close enough is home: the spring would otherwise creep forever.
                if (std::fabs(target - next) < 0.01f)
                {
                    next = target;
                    speed = 0.0f;
                }
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                Axis(position, axis) = next;
            }
            else if (_inertia)
            {
                // The power of dt makes the decay independent of the frame rate: at a rate of
                // 0.25, two half-second frames leave 0.5 * 0.5, the same as one full second.
                speed *= std::pow(_decelerationRate, dt);
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                Axis(position, axis) += speed * dt;
            }
            else
            {
                speed = 0.0f;
            }
        }
        // Clamped content is put back at the edge at once, and so is elastic content carried by
        // the wheel, which thus stops at the end without a bounce.
        if (_movement == MovementType::Clamped || (_wheelGliding && _movement == MovementType::Elastic))
        {
            Vec2 clamp = CalculateOffset(position - content->AnchoredPosition());
            position = position + clamp;
            if (clamp.x != 0.0f)
                _velocity.x = 0.0f;
            if (clamp.y != 0.0f)
                _velocity.y = 0.0f;
        }
        SetContentPosition(position);
        if (_velocity == Vec2{})
            _wheelGliding = false;
    }
    Vec2 now = content->AnchoredPosition();
    if (_dragging && _inertia && _hasPrevious)
    {
        Vec2 fresh = (now - _previousPosition) / dt;
        // At 0.02 s a frame, a fifth of the fresh speed is blended in, which evens out jerky
        // input. A finger held still lets the speed fade, so a release after a pause doesn't fling
        // the list.
        _velocity = Vec2::Lerp(_velocity, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Recorded outside drags too, so the first frame of a drag has a position to measure from.
    _previousPosition = now;
    _hasPrevious = true;
}

} // namespace Engine
