/*
 * Walks the scenes for things that draw as units, sorts them and writes their commands to the draw
 * list. Build resolves the layout, has Collect fill a world and an overlay list, then draws the
 * first through the main camera and the second on top. DrawCanvas gathers alpha and clips from a
 * canvas's ancestors, and DrawNode recurses through its subtree. The recursion shares one
 * RenderContext, so each level must restore the alpha and pop the clip it pushed.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace Engine
{

RenderSystem::RenderSystem(Runtime& runtime) : _runtime(runtime) {}

// The first active camera flagged as main wins, in registration order; failing that, the first
// active one. Null when no camera is active, which callers must handle.
Camera* RenderSystem::MainCamera() const
{
    Camera* fallback = nullptr;
    for (const auto& handle : _cameras)
    {
        Camera* camera = handle.Get();
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        if (camera->IsMain())
            return camera;
        if (!fallback)
            fallback = camera;
    }
    return fallback;
}

void RenderSystem::RegisterCamera(Camera& camera)
{
    // Dropping the camera's earlier entry prevents duplicates, but registering again moves it to
    // the back and so changes which camera wins a tie. Dead handles are cleared in the same pass.
    std::erase_if(_cameras, [&](const Handle<Camera>& h) { return !h || h.Get() == &camera; });
    _cameras.push_back(camera.GetHandle<Camera>());
}

void RenderSystem::UnregisterCamera(Camera& camera)
{
    std::erase_if(_cameras, [&](const Handle<Camera>& h) { return !h || h.Get() == &camera; });
}

Color RenderSystem::ClearColor() const
{
    Camera* camera = MainCamera();
    return camera ? camera->BackgroundColor() : Color::Black();
}

void RenderSystem::Collect(std::vector<Entry>& world, std::vector<Entry>& overlay) const
{
    // One counter runs across both scenes, so at equal sorting order the persistent scene draws
    // first. Its values are unique, which also makes the result definite although std::sort is not
    // stable.
    int order = 0;
    std::vector<GameObject*> stack;
    auto visitScene = [&](const Scene& scene)
    {
        std::vector<GameObject*> roots = scene.Roots();
        // The stack returns the last item pushed first, so roots, and children further down, are
        // pushed in reverse to be visited in hierarchy order.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty())
        {
            GameObject* object = stack.back();
            stack.pop_back();
            // Skipping here leaves the children unpushed, so the whole subtree disappears; a
            // disabled component below skips only itself.
            if (object->IsDestroyed() || !object->ActiveSelf())
                continue;
            for (const auto& component : object->Components())
            {
                if (!component->Enabled() || component->IsDestroyed())
                    continue;
                if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
                {
                    if (renderer->Visible() && renderer->GetColor().a > 0.0f)
                        world.push_back({renderer->SortingOrder(), order++, renderer, nullptr});
                }
                else if (auto* canvas = dynamic_cast<Canvas*>(component.get()))
                {
                    // A nested canvas without its own sorting gets no entry, because DrawNode
                    // reaches it while drawing the canvas it sorts with.
                    if (&canvas->SortingCanvas() != canvas)
                        continue;
                    // The root decides the list, so a nested canvas that overrides sorting stays
                    // in the same space as its root.
                    auto& target =
                        canvas->RootCanvas().RenderMode() == CanvasRenderMode::WorldSpace ? world : overlay;
                    target.push_back({canvas->SortingOrder(), order++, nullptr, canvas});
                }
            }
            for (std::size_t i = object->ChildCount(); i-- > 0;)
                stack.push_back(&object->Child(i));
        }
    };
    visitScene(_runtime.PersistentScene());
    if (const Scene* active = _runtime.ActiveScene())
        visitScene(*active);
    auto bySorting = [](const Entry& a, const Entry& b)
    { return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order; };
    std::sort(world.begin(), world.end(), bySorting);
    std::sort(overlay.begin(), overlay.end(), bySorting);
}

std::vector<Canvas*> RenderSystem::SortedCanvases() const
{
    std::vector<Entry> world, overlay;
    Collect(world, overlay);
    std::vector<Canvas*> out;
    for (const Entry& entry : world)
        if (entry.canvas)
            out.push_back(entry.canvas);
    for (const Entry& entry : overlay)
        out.push_back(entry.canvas);
    return out;
}

void RenderSystem::Build(DrawList& list)
{
    list.Clear();
    // Layout must be resolved before drawing, since graphics and masks read their rects from it.
    _runtime.Service<LayoutSystem>().Resolve();
    std::vector<Entry> world, overlay;
    Collect(world, overlay);
    Camera* camera = MainCamera();
    // Without a camera the world list is skipped, world-space canvases included, while overlays
    // still draw.
    if (camera)
    {
        RenderContext context{camera->WorldToPixelMatrix(), list, 1.0f};
        for (const Entry& entry : world)
        {
            if (entry.renderer)
            {
                // The context is shared by the renderers, so alpha is reset in case an earlier
                // Draw changed it.
                context.alpha = 1.0f;
                entry.renderer->Draw(context);
            }
            else
            {
                DrawCanvas(*entry.canvas, list);
            }
        }
    }
    for (const Entry& entry : overlay)
        DrawCanvas(*entry.canvas, list);
}

void RenderSystem::DrawCanvas(Canvas& canvas, DrawList& list) const
{
    GameObject& object = canvas.Object();
    Affine2D toPixels = canvas.CanvasWorldToPixels();
    // A canvas nested under groups and masks of an outer canvas still obeys them.
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip{};
    // The walk starts at the parent because DrawNode applies the canvas object's own group and
    // mask. Two groups at 0.5 above give 0.25.
    for (GameObject* above = object.Parent(); above; above = above->Parent())
    {
        if (auto* group = above->GetComponent<CanvasGroup>(); group && group->Enabled())
            alpha *= group->Alpha();
        if (auto* mask = above->GetComponent<RectMask>(); mask && mask->Enabled())
        {
            Rect r = mask->PixelRect(toPixels);
            // The first mask replaces the empty starting rect; intersecting with that would leave
            // nothing visible.
            clip = clipped ? clip.Intersect(r) : r;
            clipped = true;
        }
    }
    if (alpha <= 0.0f)
        return;
    if (clipped)
        list.PushClip(clip);
    RenderContext context{toPixels, list, alpha};
    DrawNode(object, context, true);
    if (clipped)
        list.PopClip();
}

void RenderSystem::DrawNode(GameObject& object, RenderContext& context, bool isCanvasRoot) const
{
    if (object.IsDestroyed() || !object.ActiveSelf())
        return;
    // A nested canvas with its own sorting has its own entry from Collect, so drawing it here
    // would show it twice. The flag exempts the canvas this walk began with.
    if (auto* canvas = object.GetComponent<Canvas>())
        if (!canvas->Enabled() || (!isCanvasRoot && &canvas->SortingCanvas() == canvas))
            return;
    float savedAlpha = context.alpha;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        context.alpha *= group->Alpha();
    if (context.alpha <= 0.0f)
    {
        context.alpha = savedAlpha;
        return;
    }
    for (const auto& component : object.Components())
    {
        if (!component->Enabled() || component->IsDestroyed())
            continue;
        // This product is the alpha DrawColor would give, so fully transparent graphics add no
        // commands.
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            if (graphic->GetColor().a * graphic->Tint().a * context.alpha > 0.0f)
                graphic->Draw(context);
    }
    RectMask* mask = object.GetComponent<RectMask>();
    bool clip = mask && mask->Enabled();
    // The clip starts after the object's own graphics, so the mask cuts only its children.
    if (clip)
        context.drawList.PushClip(mask->PixelRect(context.worldToScreen));
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        DrawNode(object.Child(i), context, false);
    if (clip)
        context.drawList.PopClip();
    // Siblings share this context; without the restore they would inherit this group's alpha.
    context.alpha = savedAlpha;
}

} // namespace Engine
