/*
 * Builds two object trees in code: the game item with its creature, loot box and effects, and the
 * floating income text. Each Build creates the objects first, sets layers, sizes and sprites, and
 * then stores handles to the parts in the main component, which is how the rest of the game
 * reaches them. Effects that are played later are switched off once they are complete. Level, art
 * and stats are not set here, so a new item is unfinished until its creator fills them in.
 */
#include "board/GameItemTemplate.h"

#include "board/BoardLayout.h"
#include "board/IncomeTextWithImageHandler.h"
#include "board/LootBoxPopEffect.h"
#include "board/MergeBurstEffect.h"
#include "board/SparkleRing.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GlobalConstants.h"

#include <cstdint>

namespace ZembraClicker
{
namespace
{
// Makes a ring object under the parent with count sprites as its children, all alike in sprite,
// layer and colour. The ring keeps a handle to each in creation order; positions are not set here.
// A count of zero gives an empty ring.
Engine::Handle<SparkleRing> AddSparkles(Engine::GameObject& parent, const Engine::Sprite& sparkle, int count,
                                        int sortingOrder, std::uint32_t colour)
{
    Engine::GameObject& object = parent.CreateChild("Sparkles");
    auto& ring = object.AddComponent<SparkleRing>();
    for (int i = 0; i < count; ++i)
    {
        auto& renderer = object.CreateChild("Sparkle").AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sparkle);
        renderer.SetSortingOrder(sortingOrder);
        renderer.SetPixelsPerUnit(BoardLayout::EffectPixelsPerUnit);
        renderer.SetColor(Engine::Color::FromRgb(colour));
        ring.Sparkles.push_back(renderer.GetHandle<Engine::SpriteRenderer>());
    }
    return ring.GetHandle<SparkleRing>();
}
} // namespace

GameItem& GameItemTemplate::Build(Engine::Runtime& runtime, const GridController::SpriteLookup& sprites)
{
    using Layers = GlobalConstants::RenderingLayers;
    // An empty lookup yields a default sprite, so the tree can be built without any art loaded.
    auto sprite = [&sprites](std::string_view name) { return sprites ? sprites(name) : Engine::Sprite{}; };

    // Held until the function returns, so the scope spans the creation of the whole tree as well
    // as the handle assignments at the end.
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& root = runtime.CreateObject("GameItem");
    root.SetLocalPosition(BoardLayout::ItemRestPosition);
    auto& collider = root.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize(BoardLayout::ItemColliderSize);
    collider.SetSortingOrder(Layers::GameItems);
    // The component is added before the children exist, so its handles stay unset until the end of
    // the function.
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
    // The shadow starts hidden, while the loot box object below stays active but is given no
    // sprite here.
    shadowObject.SetActive(false);

    Engine::GameObject& boxObject = root.CreateChild("LootBox");
    boxObject.SetLocalPosition(BoardLayout::LootBoxPosition);
    auto& box = boxObject.AddComponent<Engine::SpriteRenderer>();
    box.SetSortingOrder(Layers::LootBoxForGameItem);
    box.SetPixelsPerUnit(BoardLayout::LootBoxPixelsPerUnit);

    Engine::GameObject& mergeFx = root.CreateChild("MergeFx");
    auto& burst = mergeFx.AddComponent<MergeBurstEffect>();
    // The handle member is a reference into the burst component, so assigning through a const Part
    // in the loop fills burst.Rays, burst.InnerRays and burst.Flash directly. The table must
    // therefore not outlive burst.
    struct Part
    {
        const char* name;
        const char* sprite;
        int order;
        std::uint32_t colour;
        Engine::Handle<Engine::SpriteRenderer>& handle;
    };
    // The two ray parts share a sprite and the back layer and differ only in colour; the flash
    // lies in the front layer, together with the sparkles added after the loop.
    for (const Part& part :
         {Part{"Rays", "EffectRays", Layers::GameItemsMergeFxBack, 0xfff3b0, burst.Rays},
          Part{"InnerRays", "EffectRays", Layers::GameItemsMergeFxBack, 0xffa928, burst.InnerRays},
          Part{"Flash", "EffectStar", Layers::GameItemsMergeFxFront, 0xffffff, burst.Flash}})
    {
        Engine::GameObject& object = mergeFx.CreateChild(part.name);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSortingOrder(part.order);
        renderer.SetPixelsPerUnit(BoardLayout::EffectPixelsPerUnit);
        renderer.SetSprite(sprite(part.sprite));
        renderer.SetColor(Engine::Color::FromRgb(part.colour));
        part.handle = renderer.GetHandle<Engine::SpriteRenderer>();
    }
    burst.Sparkles = AddSparkles(mergeFx, sprite("EffectStar"), BoardLayout::MergeSparkles,
                                 Layers::GameItemsMergeFxFront, 0xfff6c8);
    // Switched off only after its renderers and sparkles are in place; whoever plays the burst has
    // to activate this object, which the item holds as MergeAnimationParent.
    mergeFx.SetActive(false);

    Engine::GameObject& popObject = root.CreateChild("LootBoxPop");
    auto& pop = popObject.AddComponent<LootBoxPopEffect>();
    Engine::GameObject& ghostObject = popObject.CreateChild("Ghost");
    auto& ghost = ghostObject.AddComponent<Engine::SpriteRenderer>();
    // The ghost uses the same layer and pixel scale as the real loot box, so the same sprite would
    // appear at the same size on both. Its sprite is left for later.
    ghost.SetSortingOrder(Layers::LootBoxForGameItem);
    ghost.SetPixelsPerUnit(BoardLayout::LootBoxPixelsPerUnit);
    pop.Ghost = ghost.GetHandle<Engine::SpriteRenderer>();
    pop.Sparkles = AddSparkles(popObject, sprite("EffectStar"), BoardLayout::LootBoxSparkles,
                               Layers::GameItemsMergeFxFront, 0xffe38a);
    popObject.SetActive(false);

    // An empty object that only marks a place: GameItem::ShowDuePaymentText reads its world
    // position as the point where the income text starts.
    Engine::GameObject& incomeAnchor = root.CreateChild("IncomeFx");
    incomeAnchor.SetLocalPosition(BoardLayout::IncomeFxAnchor);

    // A component added to this template that the item must reach needs its handle stored here
    // too. SkeletonAnimation in particular is needed by the generator, which skips the art and
    // animation when it is unset.
    item.SkeletonAnimation = skeleton.GetHandle<Engine::SkeletonAnimation>();
    item.LootBoxSprite = box.GetHandle<Engine::SpriteRenderer>();
    item.LootBoxShadow = shadow.GetHandle<Engine::SpriteRenderer>();
    item.CurrentCollider = collider.GetHandle<Engine::BoxCollider2D>();
    item.MergeAnimationParent = mergeFx.GetHandle();
    item.LootBoxPop = pop.GetHandle<LootBoxPopEffect>();
    item.IncomeFxParent = incomeAnchor.GetHandle();
    return item;
}

// The text is a child of the given parent and carries its own world-space canvas, so it can be
// placed among the board's objects.
IncomeTextWithImageHandler& IncomeTextTemplate::Build(Engine::GameObject& parent,
                                                      const Engine::Sprite& coinSprite)
{
    Engine::Runtime::BuildScope scope(parent.GetRuntime());
    Engine::GameObject& root = parent.CreateChild("IncomeText");
    // Sizes below are in canvas units; this scale turns them into world units. Depth keeps a scale
    // of 1.
    root.SetLocalScale({BoardLayout::CanvasScale, BoardLayout::CanvasScale, 1.0f});
    Engine::RectTransform::Of(root).SetSizeDelta(BoardLayout::IncomeTextSize);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    // Sorted above the layer of a dragged item, so a creature being carried does not cover the
    // amount.
    canvas.SetSortingOrder(GlobalConstants::RenderingLayers::DraggedGameItem + 2);
    auto& group = root.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& coinObject = root.CreateChild("Coin");
    Engine::RectTransform::Of(coinObject)
        .Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {BoardLayout::IncomeCoinSize, BoardLayout::IncomeCoinSize});
    auto& coin = coinObject.AddComponent<Engine::Image>();
    coin.SetSprite(coinSprite);
    coin.SetPreserveAspect(true);
    // The coin is decoration and must not catch touches meant for what lies beneath it.
    coin.SetRaycastTarget(false);

    Engine::GameObject& label = root.CreateChild("Label");
    Engine::RectTransform::Of(label).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, BoardLayout::IncomeTextSize);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(BoardLayout::IncomeFontSize);
    text.SetWeight(Engine::FontWeight::Bold);
    text.SetColor(Engine::Color::FromRgb(0xffe45c));
    // The outline grows with the font: at a size of 50 it would be 6 wide.
    text.SetOutline(BoardLayout::IncomeFontSize * 0.12f, Engine::Color::FromRgb(0x4a2a00));
    text.SetShadow({0.0f, -4.0f}, Engine::Color(0.16f, 0.08f, 0.0f, 0.6f));
    // Added last, when the label, coin and group it drives already exist and can be handed over as
    // handles.
    auto& handler = root.AddComponent<IncomeTextWithImageHandler>();
    handler.LabelText = text.GetHandle<Engine::Text>();
    handler.Coin = coin.GetHandle<Engine::Image>();
    handler.Group = group.GetHandle<Engine::CanvasGroup>();
    return handler;
}

} // namespace ZembraClicker
