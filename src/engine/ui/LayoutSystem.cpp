#include "engine/ui/LayoutSystem.h"

#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine
{

LayoutSystem::LayoutSystem(Runtime& runtime)
    : _runtime(runtime), _beforeUpdate(runtime.BeforeUpdate, [this](float) { Resolve(); })
{
}

void LayoutSystem::Resolve()
{
    const Vec2 screen = Screen::Size(_runtime);
    const Rect safeArea = Screen::SafeArea(_runtime);
    _runtime.TakeLayoutMoved(_moved);
    _runtime.TakeLayoutLocal(_local);
    const std::uint64_t structureBefore = _runtime.StructureVersion();
    // Shown and hidden objects change the structure version but are all on the local list.
    if (_settled && _runtime.LayoutVersion() == _settledLayoutVersion &&
        _runtime.TreeVersion() == _settledTreeVersion && screen == _settledScreen &&
        safeArea == _settledSafeArea && (structureBefore == _settledStructureVersion || !_local.empty()) &&
        ResolvePartly())
    {
        _settledStructureVersion = structureBefore;
        return;
    }
    const std::uint64_t layoutBefore = _runtime.LayoutVersion();
    const std::uint64_t treeBefore = _runtime.TreeVersion();
    ResolveAll();
    // Settled when the pass moved nothing: a fit-content group reads the sizes of the pass
    // before, so a change can take a second pass to come to rest.
    _settled = _runtime.LayoutVersion() == layoutBefore && _runtime.StructureVersion() == structureBefore;
    _settledLayoutVersion = layoutBefore;
    _settledStructureVersion = structureBefore;
    _settledTreeVersion = treeBefore;
    _settledScreen = screen;
    _settledSafeArea = safeArea;
}

bool LayoutSystem::IsFree(const GameObject& object)
{
    const Canvas* canvas = object.GetComponent<Canvas>();
    const GameObject* parent = object.Parent();
    return !(canvas && canvas->LayoutDrivesTransform()) && !(parent && parent->MayHaveLayoutController());
}

void LayoutSystem::ResolveSetRect(GameObject& object)
{
    if (!IsFree(object))
    {
        // Resolving the subtree alone leaves a layout group's other children to the next pass.
        _runtime.MarkLayoutChanged();
        ResolveSubtree(object, false);
        return;
    }
    // Nothing outside reads this subtree: the next pass lays out just the subtree again, as a
    // full pass would, and follows up what it moved.
    _runtime.NoteLayoutLocal(object);
    const GameObject* outer = _settingRoot;
    _settingRoot = &object;
    ResolveSubtree(object, false);
    _settingRoot = outer;
}

bool LayoutSystem::ResolvePartly()
{
    // A moved element whose rect nobody else drives only takes its move over into its anchored
    // position; its children are laid out against its size, which a move leaves alone. Anything
    // else (a layout group's child, a controller's or a root overlay canvas's own element) takes
    // a full pass. A world-space canvas moves like any free element. A free element shown,
    // hidden or set is laid out with its subtree, which is all a full pass would change.
    const Scene* persistent = &_runtime.PersistentScene();
    const Scene* active = _runtime.ActiveScene();
    auto inTree = [&](const GameObject& object)
    {
        const Scene* scene = object.GetScene();
        return scene == persistent || scene == active;
    };
    // Shown and in a loaded scene, in one walk up the parents (moved elements sit deep in the
    // tree, and there are some every frame).
    auto shownInTree = [&](const GameObject& object)
    {
        const GameObject* root = &object;
        for (const GameObject* above = &object; above; above = above->Parent())
        {
            if (!above->ActiveSelf())
                return false;
            root = above;
        }
        const Scene* scene = root->GetScene();
        return !object.IsDestroyed() && (scene == persistent || scene == active);
    };
    for (const Handle<GameObject>& handle : _local)
        if (const GameObject* object = handle.Get(); object && inTree(*object) && !IsFree(*object))
            return false;
    for (const Handle<GameObject>& handle : _moved)
    {
        GameObject* object = handle.Get();
        if (!object || !shownInTree(*object))
            continue;
        GameObject* parent = object->Parent();
        const Canvas* canvas = object->GetComponent<Canvas>();
        if (object->MayHaveLayoutController() || (canvas && canvas->LayoutDrivesTransform()) ||
            (parent && parent->MayHaveLayoutController()))
            return false;
    }
    auto parentRectOf = [](const GameObject& object)
    {
        const RectTransform* parentRect =
            object.Parent() ? object.Parent()->GetComponent<RectTransform>() : nullptr;
        return parentRect ? parentRect->LocalRect() : Rect{};
    };
    const GameObject* previous = nullptr;
    for (const Handle<GameObject>& handle : _local)
    {
        GameObject* object = handle.Get();
        // The same element set several times in a row is laid out once.
        if (!object || object == previous || !shownInTree(*object))
            continue;
        previous = object;
        ResolveNode(*object, parentRectOf(*object), true, true);
    }
    for (const Handle<GameObject>& handle : _moved)
    {
        GameObject* object = handle.Get();
        if (!object || !shownInTree(*object))
            continue;
        ResolveNode(*object, parentRectOf(*object), true, false);
    }
    _moved.clear();
    _local.clear();
    return true;
}

void LayoutSystem::ResolveAll()
{
    ++_passCount;
    auto walkScene = [](Scene& scene)
    {
        for (GameObject* root : scene.Roots())
            if (!root->IsDestroyed())
                ResolveNode(*root, Rect{}, true, true);
    };
    walkScene(_runtime.PersistentScene());
    if (Scene* active = _runtime.ActiveScene())
        walkScene(*active);
}

void LayoutSystem::ResolveSubtree(GameObject& object, bool activeOnly)
{
    std::vector<RectTransform*> chain;
    for (GameObject* above = object.Parent(); above; above = above->Parent())
    {
        auto* rect = above->GetComponent<RectTransform>();
        if (!rect)
            break;
        chain.push_back(rect);
    }
    Rect parentRect{};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        ResolveNode((*it)->Object(), parentRect, false, false);
        parentRect = (*it)->LocalRect();
    }
    ResolveNode(object, parentRect, activeOnly, true);
}

void LayoutSystem::ResolveNode(GameObject& object, const Rect& parentRect, bool activeOnly, bool recurse)
{
    if (object.IsDestroyed() || (activeOnly && !object.ActiveSelf()))
        return;
    Rect childRect{};
    if (auto* rect = object.GetComponent<RectTransform>())
    {
        auto* canvas = object.GetComponent<Canvas>();
        if (canvas && canvas->LayoutDrivesTransform())
        {
            // An overlay canvas covers the screen; its world space is screen points.
            Vec2 screen = Screen::Size(object.GetRuntime());
            float scale = canvas->ScaleFactor();
            rect->Drive(screen / scale, screen * 0.5f);
            object.SetLocalRotation(0.0f);
            object.SetLocalScale({scale, scale, 1.0f});
        }
        else
        {
            if (object.MayHaveLayoutController())
                for (const auto& component : object.Components())
                    if (component->Enabled() && !component->IsDestroyed())
                        if (auto* controller = component->AsLayoutController())
                            controller->BeforeResolve(*rect);
            rect->Resolve(parentRect);
        }
        if (object.MayHaveLayoutController())
            for (const auto& component : object.Components())
                if (component->Enabled() && !component->IsDestroyed())
                    if (auto* controller = component->AsLayoutController())
                        controller->ArrangeChildren(*rect);
        childRect = rect->LocalRect();
    }
    if (!recurse)
        return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ResolveNode(object.Child(i), childRect, activeOnly, true);
}

} // namespace Engine
