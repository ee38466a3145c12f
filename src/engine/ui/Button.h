#pragma once
// A pressable control. While held it shows a pressed look (scaled to PressedScale and tinted
// through its target graphic); a release on it raises onClick. A button that is not
// interactable, or under a canvas group that is not, shows its disabled tint and never clicks.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/input/PointerHandlers.h"

namespace Engine
{

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler
{
public:
    static constexpr float PressedScale = 0.95f;

    Event<> onClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, enabled, active, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    // The graphic that shows the tints; the object's own graphic when none is set.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;
    Color PressedTint() const { return _pressedTint; }
    void SetPressedTint(Color tint) { _pressedTint = tint; }
    Color DisabledTint() const { return _disabledTint; }
    void SetDisabledTint(Color tint) { _disabledTint = tint; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    void Release();
    void ApplyTint();

    Handle<Graphic> _target;
    bool _hasTarget = false;
    bool _interactable = true;
    bool _pressed = false;
    Vec3 _restScale = Vec3::One();
    Color _pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    Color _disabledTint{0.6f, 0.6f, 0.6f, 1.0f};
};

} // namespace Engine
