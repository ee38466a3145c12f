#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle: anchors (fractions
// of the parent rect, min and max), a pivot (fraction of its own rect), a size delta (size
// beyond the anchors' span) and an anchored position (pivot offset from the anchor point).
// Resolving writes the pivot's position into the object's local position, so tweens and
// parents keep working; a local position moved from outside since the last resolve is taken
// over into the anchored position. Setters resolve the element and its subtree at once.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

class Canvas;

class RectTransform : public Component
{
public:
    enum class Axis
    {
        Horizontal,
        Vertical
    };

    RectTransform() : Component(ComponentKind::RectTransform) {}

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    // Edges relative to the anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Makes the resolved size along the axis equal to size, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    // One call for the common case of fixed size at an anchor point.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);

    // The resolved rect in the element's own space (the pivot at the origin).
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    Vec2 Size() const { return _size; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // Bounds of the world corners.
    Rect WorldRect() const;
    // Bounds on screen, in screen points (y up); empty when the element is on no canvas.
    Rect ScreenRect() const;
    bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    Canvas* GetCanvas() const;

    // Layout side -----------------------------------------------------------------------
    // Lays the element out against the parent's rect (in the parent's own space).
    void Resolve(const Rect& parentRect);
    // Sets the resolved rect directly (canvases driving their root).
    void Drive(Vec2 size, Vec2 localPosition);
    // For layout controllers: sets the layout values without resolving (the walk that called
    // the controller resolves next).
    void SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);
    // Resolves this element and its subtree against the parent's current rect.
    void ResolveNow();

protected:
    void Awake() override;

private:
    // What a resolve can change as the next resolve and the getters see it (the anchored
    // position as read, not how it is kept), to tell the layout system when it did.
    struct State
    {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, size, anchorReference;
        bool anchoredSet = false;
        bool operator==(const State&) const = default;
    };
    State Snapshot() const;
    void MarkIfChanged(const State& before);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
    Vec2 _anchoredPosition{};
    Vec2 _size{100.0f, 100.0f};
    Vec2 _anchorReference{}; // the anchor point of the last resolve, in the parent's space
    Vec2 _writtenPosition{};
    bool _hasWritten = false;
    // Whether the anchored position was ever given; until then a local position set by hand
    // (a world-space canvas placed in the world) is taken as the anchored position.
    bool _anchoredSet = false;
};

} // namespace Engine
