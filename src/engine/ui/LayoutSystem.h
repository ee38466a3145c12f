#pragma once
// Resolves every RectTransform top-down: root overlay canvases take the screen, then each
// element is laid out against its parent, with layout controllers (safe area, layout groups)
// driving rects on the way. The render and input systems resolve before they look at rects,
// and once per frame before the updates, so game code sees current rects.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class GameObject;
class Runtime;

class LayoutSystem : public EngineService
{
public:
    explicit LayoutSystem(Runtime& runtime);
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    // Lays out every active UI tree, unless nothing changed since a pass that moved nothing.
    void Resolve();
    // Lays out every active UI tree whether or not anything changed.
    void ResolveAll();
    // Full passes run so far (for frame statistics).
    std::uint64_t PassCount() const { return _passCount; }
    // Lays out one subtree, after the chain of its ancestors (which may never have been laid
    // out when a screen is being built).
    static void ResolveSubtree(GameObject& object, bool activeOnly);
    // A rect setter's layout: the element's subtree now, inactive parts too. The next pass lays
    // out the whole tree, or only this subtree again when nothing else depends on it.
    void ResolveSetRect(GameObject& object);
    // Whether a change to this element's rect is followed up by the next pass already (it lies
    // in the subtree a rect setter is laying out).
    bool FollowsUp(const GameObject& object) const
    {
        return _settingRoot && (&object == _settingRoot || object.IsDescendantOf(*_settingRoot));
    }
    // Whether nothing outside the element's subtree reads its rect or whether it is shown: no
    // layout controller on its parent, and not a root overlay canvas, which the screen drives.
    static bool IsFree(const GameObject& object);

private:
    static void ResolveNode(GameObject& object, const Rect& parentRect, bool activeOnly, bool recurse);
    // Lays out only the free subtrees shown or set and the elements moved since the last pass,
    // when that is all a full pass would do; false (nothing done) when a full pass is needed.
    bool ResolvePartly();

    // What the last pass saw; a pass is skipped while nothing it reads has changed since one
    // that changed nothing (its result would be the same again).
    bool _settled = false;
    std::vector<Handle<GameObject>> _moved;
    std::vector<Handle<GameObject>> _local;
    const GameObject* _settingRoot = nullptr;
    std::uint64_t _passCount = 0;
    std::uint64_t _settledLayoutVersion = 0;
    std::uint64_t _settledStructureVersion = 0;
    std::uint64_t _settledTreeVersion = 0;
    Vec2 _settledScreen{};
    Rect _settledSafeArea{};

    Runtime& _runtime;
    Subscription _beforeUpdate;
};

} // namespace Engine
