/*
 * Builds the playable board screen in code: camera, background, income effects, trash can and a
 * world-space HUD around a grid that CreateBoard made beforehand. Build fills in the handles each
 * component needs before constructing it, then returns a BoardScreen of handles. RegisterControls
 * takes that result and publishes parts of it to automation scripts, and UnregisterControls
 * withdraws the same names. DescribeState stands apart and needs only the grid.
 */
#include "board/BoardScreenBuilder.h"

#include "board/BoardHud.h"
#include "board/BoardLayout.h"
#include "board/GameItem.h"
#include "board/GameItemTemplate.h"
#include "board/IncomeTriggerHandler.h"
#include "board/MainScreenBuyGameItemButtonHandler.h"
#include "board/MoneyEarningAnimation.h"
#include "board/ParkingPlatform.h"
#include "board/TrashCanHandler.h"
#include "economy/PlayerInfoController.h"
#include "engine/content/LocalizedText.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GlobalConstants.h"

#include <string>

namespace ZembraClicker
{
namespace
{
using Layers = GlobalConstants::RenderingLayers;

constexpr int HudSortingOrder = 50;
// Above the HUD's 50, because the creature is a separate world object and would otherwise be drawn
// behind the button it belongs to.
constexpr int BuyButtonCreatureSortingOrder = 60;
constexpr Engine::Color TextOutline = Engine::Color::FromRgb(0x2b1a10);

// The pivot is fixed at the centre, so position is the offset of the rectangle's centre from the
// anchor. The top bar, anchored to the top edge at -125 with a height of 210, therefore covers 20
// to 230 design pixels below that edge.
Engine::RectTransform& AddRect(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                               Engine::Vec2 position, Engine::Vec2 size)
{
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = Engine::RectTransform::Of(object);
    rect.Place(anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

// In this screen only the buy button passes true for raycastTarget; the decorative panels must not
// catch taps meant for what lies under them.
Engine::Image& AddPanel(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                        Engine::Vec2 position, Engine::Vec2 size, Engine::Color color, bool raycastTarget)
{
    auto& image = AddRect(parent, name, anchor, position, size).Object().AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Text& AddText(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                      Engine::Vec2 position, Engine::Vec2 size, float fontSize, Engine::Color color)
{
    auto& text = AddRect(parent, name, anchor, position, size).Object().AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetWeight(Engine::FontWeight::Bold);
    text.SetColor(color);
    // Outline and smallest size scale with the font: a size of 92 gets an outline of 7.36 and may
    // shrink to 46 when a long number doesn't fit.
    text.SetOutline(fontSize * 0.08f, TextOutline);
    text.SetAutoShrink(true, fontSize * 0.5f);
    return text;
}

// The world point of a position on the design canvas (design pixels from its centre).
Engine::Vec3 DesignToWorld(Engine::Vec2 fromCentre)
{
    return {fromCentre.x * BoardLayout::CanvasScale, fromCentre.y * BoardLayout::CanvasScale, 0.0f};
}
} // namespace

// Separate from Build, which takes the grid by reference, so the caller has the grid in hand
// before the rest of the screen exists.
GridController& BoardScreenBuilder::CreateBoard(Engine::Scene& scene)
{
    Engine::GameObject& boardObject = scene.CreateRoot("Board");
    boardObject.SetLocalPosition(BoardLayout::BoardPosition);
    return boardObject.AddComponent<GridController>();
}

BoardScreen BoardScreenBuilder::Build(Engine::Scene& scene, GridController& grid,
                                      PlayerInfoController& player, const Content& content)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    BoardScreen screen;
    // Stays open until Build returns, so the components below are added and wired within one
    // scope.
    Engine::Runtime::BuildScope scope(runtime);
    // Without a lookup function every name yields an empty sprite, so the screen can be built
    // without art. The lookup is captured by reference, so this helper must not outlive Build.
    auto sprite = [&lookup = content.SpriteByName](std::string_view name)
    { return lookup ? lookup(name) : Engine::Sprite{}; };

    Engine::GameObject& cameraObject = scene.CreateRoot("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Half of the visible height: 2 x 6.4 gives 12.8 units, which at 150 design pixels per unit is
    // the full 1920.
    camera.SetOrthographicSize(BoardLayout::CameraOrthographicSize);
    camera.SetBackgroundColor(Engine::Color::FromRgb(0x1d2333));

    Engine::GameObject& backgroundObject = scene.CreateRoot("Background");
    auto& background = backgroundObject.AddComponent<Engine::SpriteRenderer>();
    background.SetSortingOrder(Layers::Background);
    background.SetPixelsPerUnit(BoardLayout::DesignPixelsPerUnit);

    // Income texts float above everything of the board.
    Engine::GameObject& incomeObject = scene.CreateRoot("IncomeFx");
    auto& incomeFx = incomeObject.AddComponent<IncomeTriggerHandler>();
    // The coin sprite is captured by value because the factory is kept and can run after Build has
    // returned.
    incomeFx.Construct([coin = sprite("IconCoin")](Engine::GameObject& parent) -> IncomeTextWithImageHandler&
                       { return IncomeTextTemplate::Build(parent, coin); });

    // The background renderer gets no sprite here; the grid receives its handle instead.
    grid.BackgroundImage = background.GetHandle<Engine::SpriteRenderer>();
    grid.Display = content.Display;

    Engine::GameObject& trashObject = scene.CreateRoot("TrashCan");
    trashObject.SetLocalPosition(BoardLayout::TrashCanPosition);
    auto& trashPicture = trashObject.AddComponent<Engine::SpriteRenderer>();
    trashPicture.SetSprite(sprite("TrashCan"));
    trashPicture.SetPixelsPerUnit(BoardLayout::TrashCanPixelsPerUnit);
    trashPicture.SetSortingOrder(Layers::Platforms);
    auto& trashCollider = trashObject.AddComponent<Engine::BoxCollider2D>();
    trashCollider.SetSize(BoardLayout::TrashCanColliderSize);
    // Matches the picture's sorting order, so the can ranks the same for input as it does for
    // drawing.
    trashCollider.SetSortingOrder(Layers::Platforms);
    auto& trash = trashObject.AddComponent<TrashCanHandler>();

    // The HUD is a world-space canvas of the design size, so it lines up with the board.
    Engine::GameObject& hudObject = scene.CreateRoot("Hud");
    // At 1/150 the 1080 x 1920 canvas measures 7.2 x 12.8 world units, the same height as the
    // camera's view.
    hudObject.SetLocalScale({BoardLayout::CanvasScale, BoardLayout::CanvasScale, 1.0f});
    Engine::RectTransform::Of(hudObject).SetSizeDelta(BoardLayout::DesignSize);
    auto& hudCanvas = hudObject.AddComponent<Engine::Canvas>();
    hudCanvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    hudCanvas.SetSortingOrder(HudSortingOrder);

    Engine::Image& topBar = AddPanel(hudObject, "TopBar", {0.5f, 1.0f}, {0.0f, -125.0f}, {1000.0f, 210.0f},
                                     Engine::Color(0.09f, 0.08f, 0.16f, 0.72f), false);
    // Both labels are direct children of TopBar; BoardHud::RemoveTopBar relies on that when it
    // destroys the label's parent.
    Engine::Text& moneyText = AddText(topBar.Object(), "MoneyLabel", {0.5f, 0.5f}, {0.0f, 28.0f},
                                      {900.0f, 110.0f}, 92.0f, Engine::Color::FromRgb(0xffe27a));
    Engine::Text& incomeText = AddText(topBar.Object(), "IncomeLabel", {0.5f, 0.5f}, {0.0f, -60.0f},
                                       {900.0f, 60.0f}, 46.0f, Engine::Color::White());
    auto& hud = hudObject.AddComponent<BoardHud>();
    hud.MoneyText = moneyText.GetHandle<Engine::Text>();
    hud.IncomeText = incomeText.GetHandle<Engine::Text>();
    // Sits on the money label itself, so it disappears with the label when the top bar is removed.
    auto& moneyAnimation = moneyText.Object().AddComponent<MoneyEarningAnimation>();
    moneyAnimation.MoneyText = moneyText.GetHandle<Engine::Text>();

    // The buy button: the creature on the left, level and price on the right.
    const Engine::Vec2 buyButtonPosition{0.0f, 175.0f};
    const Engine::Vec2 buyButtonSize{500.0f, 230.0f};
    Engine::Image& buyPanel = AddPanel(hudObject, "BuyButton", {0.5f, 0.0f}, buyButtonPosition, buyButtonSize,
                                       Engine::Color::White(), true);
    buyPanel.SetSprite(sprite("ButtonGreen"));
    auto& button = buyPanel.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&buyPanel);
    Engine::Image& priceCoin = AddPanel(buyPanel.Object(), "PriceCoin", {0.5f, 0.5f}, {-20.0f, -38.0f},
                                        {64.0f, 64.0f}, Engine::Color::White(), false);
    priceCoin.SetSprite(sprite("IconCoin"));
    Engine::Text& levelText = AddText(buyPanel.Object(), "LevelLabel", {0.5f, 0.5f}, {95.0f, 45.0f},
                                      {290.0f, 70.0f}, 50.0f, Engine::Color::White());
    auto& levelLocalization = levelText.Object().AddComponent<Engine::LocalizedText>();
    Engine::Handle<Engine::Text> levelHandle = levelText.GetHandle<Engine::Text>();
    // The setter is in place before the term is assigned, so the term's text has a label to go to.
    // It holds a handle and does nothing once the label is destroyed.
    levelLocalization.SetTextSetter(
        [levelHandle](const std::string& value)
        {
            if (levelHandle)
                levelHandle->SetText(value);
        });
    levelLocalization.SetTerm("BuyButton_Level");
    Engine::Text& priceText = AddText(buyPanel.Object(), "PriceLabel", {0.5f, 0.5f}, {125.0f, -40.0f},
                                      {230.0f, 80.0f}, 60.0f, Engine::Color::FromRgb(0xffe27a));
    Engine::Image& fake = AddPanel(buyPanel.Object(), "BuyButtonFake", {0.5f, 0.5f}, {}, buyButtonSize,
                                   Engine::Color(1.0f, 1.0f, 1.0f, 0.7f), false);
    fake.SetSprite(sprite("ButtonGrey"));
    fake.Object().SetActive(false);

    Engine::GameObject& creatureObject = scene.CreateRoot("BuyButtonCreature");
    // The button is anchored to the canvas's bottom edge while DesignToWorld counts from the
    // centre, so half the height is taken off: 175 - 960 = -785. The creature then sits at (-140,
    // -790), about (-0.93, -5.27) in world units. Being no child of the canvas, it follows a
    // change of the button's position only through this sum.
    Engine::Vec2 buttonCentre{buyButtonPosition.x, buyButtonPosition.y - BoardLayout::DesignSize.y * 0.5f};
    creatureObject.SetLocalPosition(DesignToWorld({buttonCentre.x - 140.0f, buttonCentre.y - 5.0f}));
    auto& creature = creatureObject.AddComponent<Engine::SkeletonAnimation>();
    creature.SetSortingOrder(BuyButtonCreatureSortingOrder);
    // Four fifths of the size used on the board: 0.0056 x 0.8 = 0.00448 units per pixel.
    creature.SetUnitsPerPixel(BoardLayout::CreatureUnitsPerPixel * 0.8f);

    auto& buy = buyPanel.Object().AddComponent<MainScreenBuyGameItemButtonHandler>();
    buy.LevelTextLocalization = levelLocalization.GetHandle<Engine::LocalizedText>();
    buy.PriceText = priceText.GetHandle<Engine::Text>();
    buy.ItemSkeletonView = creature.GetHandle<Engine::SkeletonAnimation>();
    buy.ThisButton = button.GetHandle<Engine::Button>();
    buy.ThisButtonFake = fake.Object().GetHandle();
    // Must come after the label handles are set, since BoardHud::Construct refreshes at once and
    // would skip labels it doesn't have yet.
    hud.Construct(player);
    moneyAnimation.Construct(player, content.Display);
    // Copied out of content because the art callback below is kept by the buy handler and may run
    // after content is gone.
    auto skeletons = content.SkeletonForLevel;
    auto atlases = content.AtlasByName;
    buy.Construct(
        player,
        [skeletons, atlases](int level)
        {
            MainScreenBuyGameItemButtonHandler::ItemArt art;
            art.Skeleton = skeletons ? skeletons(level) : nullptr;
            // The atlas name comes from the skeleton, so a level without a skeleton gets neither.
            if (art.Skeleton && atlases)
                art.Atlas = atlases(art.Skeleton->AtlasName());
            return art;
        },
        content.IsGameLoaded, content.Display);

    // The caller gets handles, not references, so a part destroyed later reads as empty.
    screen.Grid = grid.GetHandle<GridController>();
    screen.IncomeFx = incomeFx.GetHandle<IncomeTriggerHandler>();
    screen.TrashCan = trash.GetHandle<TrashCanHandler>();
    screen.BuyButton = buy.GetHandle<MainScreenBuyGameItemButtonHandler>();
    screen.MoneyAnimation = moneyAnimation.GetHandle<MoneyEarningAnimation>();
    screen.Hud = hud.GetHandle<BoardHud>();
    return screen;
}

void BoardScreenBuilder::RegisterControls(Engine::Runtime& runtime, const BoardScreen& screen)
{
    auto& automation = runtime.Service<Engine::Automation>();
    // The callbacks copy handles out of screen, so the BoardScreen passed in need not outlive this
    // call.
    Engine::Handle<GridController> grid = screen.Grid;
    automation.RegisterControl("platform",
                               [grid](std::string_view argument) -> Engine::GameObject*
                               {
                                   const std::optional<int> index =
                                       Engine::Automation::ControlNumber(argument);
                                   // A missing grid or an argument that isn't a number resolves to
                                   // nothing, as does an index for which the grid has no platform.
                                   if (!grid || !index)
                                       return nullptr;
                                   ParkingPlatform* platform = grid->PlatformAt(*index);
                                   return platform ? &platform->Object() : nullptr;
                               });
    Engine::Handle<TrashCanHandler> trash = screen.TrashCan;
    automation.RegisterControl("trash",
                               [trash](std::string_view) -> Engine::GameObject*
                               { return trash ? &trash->Object() : nullptr; });
    Engine::Handle<MainScreenBuyGameItemButtonHandler> buy = screen.BuyButton;
    // The argument is ignored, as with the trash can. TutorialInstaller::Install looks the button
    // up by this name.
    automation.RegisterControl(
        "buy", [buy](std::string_view) -> Engine::GameObject* { return buy ? &buy->Object() : nullptr; });
}

void BoardScreenBuilder::UnregisterControls(Engine::Runtime& runtime)
{
    auto& automation = runtime.Service<Engine::Automation>();
    // Has to list the same names as RegisterControls; a control added there and not here would
    // stay registered after the board is gone.
    for (const char* prefix : {"platform", "trash", "buy"})
        automation.UnregisterControl(prefix);
}

void BoardScreenBuilder::DescribeState(const GridController* grid, nlohmann::json& state)
{
    nlohmann::json board = nlohmann::json::array();
    if (grid && !grid->IsDestroyed())
    {
        for (const auto& platform : grid->ParkingPlatforms)
        {
            if (!platform || platform->IsFree())
            {
                // A free or missing platform still takes an entry, so positions in the array match
                // platform indices. An opened level 2 creature on platform 0 and an empty platform
                // 1 give an object with level 2 and opened true, then null.
                board.push_back(nullptr);
                continue;
            }
            const GameItem& item = *platform->ParkedItem();
            board.push_back({{"level", item.Level}, {"opened", item.IsLootBoxOpened()}});
        }
        // Written in full decimal digits as a string, not in the shortened form of the HUD, and
        // left out when the grid has no player.
        if (PlayerInfoController* player = grid->Player())
            state["incomePerSecond"] = player->GetCurrentIncome().ToDecimalString();
    }
    // Always written: without a live grid the state holds an empty array and not a missing key.
    state["board"] = std::move(board);
}

} // namespace ZembraClicker
