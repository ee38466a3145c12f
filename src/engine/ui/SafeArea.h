#pragma once
// Keeps its element on the part of the screen that no notch, rounded corner or system bar
// covers: its anchors follow the Application's safe area, its offsets stay zero. Put it on a
// child of a screen-overlay canvas and lay the screen out inside it.
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine
{

class SafeArea : public Component, public ILayoutController
{
public:
    SafeArea() { SetLayoutController(this); }
    void BeforeResolve(RectTransform& self) override;
};

} // namespace Engine
