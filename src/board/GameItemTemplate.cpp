#include "board/GameItemTemplate.h"

#include "board/BoardLayout.h"
#include "board/BoardServices.h"
#include "board/GridController.h"
#include "board/IncomeTextWithImageHandler.h"
#include "board/MergeBurstEffect.h"
#include "core/GlobalConstants.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace ZembraClicker
{

GameItem& GameItemTemplate::Build(Engine::Runtime& runtime, GridController& grid)
{
    using Layers = GlobalConstants::RenderingLayers;
    const BoardServices& services = grid.Services();
    auto sprite = [&services](std::string_view name)
    { return services.GetSpriteByName ? services.GetSpriteByName(name) : Engine::Sprite{}; };

    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("GameItem");
    root.SetLocalPosition(BoardLayout::ItemRestPosition);
    auto& collider = root.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize(BoardLayout::ItemColliderSize);
    collider.SetSortingOrder(Layers::GameItems);
    auto& item = root.AddComponent<GameItem>();

    Engine::GameObject& visual = root.CreateChild("Visual");
    auto& skeleton = visual.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetSortingOrder(Layers::GameItems);
    skeleton.SetUnitsPerPixel(BoardLayout::CreatureUnitsPerPixel);

    Engine::GameObject& shadowObject = root.CreateChild("LootBoxShadow");
    shadowObject.SetLocalPosition(BoardLayout::ShadowPosition);
    auto& shadow = shadowObject.AddComponent<Engine::SpriteRenderer>();
    shadow.SetSortingOrder(Layers::LootBoxShadow);
    shadow.SetPixelsPerUnit(BoardLayout::ShadowPixelsPerUnit);
    shadow.SetSprite(sprite("LootBoxShadow"));
    shadowObject.SetActive(false);

    Engine::GameObject& boxObject = root.CreateChild("LootBox");
    boxObject.SetLocalPosition(BoardLayout::LootBoxPosition);
    auto& box = boxObject.AddComponent<Engine::SpriteRenderer>();
    box.SetSortingOrder(Layers::LootBoxForGameItem);
    box.SetPixelsPerUnit(BoardLayout::LootBoxPixelsPerUnit);

    Engine::GameObject& mergeFx = root.CreateChild("MergeFx");
    auto& burst = mergeFx.AddComponent<MergeBurstEffect>();
    for (bool front : {false, true})
    {
        Engine::GameObject& ringObject = mergeFx.CreateChild(front ? "Front" : "Back");
        auto& ring = ringObject.AddComponent<Engine::SpriteRenderer>();
        ring.SetSortingOrder(front ? Layers::GameItemsMergeFxFront : Layers::GameItemsMergeFxBack);
        ring.SetPixelsPerUnit(BoardLayout::ShadowPixelsPerUnit);
        ring.SetSprite(sprite(front ? "EffectStar" : "EffectRays"));
        ring.SetColor(front ? Engine::Color::FromRgb(0xfff6c8) : Engine::Color::FromRgb(0xffd35c));
        (front ? burst.Front : burst.Back) = ring.GetHandle<Engine::SpriteRenderer>();
    }
    mergeFx.SetActive(false);

    Engine::GameObject& incomeAnchor = root.CreateChild("IncomeFx");
    incomeAnchor.SetLocalPosition(BoardLayout::IncomeFxAnchor);

    item.SkeletonAnimation = skeleton.GetHandle<Engine::SkeletonAnimation>();
    item.LootBoxSprite = box.GetHandle<Engine::SpriteRenderer>();
    item.LootBoxShadow = shadow.GetHandle<Engine::SpriteRenderer>();
    item.CurrentCollder = collider.GetHandle<Engine::BoxCollider2D>();
    item.MergeAnimationParent = mergeFx.GetHandle();
    item.IncomeFxParent = incomeAnchor.GetHandle();
    item.Construct(grid);
    return item;
}

IncomeTextWithImageHandler& IncomeTextTemplate::Build(Engine::GameObject& parent)
{
    Engine::Runtime::BuildScope scope(parent.GetRuntime());
    Engine::GameObject& root = parent.CreateChild("IncomeText");
    root.SetLocalScale({BoardLayout::CanvasScale, BoardLayout::CanvasScale, 1.0f});
    Engine::RectTransform::Of(root).SetSizeDelta({420.0f, 80.0f});
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(GlobalConstants::RenderingLayers::DraggedGameItem + 2);
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& label = root.CreateChild("Label");
    Engine::RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(BoardLayout::IncomeFontSize);
    text.SetWeight(Engine::FontWeight::Bold);
    text.SetColor(Engine::Color::FromRgb(0xffe45c));
    text.SetOutline(5.0f, Engine::Color::FromRgb(0x4a2a00));
    auto& handler = root.AddComponent<IncomeTextWithImageHandler>();
    handler.LabelText = text.GetHandle<Engine::Text>();
    handler.Group = group.GetHandle<Engine::CanvasGroup>();
    handler.LocalUnitsPerWorldUnit = BoardLayout::DesignPixelsPerUnit;
    return handler;
}

} // namespace ZembraClicker
