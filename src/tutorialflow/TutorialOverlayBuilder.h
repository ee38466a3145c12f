#pragma once
// Builds the tutorial's own canvas above every window: the focus overlay with its hole, the
// pointing hand, the narrator (the world's guide and a speech bubble, with the shade that holds
// the screen) and the node the step handlers live under. Its control: "ui:TutorialNext", the
// narrator's panel.
#include "ui/UiBuilder.h"

namespace Engine
{
class Scene;
}

namespace ZembraClicker
{

class TalkingPersonHandler;
class TutorialDarkPanelHandler;

class TutorialOverlayBuilder
{
public:
    static constexpr const char* NextControl = "TutorialNext";
    static constexpr Engine::Color ShadeColor = Engine::Color::FromRgb(0x0c0716).WithAlpha(0.72f);

    struct Overlay
    {
        Engine::GameObject& canvas;
        TutorialDarkPanelHandler& darkPanel;
        Engine::Image& swipeCursor;
        TalkingPersonHandler& talkingPerson;
        Engine::GameObject& handlersParent;
    };

    // Within the scene's BuildScope.
    static Overlay Build(const UiBuilder& ui, Engine::Scene& scene);
};

} // namespace ZembraClicker
