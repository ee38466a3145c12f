#pragma once
// Builds the frame's draw list. World-space renderers and world-space canvases come first,
// ordered by sorting order and then by hierarchy order (depth-first, parents before
// children); then screen-overlay canvases by sorting order, each drawn in hierarchy order.
// Inactive objects, disabled or hidden renderers and anything under a zero alpha draw
// nothing. It also keeps the list of cameras, so the main camera is found without a search.
#include "engine/base/EngineService.h"
#include "engine/base/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine
{

class Camera;
class Canvas;
class GameObject;
class Runtime;

class RenderSystem : public EngineService
{
public:
    explicit RenderSystem(Runtime& runtime);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Lays out the UI, then fills the list (cleared first).
    void Build(DrawList& list);
    // The colour behind everything: the main camera's background.
    Color ClearColor() const;

    Camera* MainCamera() const;
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);

    // Canvases that draw as units (roots and those overriding sorting), in drawing order:
    // world-space ones by sorting order, then overlay ones by sorting order.
    std::vector<Canvas*> SortedCanvases() const;

private:
    struct Entry
    {
        int sortingOrder;
        int order;
        Renderer* renderer;
        Canvas* canvas;
    };
    void Collect(std::vector<Entry>& world, std::vector<Entry>& overlay) const;
    void DrawCanvas(Canvas& canvas, DrawList& list) const;
    void DrawNode(GameObject& object, RenderContext& context, bool isCanvasRoot) const;

    Runtime& _runtime;
    std::vector<Handle<Camera>> _cameras;
};

} // namespace Engine
