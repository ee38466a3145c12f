/*
 * Taps and setters meet in Set, which updates the marks, stores the state, lets the group turn the
 * others off and raises the event last. The group calls back into Set on the other toggles, so
 * their off events come before this one's on event, even when this one is set without notifying.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine
{

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    // The marks are set before the early return, so they match the state even when it does not
    // change.
    if (GameObject* checkmark = _checkmark.Get())
        checkmark->SetActive(on);
    if (GameObject* offMark = _offMark.Get())
        offMark->SetActive(!on);
    if (_isOn == on)
        return;
    _isOn = on;
    if (on)
        if (ToggleGroup* group = _group.Get())
            group->ToggleTurnedOn(*this);
    if (notify)
        onValueChanged.Raise(on);
}

void Toggle::SetCheckmark(GameObject* checkmark)
{
    _checkmark = checkmark ? checkmark->GetHandle() : Handle<GameObject>{};
    if (checkmark)
        checkmark->SetActive(_isOn);
}

void Toggle::SetOffMark(GameObject* offMark)
{
    _offMark = offMark ? offMark->GetHandle() : Handle<GameObject>{};
    if (offMark)
        offMark->SetActive(!_isOn);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get())
        old->Unregister(*this);
    _group = group ? group->GetHandle<ToggleGroup>() : Handle<ToggleGroup>{};
    if (group)
    {
        group->Register(*this);
        // A toggle that joins while on turns off the one already on.
        if (_isOn)
            group->ToggleTurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (!_interactable || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(Object()))
        return;
    ToggleGroup* group = _group.Get();
    // This blocks only taps; SetIsOn(false) still turns the last toggle off.
    if (_isOn && group && !group->AllowSwitchOff())
        return;
    SetIsOn(!_isOn);
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = _group.Get())
        group->Unregister(*this);
}

} // namespace Engine
