/*
 * Turns host pointer, wheel, key and back input into calls on component handlers. Each pointer
 * event first refreshes the hover state, which resolves layout and raycasts, and handlers are then
 * looked up from the front hit. One event data object is shared by the whole gesture: the press
 * fixes its targets, a move past the threshold makes it a drag, and the release sends up, click,
 * drop and end drag before letting the targets go. Scrolling builds its own event data, so it
 * leaves a running gesture alone.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Collider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace Engine
{

namespace
{
// Null is allowed, so callers can pass the result of a handle's Get() directly.
bool Usable(const GameObject* object)
{
    return object && !object->IsDestroyed() && !object->IsPendingDestroy() && object->ActiveInHierarchy();
}

// Only drag and press handlers can decline. One that does is passed over in the search, which lets
// an ancestor take the event.
template <typename H> bool Accepts(const Component& component, const H& handler)
{
    if constexpr (std::is_same_v<H, IDragHandler>)
        return handler.WantsDrag();
    if constexpr (std::is_same_v<H, IPointerDownHandler>)
        return handler.WantsPress();
    (void)component;
    return true;
}

template <typename H> bool HasHandler(const GameObject& object)
{
    // The cast goes sideways from Component to an interface its concrete class may also inherit,
    // and gives null when it does not.
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && component->Enabled())
            if (auto* handler = dynamic_cast<const H*>(component.get());
                handler && Accepts(*component, *handler))
                return true;
    return false;
}

// The object itself or its nearest ancestor with an enabled handler of that kind.
template <typename H> GameObject* FindHandler(GameObject* object)
{
    for (GameObject* o = object; o; o = o->Parent())
        if (Usable(o) && HasHandler<H>(*o))
            return o;
    return nullptr;
}

// Calls every enabled handler of that kind on the object. Handles are taken first: a handler
// may destroy the others (or itself) while it runs.
template <typename H, typename Call> bool Execute(GameObject* object, Call call)
{
    if (!Usable(object))
        return false;
    std::vector<Handle<Component>> targets;
    for (const auto& component : object->Components())
        if (!component->IsDestroyed() && component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()))
            targets.push_back(component->GetHandle());
    // Each handle is resolved again just before its call, so a component destroyed or disabled by
    // an earlier handler is skipped.
    for (const auto& target : targets)
        if (Component* component = target.Get(); component && component->IsActiveAndEnabled())
            call(*dynamic_cast<H*>(component));
    // True means that handlers were found, even if the first one removed the others before their
    // turn.
    return !targets.empty();
}

// The hit object's handler of that kind, executed; returns the object that handled it.
template <typename H, typename Call> GameObject* ExecuteHierarchy(GameObject* object, Call call)
{
    GameObject* handler = FindHandler<H>(object);
    if (handler)
        Execute<H>(handler, call);
    return handler;
}

// Walks one canvas depth first, a parent before its children and siblings by index, so hits come
// out bottom to top and the caller reverses them. point is in the canvas's world space;
// screenPoint is only copied into the results.
struct UiWalk
{
    Vec2 point;
    Vec2 screenPoint;
    int sortingOrder;
    std::vector<RaycastResult>& hits;

    void Visit(GameObject& object, bool isCanvasRoot)
    {
        // Returning here drops the whole subtree. ActiveSelf is enough below the root, since an
        // inactive parent has already ended the walk.
        if (object.IsDestroyed() || !object.ActiveSelf())
            return;
        // A nested canvas that sorts on its own is left to its own walk; entering it here would
        // also report its graphics under the outer canvas's order.
        if (auto* canvas = object.GetComponent<Canvas>())
            if (!canvas->Enabled() || (!isCanvasRoot && &canvas->SortingCanvas() == canvas))
                return;
        if (auto* group = object.GetComponent<CanvasGroup>();
            group && group->Enabled() && !group->BlocksRaycasts())
            return;
        for (const auto& component : object.Components())
        {
            if (!component->Enabled() || component->IsDestroyed())
                continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                if (graphic->RaycastTarget() && graphic->HitTest(point))
                {
                    hits.push_back({object.GetHandle(), true, sortingOrder, screenPoint, point});
                    // One hit per object is enough, however many of its graphics contain the
                    // point.
                    break;
                }
        }
        // Tested after the object's own graphics, so the mask clips only the children: a point
        // outside it can still hit the masked object itself.
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled() && !mask->Contains(point))
            return;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Visit(object.Child(i), false);
    }
};
} // namespace

EventSystem::EventSystem(Runtime& runtime) : _runtime(runtime) {}

float EventSystem::DragThresholdPixels() const
{
    // With a design scale of 2, the 10 design pixels become 20 screen pixels.
    return DragThresholdDesign * Screen::DesignScale(_runtime);
}

std::vector<RaycastResult> EventSystem::RaycastUi(Vec2 screenPoint) const
{
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases = _runtime.Service<RenderSystem>().SortedCanvases();
    // Canvases are taken from last to first and each one's hits are reversed. With canvases A then
    // B, and hits a1, a2 and b1, the result is b1, a2, a1.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        Canvas& canvas = **it;
        Vec2 point{};
        if (!canvas.ScreenToCanvasWorld(screenPoint, point))
            continue;
        // Groups and masks of an outer canvas still apply to a nested one.
        bool blocked = false;
        // The walk below starts at the canvas and does not reach these ancestors, so they are
        // checked here; a single blocking one drops the whole canvas.
        for (GameObject* above = canvas.Object().Parent(); above && !blocked; above = above->Parent())
        {
            if (auto* group = above->GetComponent<CanvasGroup>();
                group && group->Enabled() && !group->BlocksRaycasts())
                blocked = true;
            if (auto* mask = above->GetComponent<RectMask>();
                mask && mask->Enabled() && !mask->Contains(point))
                blocked = true;
        }
        if (blocked)
            continue;
        std::vector<RaycastResult> hits;
        UiWalk walk{point, screenPoint, canvas.SortingOrder(), hits};
        walk.Visit(canvas.Object(), true);
        // Drawn last is on top.
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastWorld(Vec2 screenPoint) const
{
    std::vector<RaycastResult> results;
    Camera* camera = Camera::Main(_runtime);
    if (!camera)
        return results;
    Vec2 world = camera->ScreenToWorldPoint(screenPoint);
    struct Hit
    {
        int sortingOrder;
        int order;
        GameObject* object;
    };
    std::vector<Hit> hits;
    // Counts the active objects visited. It breaks ties between equal sorting orders in favour of
    // the object visited later, which also keeps the unstable sort predictable: (5, #0), (2, #7),
    // (5, #3) becomes (5, #3), (5, #0), (2, #7).
    int order = 0;
    _runtime.ForEachActiveObject(
        [&](GameObject& object)
        {
            for (const auto& component : object.Components())
                if (component->Enabled() && !component->IsDestroyed())
                    if (auto* collider = dynamic_cast<Collider2D*>(component.get());
                        collider && collider->OverlapPoint(world))
                    {
                        hits.push_back({collider->SortingOrder(), order, &object});
                        // The first matching collider stands for the object, so its sorting order
                        // is the one used even if another collider there has a higher one.
                        break;
                    }
            ++order;
        });
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) {
                  return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder
                                                          : a.order > b.order;
              });
    for (const Hit& hit : hits)
        results.push_back({hit.object->GetHandle(), false, hit.sortingOrder, screenPoint, world});
    return results;
}

// UI hits go in front whatever the sorting orders: a graphic at order 0 still comes before a
// collider at order 100.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const
{
    std::vector<RaycastResult> results = RaycastUi(screenPoint);
    std::vector<RaycastResult> world = RaycastWorld(screenPoint);
    results.insert(results.end(), world.begin(), world.end());
    return results;
}

bool EventSystem::IsPointerOverObject(const GameObject& object, Vec2 screenPoint) const
{
    std::vector<RaycastResult> hits = RaycastUi(screenPoint);
    // Needs an exact match with the front hit, so a child's graphic lying over the object makes
    // this false. Colliders are not considered.
    return !hits.empty() && hits.front().Object() == &object;
}

bool EventSystem::IsPointerOverObject(const GameObject& object) const
{
    return IsPointerOverObject(object, _data.position);
}

void EventSystem::Touch()
{
    // Plain pointer moves and back requests count as input too, not just presses.
    _lastInputTime = _runtime.GetClock().GameTime();
}

void EventSystem::UpdateHover(Vec2 screenPoint)
{
    // Layout has to be settled before the raycast, or hits would be tested against outdated
    // rectangles.
    _runtime.Service<LayoutSystem>().Resolve();
    // Must come before position is overwritten, because it needs the previous one.
    _data.delta = screenPoint - _data.position;
    _data.position = screenPoint;
    Camera* camera = Camera::Main(_runtime);
    _data.worldPosition = camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    _data.raycastResults = RaycastAll(screenPoint);
    _data.pointerCurrentRaycast =
        _data.raycastResults.empty() ? RaycastResult{} : _data.raycastResults.front();
}

void EventSystem::PointerDown(Vec2 windowPixel)
{
    // A second press ends the old gesture at its last position, so its handlers still get their up
    // and end drag calls. The stored position is a screen point and PointerUp takes window pixels,
    // hence the conversion.
    if (_pressed)
        PointerUp(Screen::ToPixels(_runtime, _data.position)); // a release the host never reported
    Touch();
    Vec2 point = Screen::FromPixels(_runtime, windowPixel);
    _data = PointerEventData{};
    _data.position = point;
    UpdateHover(point);
    _data.delta = {};
    _data.pressPosition = point;
    _data.pointerPressRaycast = _data.pointerCurrentRaycast;
    _data.eligibleForClick = true;
    // Set before the handlers run, so IsPointerHeld is already true inside OnPointerDown.
    _pressed = true;

    GameObject* hit = _data.pointerCurrentRaycast.Object();
    _data.rawPointerPress = hit ? hit->GetHandle() : Handle<GameObject>{};
    // The drag target is searched for separately from the press target: for a button inside a
    // scrolling list, the button can take the press while the list takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    _data.pointerDrag = drag ? drag->GetHandle() : Handle<GameObject>{};
    // The nearest object that cares about presses or clicks takes the press, so a clickable row
    // keeps its taps even inside a list that watches presses.
    GameObject* press = nullptr;
    for (GameObject* o = hit; o && !press; o = o->Parent())
        if (Usable(o) && (HasHandler<IPointerDownHandler>(*o) || HasHandler<IPointerClickHandler>(*o)))
            press = o;
    _data.pointerPress = press ? press->GetHandle() : Handle<GameObject>{};
    // An object that handles only clicks keeps the press although nothing is called on it yet;
    // PointerUp compares against it.
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::PointerMove(Vec2 windowPixel)
{
    Touch();
    Vec2 point = Screen::FromPixels(_runtime, windowPixel);
    UpdateHover(point);
    if (!_pressed)
        return;
    // Distance is measured from the press and not from the last move, so slow movement adds up. At
    // a design scale of 1, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels
    // away.
    if (!_data.dragging && _data.pointerDrag &&
        Vec2::Distance(point, _data.pressPosition) >= DragThresholdPixels())
    {
        // A drag is no tap: a button pressed inside a scrolling list lets go.
        if (_data.pointerPress && _data.pointerPress != _data.pointerDrag)
        {
            Execute<IPointerUpHandler>(_data.pointerPress.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            // Cleared so that PointerUp sends no second OnPointerUp. An object that has both press
            // and drag keeps the press and hears of the release then.
            _data.pointerPress = nullptr;
        }
        _data.eligibleForClick = false;
        _data.dragging = true;
        Execute<IBeginDragHandler>(_data.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    // The move that starts a drag also reaches this line, so the first OnDrag directly follows
    // OnBeginDrag.
    if (_data.dragging)
        Execute<IDragHandler>(_data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::PointerUp(Vec2 windowPixel)
{
    Touch();
    Vec2 point = Screen::FromPixels(_runtime, windowPixel);
    UpdateHover(point);
    if (!_pressed)
        return;
    // Cleared before the handlers run, so IsPointerHeld is already false inside OnPointerUp.
    _pressed = false;
    GameObject* press = _data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    GameObject* over = _data.pointerCurrentRaycast.Object();
    // The nearest click handler under the release must be the pressed object. Pressing a button's
    // label and releasing on its icon still clicks, unless the icon handles clicks itself.
    if (_data.eligibleForClick && press && FindHandler<IPointerClickHandler>(over) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.dragging)
    {
        // Drop comes before end drag, while dragging and pointerDrag are still set, so the drop
        // handler can read what was dragged.
        ExecuteHierarchy<IDropHandler>(_data.pointerCurrentRaycast.Object(),
                                       [&](IDropHandler& h) { h.OnDrop(_data); });
        Execute<IEndDragHandler>(_data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
}

void EventSystem::KeyDown(int key)
{
    Touch();
    // A set holds a repeated key down once, so a single key up releases it.
    _keysHeld.insert(key);
}

void EventSystem::KeyUp(int key)
{
    Touch();
    _keysHeld.erase(key);
}

void EventSystem::Scroll(Vec2 windowPixel, Vec2 notches)
{
    Touch();
    // A zero turn still counts as input for the idle time but is not routed.
    if (notches == Vec2{})
        return;
    _runtime.Service<LayoutSystem>().Resolve();
    Vec2 point = Screen::FromPixels(_runtime, windowPixel);
    PointerEventData data;
    data.position = point;
    data.pressPosition = point;
    data.raycastResults = RaycastAll(point);
    data.pointerCurrentRaycast = data.raycastResults.empty() ? RaycastResult{} : data.raycastResults.front();
    data.scrollDelta = notches;
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.Object(),
                                     [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool EventSystem::RequestBack()
{
    Touch();
    // Stays false when there is no listener, which tells the host that nothing acted.
    bool handled = false;
    onBackRequested.Raise(handled);
    return handled;
}

} // namespace Engine
