/*
 * Assembles a platform object in code: collider and ParkingPlatform on the root, the picture under
 * one child, the level shape with its text canvas under another. The parts are built first and
 * handed to the platform as handles at the end. No sprite is set here; the picture gets its own
 * through ParkingPlatform::ApplySkin.
 */
#include "board/ParkingPlatformTemplate.h"

#include "board/BoardLayout.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GlobalConstants.h"

namespace ZembraClicker
{

ParkingPlatform& ParkingPlatformTemplate::Build(Engine::Runtime& runtime)
{
    using Layers = GlobalConstants::RenderingLayers;
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("ParkingPlatform");
    // Added before the platform, whose Awake looks for the collider on this same object.
    auto& collider = root.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize(BoardLayout::PlatformColliderSize);
    collider.SetOffset(BoardLayout::PlatformColliderOffset);
    collider.SetSortingOrder(Layers::Platforms);
    auto& platform = root.AddComponent<ParkingPlatform>();

    Engine::GameObject& visuals = root.CreateChild("Visuals");
    auto& picture = visuals.AddComponent<Engine::SpriteRenderer>();
    picture.SetSortingOrder(Layers::Platforms);
    picture.SetPixelsPerUnit(BoardLayout::PlatformPixelsPerUnit);

    // The root gets just two children, Visuals and this one. ClearPlatform logs an error above
    // two, so further parts belong below them.
    Engine::GameObject& indicator = root.CreateChild("LevelIndicator");
    indicator.SetLocalPosition(BoardLayout::LevelIndicatorPosition);
    auto& shape = indicator.AddComponent<Engine::SpriteRenderer>();
    // One step above the picture, with the text canvas one step higher again, so the number is
    // drawn over its shape.
    shape.SetSortingOrder(Layers::Platforms + 1);
    shape.SetPixelsPerUnit(BoardLayout::LevelShapePixelsPerUnit);

    Engine::GameObject& canvasObject = indicator.CreateChild("LevelCanvas");
    canvasObject.SetLocalScale({BoardLayout::CanvasScale, BoardLayout::CanvasScale, 1.0f});
    Engine::RectTransform::Of(canvasObject).SetSizeDelta({90.0f, 70.0f});
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(Layers::Platforms + 2);
    Engine::GameObject& textObject = canvasObject.CreateChild("LevelText");
    Engine::RectTransform::Of(textObject).Stretch();
    auto& text = textObject.AddComponent<Engine::Text>();
    text.SetFontSize(BoardLayout::LevelFontSize);
    text.SetWeight(Engine::FontWeight::Bold);
    text.SetOutline(4.0f, Engine::Color::FromRgb(0x3a2418));
    // The same text UpdateLevelIndicator writes for a free platform.
    text.SetText("0");

    platform.SpriteRendererPart = picture.GetHandle<Engine::SpriteRenderer>();
    platform.SpriteRendererForLevel = shape.GetHandle<Engine::SpriteRenderer>();
    platform.LevelText = text.GetHandle<Engine::Text>();
    platform.LevelIndicatorObject = indicator.GetHandle();
    return platform;
}

} // namespace ZembraClicker
