#pragma once
// Resolves every RectTransform top-down: root overlay canvases take the screen, then each
// element is laid out against its parent, with layout controllers (safe area, layout groups)
// driving rects on the way. The render and input systems resolve before they look at rects,
// and once per frame before the updates, so game code sees current rects.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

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

    // Lays out every active UI tree.
    void Resolve();
    // Lays out one subtree, after the chain of its ancestors (which may never have been laid
    // out when a screen is being built).
    static void ResolveSubtree(GameObject& object, bool activeOnly);

private:
    static void ResolveNode(GameObject& object, const Rect& parentRect, bool activeOnly, bool recurse);

    Runtime& _runtime;
    Subscription _beforeUpdate;
};

} // namespace Engine
