/*
 * Holds handles to its toggles and, when one reports turning on, switches off the others through
 * their notifying setter.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine
{

Toggle* ToggleGroup::ActiveToggle() const
{
    for (const auto& handle : _toggles)
        if (Toggle* toggle = handle.Get(); toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle)
{
    Unregister(toggle);
    _toggles.push_back(toggle.GetHandle<Toggle>());
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::ToggleTurnedOn(Toggle& toggle)
{
    // Iterates over a copy, because SetIsOn raises events whose listeners may register or
    // unregister toggles and so invalidate iterators into _toggles.
    std::vector<Handle<Toggle>> others = _toggles;
    for (const auto& handle : others)
        if (Toggle* other = handle.Get(); other && other != &toggle && other->IsOn())
            other->SetIsOn(false);
}

} // namespace Engine
