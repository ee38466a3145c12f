/*
 * Setters, range changes and pointer input all end in Set, which limits the value, stores it,
 * redraws the fill and then raises the event if asked. Pointer input arrives as a fraction of the
 * slider's own rect. The fill is drawn from the same kind of fraction, so it follows the value in
 * any range.
 */
#include "engine/ui/Slider.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Slider::SetRange(float min, float max)
{
    _min = std::min(min, max);
    _max = std::max(min, max);
    // Pulls the stored value into the new range: 8 becomes 5 when the range shrinks to 0..5, and
    // listeners are told.
    Set(_value, true);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float value)
{
    Set(_min + (_max - _min) * std::clamp(value, 0.0f, 1.0f), true);
}

void Slider::Set(float value, bool notify)
{
    // NaN fails both comparisons in clamp and would pass through it unchanged.
    if (std::isnan(value))
        value = _min;
    value = std::clamp(value, _min, _max);
    if (_wholeNumbers)
        value = std::round(value);
    bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Raise(_value);
}

void Slider::SetFill(RectTransform* fill)
{
    _fill = fill ? fill->GetHandle<RectTransform>() : Handle<RectTransform>{};
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    RectTransform* fill = _fill.Get();
    if (!fill)
        return;
    float t = NormalizedValue();
    // A filled image shows the fraction itself, so its rect is left alone.
    if (auto* image = fill->Object().GetComponent<Image>(); image && image->Type() == ImageType::Filled)
    {
        image->SetFillAmount(t);
        return;
    }
    Vec2 max = _direction == Direction::LeftToRight ? Vec2{t, 1.0f} : Vec2{1.0f, t};
    fill->SetAnchors({0.0f, 0.0f}, max);
    // With no size delta or offset the rect matches its anchors exactly: t = 0.25 covers the left
    // quarter.
    fill->SetSizeDelta({});
    fill->SetAnchoredPosition({});
}

void Slider::SetFromPointer(Vec2 screenPoint)
{
    if (!_interactable || !CanvasGroup::AllowsInteraction(Object()))
        return;
    auto* rect = Object().GetComponent<RectTransform>();
    Vec2 local{};
    if (!rect || !rect->ScreenPointToLocal(screenPoint, local))
        return;
    Rect bounds = rect->LocalRect();
    // A pointer dragged outside the rect gives a fraction beyond 0..1, which SetNormalizedValue
    // clamps.
    float t = _direction == Direction::LeftToRight
                  ? (bounds.width > 0 ? (local.x - bounds.x) / bounds.width : 0.0f)
                  : (bounds.height > 0 ? (local.y - bounds.y) / bounds.height : 0.0f);
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data)
{
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data)
{
    SetFromPointer(data.position);
}

} // namespace Engine
