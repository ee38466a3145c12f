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
        if (canvas && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay && canvas->IsRoot())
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
