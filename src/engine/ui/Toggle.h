#pragma once
// An on/off control: a tap flips it, its checkmark object is shown while it is on (and its
// off mark, if it has one, while it is off), and onValueChanged reports each change. In a ToggleGroup,
// turning it on turns the others off.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/PointerHandlers.h"

namespace Engine
{

class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler
{
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    void SetCheckmark(GameObject* checkmark);
    void SetOffMark(GameObject* offMark);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group.Get(); }

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);

    bool _isOn = false;
    bool _interactable = true;
    Handle<GameObject> _checkmark;
    Handle<GameObject> _offMark;
    Handle<ToggleGroup> _group;
};

} // namespace Engine
