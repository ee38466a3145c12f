#pragma once
// Pointer and key input. The host reports pointer down, move and up in window pixels (y down)
// and key changes; the system finds what is under the pointer (UI graphics of the top canvas
// first, then 2D colliders through the main camera, highest sorting order first) and routes
// press, release, click (release on the object pressed, with no drag), drag begin (after the
// pointer moved DragThresholdDesign design pixels), drag, drop and drag end to the handler
// interfaces. Handlers are held by handle: one destroyed during a gesture is not called again.
// A wheel turn goes to the scroll handler under the pointer; Escape or a phone's Back button
// arrive as a back request that the game answers (closing what is on top), never a quit.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/input/PointerEventData.h"

#include <set>
#include <vector>

namespace Engine
{

class Runtime;

class EventSystem : public EngineService
{
public:
    static constexpr float DragThresholdDesign = 10.0f;

    explicit EventSystem(Runtime& runtime);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Host side: window pixels, y down.
    void PointerDown(Vec2 windowPixel);
    void PointerMove(Vec2 windowPixel);
    void PointerUp(Vec2 windowPixel);
    void KeyDown(int key);
    void KeyUp(int key);
    // A wheel turn (notches, y positive away from the player) at a point, in window pixels.
    void Scroll(Vec2 windowPixel, Vec2 notches);
    // Escape or Back. Returns whether anything acted on it.
    bool RequestBack();

    // Raised by RequestBack; a handler that acts sets the flag, and later ones then leave it.
    Event<bool&> onBackRequested;

    // Queries, in screen points (y up).
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    std::vector<RaycastResult> RaycastUi(Vec2 screenPoint) const;
    std::vector<RaycastResult> RaycastWorld(Vec2 screenPoint) const;
    // Whether the first UI hit at the pointer's last position is the object.
    bool IsPointerOverObject(const GameObject& object) const;
    bool IsPointerOverObject(const GameObject& object, Vec2 screenPoint) const;
    bool AnyKeyOrTouchHeld() const { return _pressed || !_keysHeld.empty(); }
    bool IsPointerHeld() const { return _pressed; }
    bool IsDragging() const { return _data.dragging; }
    Vec2 PointerPosition() const { return _data.position; }
    // Game time of the last pointer or key event (idle hints wait on it).
    double LastInputTime() const { return _lastInputTime; }
    // The drag threshold on this screen, in pixels.
    float DragThresholdPixels() const;
    const PointerEventData& CurrentPointer() const { return _data; }

private:
    void Touch();
    void UpdateHover(Vec2 screenPoint);

    Runtime& _runtime;
    PointerEventData _data;
    bool _pressed = false;
    std::set<int> _keysHeld;
    double _lastInputTime = 0.0;
};

} // namespace Engine
