#pragma once
// Alpha and interactivity for a whole subtree of UI: its alpha multiplies into everything
// below it (and into nested groups); a group that is not interactable switches off the
// widgets below it; one that does not block raycasts lets pointers pass through its subtree.
#include "engine/scene/Component.h"

namespace Engine
{

class CanvasGroup : public Component
{
public:
    CanvasGroup() : Component(ComponentKind::CanvasGroup) {}
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // Whether every enabled group at or above the object is interactable.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the enabled groups at or above the object.
    static float AlphaAt(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
