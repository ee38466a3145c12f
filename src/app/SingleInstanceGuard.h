#pragma once
// The loaders and the loading screen must exist once per run; a copy that slips into a scene
// finds the other one here and removes itself.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

class SingleInstanceGuard
{
public:
    // True when another live component of the same type exists anywhere in the runtime.
    template <typename T> static bool IsDuplicate(const T& self)
    {
        bool found = false;
        self.GetRuntime().ForEachActiveObject(
            [&](Engine::GameObject& object)
            {
                if (found || object.IsPendingDestroy())
                    return;
                for (const auto& component : object.Components())
                    if (component.get() != &self && !component->IsDestroyed() &&
                        dynamic_cast<T*>(component.get()))
                        found = true;
            });
        return found;
    }
};

} // namespace ZembraClicker
