#pragma once
// A value between a minimum and a maximum shown by a fill: a filled image's fill amount, or
// else the fill element's anchors stretched to the value. Not interactive unless asked: then
// a press or drag on the slider sets the value from the pointer.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/PointerHandlers.h"

namespace Engine
{

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler
{
public:
    enum class Direction
    {
        LeftToRight,
        BottomToTop
    };

    Event<float> onValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    float Value() const { return _value; }
    // Clamped to the range (rounded when whole numbers are on); raises onValueChanged on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value) { _wholeNumbers = value; }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    void SetFill(RectTransform* fill);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool WantsDrag() const override { return _interactable; }
    bool WantsPress() const override { return _interactable; }

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    bool _interactable = false;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fill;
};

} // namespace Engine
