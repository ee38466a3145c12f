/*
 * Walks from the object up to the top of its tree on each call, treating a disabled group as if it
 * were absent.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine
{

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>())
            if (group->Enabled() && !group->_interactable)
                return false;
    return true;
}

float CanvasGroup::AlphaAt(const GameObject& object)
{
    // Stays 1 without groups; two nested groups at 0.5 give 0.25.
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>())
            if (group->Enabled())
                alpha *= group->_alpha;
    return alpha;
}

} // namespace Engine
