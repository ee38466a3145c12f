#pragma once
// The tutorial's focus overlay: four dark pieces that cover the screen around a see-through hole.
// The hole sits over a UI element, a sprite or a box in the world, a little larger than its
// target so a finger need not be precise. The dark pieces catch every touch; the hole lets them
// through to what it shows. While shown it fits itself again every frame, so the hole stays on a
// target that moves (a flying bonus) and on its target when the screen changes shape.
#include "board/WorldBounds.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{
class GameObject;
class Image;
class RectTransform;
} // namespace Engine

namespace ZembraClicker
{

class TutorialDarkPanelHandler : public Engine::Component
{
public:
    struct Hole
    {
        // Canvas units, both whole and even.
        Engine::Vec2 Size{};
        // The hole's centre as a fraction of the screen.
        Engine::Vec2 Anchor{};
    };
    // The hole for a focus rectangle given in screen points, on a screen of screenRect, with
    // scaleFactor screen pixels per canvas unit.
    static Hole ComputeHole(Engine::Vec2 focusCenter, Engine::Vec2 low, Engine::Vec2 high,
                            const Engine::Rect& screenRect, float scaleFactor, Engine::Vec2 multiplier);
    // Rounds both sides up to whole numbers and then to even ones.
    static Engine::Vec2 ClampSize(Engine::Vec2 size);

    bool UseTarget = false;
    Engine::Handle<Engine::GameObject> Target;
    bool UseBounds = false;
    WorldBounds Bounds;
    Engine::Vec2 ClickableSizeAreaMultiplier{1.2f, 1.2f};
    Engine::Handle<Engine::RectTransform> Center;
    Engine::Handle<Engine::RectTransform> Left;
    Engine::Handle<Engine::RectTransform> Top;
    Engine::Handle<Engine::RectTransform> Right;
    Engine::Handle<Engine::RectTransform> Bottom;

    void SetUpFromTarget(Engine::GameObject& target);
    void SetUpFromBounds(const WorldBounds& bounds);
    // Recomputes the hole and the pieces from the focus; false (and hidden) when it cannot.
    bool FitSizes();
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void LateUpdate(float dt) override;

private:
    bool FocusRectangle(Engine::Vec2& center, Engine::Vec2& low, Engine::Vec2& high);
    void Place(const Hole& hole);
};

} // namespace ZembraClicker
