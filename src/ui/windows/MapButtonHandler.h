#pragma once
// One world on the map: usable when the world is open, a lock while it is not, a bobbing marker
// on the world the player is in; its picture floats gently.
#include "engine/base/Handle.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Button;
}

namespace ZembraClicker
{

class MapButtonHandler : public Engine::Component
{
public:
    struct Widgets
    {
        Engine::Handle<Engine::GameObject> LockedStateObject;
        Engine::Handle<Engine::Button> MainButton;
        Engine::Handle<Engine::GameObject> LocationMarker;
        Engine::Handle<Engine::GameObject> MainImageToAnimate;
        Engine::Handle<Engine::GameObject> LocationMarkerToAnimate;
    };
    float FloatAnimationPower = 20.0f;
    float FloatAnimationTime = 4.0f;

    // phase in [0, 1): where in its float cycle the picture starts, so the cards do not bob together.
    void Init(Widgets widgets, float phase, float durationFactor);
    void SetState(bool available, bool isCurrentMap, bool isLockVisible);
    bool IsAvailable() const { return _available; }

private:
    Widgets _widgets;
    bool _available = false;
    Engine::Tween _float;
    Engine::Tween _marker;
};

} // namespace ZembraClicker
