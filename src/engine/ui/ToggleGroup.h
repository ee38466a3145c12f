#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching
// off is allowed, the toggle that is on cannot be turned off by a tap.
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

class Toggle;

class ToggleGroup : public Component
{
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    // The first toggle that is on, or none.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void ToggleTurnedOn(Toggle& toggle);

    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace Engine
