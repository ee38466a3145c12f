#pragma once
// A scrolling view: its content element moves inside a viewport (its own rect unless one is
// set; give the viewport a RectMask to clip) when dragged, keeps gliding after a release with
// inertia, and springs back (elastic) or stops (clamped) at the ends. A mouse wheel or a
// two-finger scroll moves it too: part at once, the rest as a glide with the same inertia, and
// never past the ends by the jump itself. The content must be a
// child of the viewport. Normalized positions run 0..1, with vertical 1 at the top, as a list
// starts.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/PointerHandlers.h"

namespace Engine
{

class RectTransform;

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    // How far one wheel notch moves the content, in the viewport's units.
    static constexpr float DefaultScrollSensitivity = 120.0f;
    // The part of a notch that glides with inertia instead of moving at once.
    static constexpr float WheelGlideShare = 0.5f;

    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    Event<Vec2> onValueChanged;

    void SetContent(RectTransform* content);
    RectTransform* Content() const { return _content.Get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform* Viewport() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The part of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float unitsPerNotch) { _scrollSensitivity = unitsPerNotch; }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Moves the content so the item's top (vertical) or left (horizontal) edge is at the
    // viewport's, as far as the ends allow, and stops any gliding.
    void ScrollTo(const RectTransform& item);

    // Content bounds in the viewport's space, and the viewport's rect.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void LateUpdate(float dt) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to sit within the ends, were it moved by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    bool PointerToViewport(Vec2 screenPoint, Vec2& local) const;

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = DefaultScrollSensitivity;
    Vec2 _velocity{};
    bool _dragging = false;
    // A wheel's glide stops at the ends even in an elastic list: a wheel never bounces.
    bool _wheelGliding = false;
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    Vec2 _previousPosition{};
    bool _hasPrevious = false;
};

} // namespace Engine
