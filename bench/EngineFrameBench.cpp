// Cost of one frame's drawing and input on a board-sized scene: an overlay canvas with a
// scrolling shop list (a hundred rows of image, label and button) over a hundred world
// sprites with colliders.
#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace
{
using namespace Engine;

// Fills in the name alone and leaves the rest of SpriteData at its defaults. The result is a
// shared handle, so the hundred items use one sprite and the rows and their buttons another.
Sprite MakeSprite(const std::string& name)
{
    auto sprite = std::make_shared<SpriteData>();
    sprite->name = name;
    return sprite;
}

// Builds the whole scene in its constructor, so a benchmark that creates one before its loop keeps
// the setup out of the measured time. Each call of a benchmark function gets a fresh scene, with
// nothing carried over from another run.
struct BenchScene
{
    BenchScene()
    {
        // The sizes are set before the move below, because the local pointer is empty once the
        // runtime has taken the service.
        auto application = std::make_unique<Application>();
        application->screenSize = {1080, 2340};
        application->safeArea = {0, 0, 1080, 2340};
        runtime.AddService(std::move(application));
        runtime.RegisterScene(0, "Bench", [](Scene&) {});
        runtime.LoadScene(0);

        auto& cameraObject = runtime.CreateObject("Camera");
        cameraObject.AddComponent<Camera>().SetOrthographicSize(10);
        Sprite itemSprite = MakeSprite("item");
        for (int i = 0; i < 100; ++i)
        {
            auto& item = runtime.CreateObject("Item" + std::to_string(i));
            // The remainder gives the column and the integer division the row, centred on the
            // origin: item 37 lands at x = 7 - 4.5 = 2.5 and y = 3 - 4.5 = -1.5. Cells are one
            // unit apart, so the 0.9 colliders leave gaps of 0.1.
            item.SetLocalPosition({float(i % 10) - 4.5f, float(i / 10) - 4.5f, 0});
            item.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.9f});
            auto& renderer = item.CreateChild("Visual").AddComponent<SpriteRenderer>();
            renderer.SetSprite(itemSprite);
            renderer.SetSortingOrder(5);
        }

        auto& canvasObject = runtime.CreateObject("Ui");
        RectTransform::Of(canvasObject);
        canvasObject.AddComponent<Canvas>();
        auto& viewport = RectTransform::Of(canvasObject.CreateChild("Viewport"));
        viewport.Place({0.5f, 0}, {0.5f, 0}, {0, 50}, {1000, 600});
        viewport.Object().AddComponent<RectMask>();
        viewport.Object().AddComponent<Image>();
        auto& scroll = viewport.Object().AddComponent<ScrollRect>();
        auto& content = RectTransform::Of(viewport.Object().CreateChild("Content"));
        // Anchored along the viewport's top edge with its pivot at the top, so the content grows
        // downwards as the rows are fitted.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.Object().AddComponent<VerticalLayout>().SetFitContent(true);
        scroll.SetContent(&content);
        Sprite rowSprite = MakeSprite("row");
        for (int i = 0; i < 100; ++i)
        {
            auto& row = RectTransform::Of(content.Object().CreateChild("Row" + std::to_string(i)));
            // At 120 a row, the viewport's height of 600 has room for about five of the hundred
            // rows; the others lie outside the mask.
            row.SetSizeDelta({0, 120});
            row.Object().AddComponent<Image>().SetSprite(rowSprite);
            auto& label = RectTransform::Of(row.Object().CreateChild("Label"));
            label.Stretch();
            label.Object().AddComponent<Text>().SetText("Level " + std::to_string(i + 1));
            auto& buy = RectTransform::Of(row.Object().CreateChild("Buy"));
            buy.Place({1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 90});
            buy.Object().AddComponent<Image>().SetSprite(rowSprite);
            buy.Object().AddComponent<Button>();
        }
        // One frame runs here so that first-frame work is done before a benchmark starts timing.
        runtime.Step(1.0f / 60.0f);
    }

    Runtime runtime;
    // Kept with the scene so that every Build in a run receives the same list, and constructing
    // one is not timed.
    DrawList list;
};

void BM_BuildDrawList(benchmark::State& state)
{
    BenchScene scene;
    auto& render = scene.runtime.Service<RenderSystem>();
    for (auto _ : state)
    {
        render.Build(scene.list);
        benchmark::DoNotOptimize(scene.list.Size());
    }
    // Read after the loop, so this is the size the last Build left, not a sum over the iterations.
    state.counters["commands"] = double(scene.list.Size());
}
BENCHMARK(BM_BuildDrawList);

// One iteration is a complete gesture of press, two moves and release. The runtime is not stepped
// in between, so frame updates stay out of the figure.
void BM_RouteDragOverBoard(benchmark::State& state)
{
    BenchScene scene;
    auto& input = scene.runtime.Service<EventSystem>();
    for (auto _ : state)
    {
        // Pixels, y down: from one board cell to another above the list.
        input.PointerDown({540, 1170});
        input.PointerMove({600, 1100});
        input.PointerMove({660, 1000});
        // Releases where the last move ended, and leaves no press open for the next iteration to
        // start on.
        input.PointerUp({660, 1000});
        benchmark::DoNotOptimize(input.CurrentPointer().pointerCurrentRaycast.IsValid());
    }
}
BENCHMARK(BM_RouteDragOverBoard);

// Steps the same scene again and again with no input, at a fixed 1/60 s, so the simulated time per
// iteration does not depend on the machine's speed.
void BM_FrameStep(benchmark::State& state)
{
    BenchScene scene;
    for (auto _ : state)
        scene.runtime.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameStep);

} // namespace
