/*
 * Tracks one press from pointer down to release and keeps the target graphic's tint in step with
 * it. Pointer up, disabling the component and turning interaction off all end a press through
 * Release, which restores the saved scale.
 */
#include "engine/ui/Button.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

void Button::SetInteractable(bool value)
{
    _interactable = value;
    if (!value)
        Release();
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    // The old graphic goes back to white first, because ApplyTint will no longer reach it once the
    // target changes.
    if (Graphic* old = TargetGraphic())
        old->SetTint(Color::White());
    _target = graphic ? graphic->GetHandle<Graphic>() : Handle<Graphic>{};
    _hasTarget = graphic != nullptr;
    ApplyTint();
}

Graphic* Button::TargetGraphic() const
{
    return _hasTarget ? _target.Get() : Object().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&)
{
    // Ignoring a second press protects _restScale: saving it again would record the shrunken
    // scale, and 0.95 would then shrink to 0.9025.
    if (!IsInteractable() || _pressed)
        return;
    _pressed = true;
    _restScale = Object().LocalScale();
    Object().SetLocalScale(_restScale * PressedScale);
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&)
{
    Release();
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        onClick.Raise();
}

void Button::OnDisable()
{
    Release();
}

void Button::LateUpdate(float)
{
    // Canvas groups can change whether the button is interactable without calling it, so the tint
    // is worked out again every frame.
    ApplyTint();
}

void Button::Release()
{
    if (!_pressed)
        return;
    _pressed = false;
    Object().SetLocalScale(_restScale);
    ApplyTint();
}

void Button::ApplyTint()
{
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    if (!IsInteractable())
        graphic->SetTint(_disabledTint);
    else if (_pressed)
        graphic->SetTint(_pressedTint);
    else
        graphic->SetTint(Color::White());
}

} // namespace Engine
