/*
 * Works out an element's size and pivot position from its anchors and writes the result into the
 * object's local position. The setters store their values and call ResolveNow, which has
 * LayoutSystem lay out the ancestors, then this element through Resolve, then its children.
 * Resolve, Drive and SetDriven compare a snapshot from before with one from after, and ask for
 * another pass when they differ. _hasWritten and _anchoredSet decide whether the anchored position
 * comes from the stored value, from the object's local position or from both.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/LayoutSystem.h"

namespace Engine
{

RectTransform& RectTransform::Of(GameObject& object)
{
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    return object.AddComponent<RectTransform>();
}

// With a stored value of 10 written out as local position 60, a tween that moves the object to 65
// makes this return 15.
Vec2 RectTransform::AnchoredPosition() const
{
    // A local position moved from outside since the last resolve counts.
    if (_hasWritten)
        return _anchoredPosition + (Object().LocalPosition().XY() - _writtenPosition);
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 value)
{
    _anchorMin = value;
    ResolveNow();
}

void RectTransform::SetAnchorMax(Vec2 value)
{
    _anchorMax = value;
    ResolveNow();
}

// Both anchors are stored before the one resolve, so no layout ever runs with one new and one old
// anchor.
void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    ResolveNow();
}

// The anchored position stays, so the rect shifts around it: at a point anchor, a width of 100 and
// a pivot going from 0.5 to 0 move the rect 50 to the right.
void RectTransform::SetPivot(Vec2 value)
{
    _pivot = value;
    ResolveNow();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    _sizeDelta = value;
    ResolveNow();
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    _anchoredPosition = value;
    // Otherwise a move made from outside since the last resolve would be added on top of the new
    // value.
    _hasWritten = false;
    _anchoredSet = true;
    ResolveNow();
}

Vec2 RectTransform::OffsetMin() const
{
    Vec2 p = AnchoredPosition();
    return {p.x - _sizeDelta.x * _pivot.x, p.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::OffsetMax() const
{
    Vec2 p = AnchoredPosition();
    return {p.x + _sizeDelta.x * (1.0f - _pivot.x), p.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

// Moves the lower left edges and keeps OffsetMax. With pivot 0.5, size delta 100 and position 0
// the offsets are -50 and 50; setting -30 gives a change of 20, size delta 80 and position 10, so
// the offsets become -30 and 50.
void RectTransform::SetOffsetMin(Vec2 value)
{
    Vec2 change = value - OffsetMin();
    // Takes over an outside move, and has to run before _hasWritten is cleared, which would lose
    // it.
    _anchoredPosition = AnchoredPosition();
    _hasWritten = false;
    _anchoredSet = true;
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + Vec2{change.x * (1.0f - _pivot.x), change.y * (1.0f - _pivot.y)};
    ResolveNow();
}

void RectTransform::SetOffsetMax(Vec2 value)
{
    Vec2 change = value - OffsetMax();
    _anchoredPosition = AnchoredPosition();
    _hasWritten = false;
    _anchoredSet = true;
    _sizeDelta = _sizeDelta + change;
    _anchoredPosition = _anchoredPosition + Vec2{change.x * _pivot.x, change.y * _pivot.y};
    ResolveNow();
}

// Reads _size from the last resolve. In a parent 400 wide with anchors 0 to 1 and size delta -20,
// _size is 380 and the span 400, so asking for 300 sets the delta to -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    // The anchors' span is the parent size times the anchor difference; the delta makes up the rest.
    Vec2 span = _size - _sizeDelta;
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - span.x;
    else
        _sizeDelta.y = size - span.y;
    ResolveNow();
}

void RectTransform::Stretch()
{
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {};
    _anchoredPosition = {};
    _hasWritten = false;
    _anchoredSet = true;
    ResolveNow();
}

void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size)
{
    // Equal anchors span nothing, so the size delta is the whole size.
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    _anchoredPosition = anchoredPosition;
    _hasWritten = false;
    _anchoredSet = true;
    ResolveNow();
}

// Reads the position through AnchoredPosition, so a resolve that merely takes over an outside move
// compares equal and asks for no further pass.
RectTransform::State RectTransform::Snapshot() const
{
    return {_anchorMin,         _anchorMax, _pivot,           _sizeDelta,
            AnchoredPosition(), _size,      _anchorReference, _anchoredSet};
}

void RectTransform::MarkIfChanged(const State& before)
{
    // A pass that moved anything is followed by another, until one changes nothing; a change
    // inside a free element's subtree laid out at once is the layout system's to follow up.
    if (Snapshot() == before)
        return;
    if (const auto* layout = GetRuntime().GetService<LayoutSystem>(); layout && layout->FollowsUp(Object()))
        return;
    GetRuntime().MarkLayoutChanged();
}

// For a parent rect from -200 to 200, anchors 0 to 1, size delta -20 and pivot 0.5, the size is
// 380 and the reference point 0, so the anchored position becomes the local one.
void RectTransform::Resolve(const Rect& parentRect)
{
    const State before = Snapshot();
    if (!_hasWritten && !_anchoredSet)
        _anchoredPosition = Object().LocalPosition().XY();
    _anchoredSet = true;
    // Must come before the new local position is written, while _writtenPosition still belongs to
    // the old one.
    _anchoredPosition = AnchoredPosition();
    Vec2 parentMin = parentRect.Min();
    Vec2 parentSize = parentRect.Size();
    Vec2 anchorMinPos{parentMin.x + _anchorMin.x * parentSize.x, parentMin.y + _anchorMin.y * parentSize.y};
    Vec2 anchorMaxPos{parentMin.x + _anchorMax.x * parentSize.x, parentMin.y + _anchorMax.y * parentSize.y};
    _size = anchorMaxPos - anchorMinPos + _sizeDelta;
    _anchorReference = {anchorMinPos.x + (anchorMaxPos.x - anchorMinPos.x) * _pivot.x,
                        anchorMinPos.y + (anchorMaxPos.y - anchorMinPos.y) * _pivot.y};
    Vec2 position = _anchorReference + _anchoredPosition;
    Vec3 local = Object().LocalPosition();
    Object().SetLocalPosition({position.x, position.y, local.z});
    _writtenPosition = position;
    _hasWritten = true;
    MarkIfChanged(before);
}

// Anchors and pivot are left alone. With _hasWritten cleared, the position written here is not
// read back as an anchored offset.
void RectTransform::Drive(Vec2 size, Vec2 localPosition)
{
    const State before = Snapshot();
    _size = size;
    _sizeDelta = size;
    _anchoredPosition = {};
    Vec3 local = Object().LocalPosition();
    Object().SetLocalPosition({localPosition.x, localPosition.y, local.z});
    _writtenPosition = localPosition;
    _hasWritten = false;
    _anchoredSet = true;
    MarkIfChanged(before);
}

// _size stays as it was until the walk reaches Resolve. Clearing _hasWritten drops outside moves,
// so the controller's position wins.
void RectTransform::SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition)
{
    const State before = Snapshot();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    _hasWritten = false;
    _anchoredSet = true;
    MarkIfChanged(before);
}

void RectTransform::ResolveNow()
{
    if (IsDestroyed())
        return;
    // Before the first element wakes there is no layout system yet, and no pass to skip.
    if (auto* layout = GetRuntime().GetService<LayoutSystem>())
    {
        // Comes back to Resolve on this element, with inactive children laid out too.
        layout->ResolveSetRect(Object());
        return;
    }
    GetRuntime().MarkLayoutChanged();
    LayoutSystem::ResolveSubtree(Object(), false);
}

void RectTransform::Awake()
{
    // ResolveNow looks the layout system up and takes its fallback path until an element has
    // woken.
    GetRuntime().Service<LayoutSystem>();
}

// The order matters to callers: ScrollRect::ScrollTo takes index 1 as the top left.
void RectTransform::GetWorldCorners(Vec2 out[4]) const
{
    Rect r = LocalRect();
    Affine2D world = Object().WorldMatrix();
    out[0] = world.Apply({r.x, r.y});
    out[1] = world.Apply({r.x, r.y + r.height});
    out[2] = world.Apply({r.x + r.width, r.y + r.height});
    out[3] = world.Apply({r.x + r.width, r.y});
}

Rect RectTransform::WorldRect() const
{
    Vec2 corners[4];
    GetWorldCorners(corners);
    return Rect::Enclosing(corners);
}

Canvas* RectTransform::GetCanvas() const
{
    return Canvas::Of(Object());
}

Rect RectTransform::ScreenRect() const
{
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return {};
    Vec2 corners[4];
    GetWorldCorners(corners);
    // Corners are converted one by one before the bounds are taken, so a rotated element is still
    // fully enclosed.
    for (Vec2& corner : corners)
        corner = canvas->CanvasWorldToScreen(corner);
    return Rect::Enclosing(corners);
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const
{
    Canvas* canvas = GetCanvas();
    Vec2 world{};
    if (!canvas || !canvas->ScreenToCanvasWorld(screenPoint, world))
        return false;
    local = Object().InverseTransformPoint(world);
    return true;
}

// Tests in the element's own space, so a rotated element is hit in its true shape and not in its
// bounds.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    Vec2 local{};
    return ScreenPointToLocal(screenPoint, local) && LocalRect().Contains(local);
}

} // namespace Engine
