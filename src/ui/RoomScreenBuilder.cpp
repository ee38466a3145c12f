/*
 * Creates the room's world objects, its overlay and the two edge tabs, gathering handles to what
 * the room controller works with in one Widgets value. That value is moved into the controller at
 * the end of Build, so each handle must be added before then. The creatures, price tags and
 * overlay start inactive. No click handlers are attached here: the buttons go back to the caller
 * in Parts. RegisterControls is a separate step that needs the finished controller's handle.
 */
#include "ui/RoomScreenBuilder.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GlobalConstants.h"
#include "meta/RoomItemPriceTag.h"
#include "ui/NumberedRowControls.h"

namespace ZembraClicker
{

using Engine::GameObject;
using Engine::Vec2;

namespace
{
constexpr int ItemsSortingOrder = GlobalConstants::RenderingLayers::Platforms;
constexpr int CreaturesSortingOrder = GlobalConstants::RenderingLayers::GameItems;
// The board's creatures are drawn at this scale; the room's are inside a root scaled by RoomScale.
constexpr float CreatureUnitsPerPixel = 0.0056f * 1.25f / RoomScreenBuilder::RoomScale;
// Inside the screen's edge: a tab half off it is cut, and its badges would be too.
constexpr Vec2 TabSize{RoomScreenBuilder::EdgeTabWidth, 180.0f};
constexpr Vec2 TagSize{250.0f, 96.0f};
// The tag art's mark is drawn from 80 % of its width on; the coin covers the left 80 units.
constexpr float PriceLeft = 80.0f;
// 250 * 0.79 - 80 = 117.5 units, so the price runs from 80 to 197.5 and stops just short of the
// mark, which starts at 200.
constexpr float PriceWidth = TagSize.x * 0.79f - PriceLeft;
constexpr Vec2 ArrowSize{130.0f, 130.0f};
constexpr Engine::Color MoneyShade = Engine::Color::FromRgb(0x1c1030).WithAlpha(0.55f);

// Anchors the tab at mid-height on one side and moves it inwards by half its width: with a width
// of 120 the offset is 60 on the left and -60 on the right, which keeps the whole tab on screen.
Engine::Button& EdgeTab(const UiBuilder& ui, GameObject& parent, const std::string& name,
                        std::string_view icon, bool left)
{
    auto& tab = ui.Button(parent, name, "ButtonOrange", "", {left ? 0.0f : 1.0f, 0.5f},
                          {left ? TabSize.x * 0.5f : -TabSize.x * 0.5f, 0.0f}, TabSize);
    ui.Image(tab.Object(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 6.0f}, {96.0f, 96.0f});
    return tab;
}

// Builds one hidden tag with an empty price. The index only makes the object's name unique; it
// does not tie the tag to an item. The tag component sits on the root, while the button sits on
// the background picture inside it.
RoomItemPriceTag& PriceTag(const UiBuilder& ui, GameObject& parent, int index)
{
    auto& root =
        UiBuilder::Rect(parent, "RoomPriceTag" + std::to_string(index), {0.5f, 0.5f}, {0.0f, 0.0f}, TagSize);
    auto& tag = root.Object().AddComponent<RoomItemPriceTag>();
    auto& background =
        ui.Image(root.Object(), "Background", "PriceTagPositive", {0.5f, 0.5f}, {0.0f, 0.0f}, TagSize);
    // The button below is added to this same picture, so the picture has to take touches for the
    // tag to be pressed.
    background.SetRaycastTarget(true);
    auto& button = background.Object().AddComponent<Engine::Button>();
    ui.Image(root.Object(), "Coin", "IconCoin", {0.0f, 0.5f}, {46.0f, 4.0f}, {62.0f, 62.0f});
    // The price keeps to the space between the coin and the art's tick or lock, shrinking there
    // for long prices rather than running into the mark.
    auto& price = UiBuilder::Label(root.Object(), "PriceText", "", 44.0f, {0.0f, 0.5f},
                                   {PriceLeft + PriceWidth * 0.5f, 4.0f}, {PriceWidth, 70.0f});
    // These values are matched by position, so the positive sprite must stay ahead of the negative
    // one; swapping them would still compile.
    tag.SetWidgets({ui.Sprite("PriceTagPositive"), ui.Sprite("PriceTagNegative"),
                    background.GetHandle<Engine::Image>(), price.GetHandle<Engine::Text>(),
                    button.GetHandle<Engine::Button>()});
    root.Object().SetActive(false);
    return tag;
}
} // namespace

// The result mixes references and handles. The references are good only as long as the objects
// created here live, so code that may outlast the scene should take handles from them.
RoomScreenBuilder::Parts RoomScreenBuilder::Build(const UiBuilder& ui, Engine::Scene& scene,
                                                  GameObject& safeArea)
{
    RoomScreenController::Widgets w;
    // Must agree with the pixels per unit set on the item pictures below. A picture 150 pixels
    // wide is 1.5 units inside the room and, after the root's scale of 2/3, 1 unit in the world.
    w.ItemPixelsPerUnit = 100.0f;
    // 0.0056 * 1.25 / (2/3) gives 0.0105 units a pixel; the root's scale brings that back to
    // 0.007, the board's size.
    w.CreatureUnitsPerPixel = CreatureUnitsPerPixel;

    // The room in the world.
    GameObject& room = scene.CreateRoot("RoomScreen");
    // The same -16 as MainUiCanvasHandler::RoomScreenCameraX. The two constants are separate, so
    // moving the room means changing both.
    room.SetLocalPosition({RoomWorldX, 0.0f, 0.0f});
    room.SetLocalScale({RoomScale, RoomScale, 1.0f});
    auto& controller = room.AddComponent<RoomScreenController>();
    auto& background = room.CreateChild("RoomBackground").AddComponent<Engine::SpriteRenderer>();
    background.SetPixelsPerUnit(100.0f);
    background.SetSortingOrder(GlobalConstants::RenderingLayers::Background);
    w.RoomBackgroundSprite = background.GetHandle<Engine::SpriteRenderer>();
    GameObject& items = room.CreateChild("RoomItems");
    // Item names count from 1 but the handles are stored from 0: RoomItem_10 is at index 9. The
    // creatures below count from 0 in both.
    for (int i = 1; i <= RoomItemsCount; ++i)
    {
        auto& picture =
            items.CreateChild("RoomItem_" + std::to_string(i)).AddComponent<Engine::SpriteRenderer>();
        picture.SetPixelsPerUnit(100.0f);
        picture.SetSortingOrder(ItemsSortingOrder);
        w.RoomItemsSprites.push_back(picture.GetHandle<Engine::SpriteRenderer>());
    }
    for (int i = 0; i < RoomCreaturesCount; ++i)
    {
        auto& creature =
            room.CreateChild("RoomCreature_" + std::to_string(i)).AddComponent<Engine::SkeletonAnimation>();
        creature.SetSortingOrder(CreaturesSortingOrder);
        // A creature has no skeleton assigned here, so it stays hidden until it is given something
        // to show.
        creature.Object().SetActive(false);
        w.RoomGameItems.push_back(creature.GetHandle<Engine::SkeletonAnimation>());
    }

    // The room's overlay, hidden while the camera is on the board.
    auto& canvas = UiBuilder::Fill(safeArea, "RoomUiCanvas");
    GameObject& roomUi = canvas.Object();
    GameObject& buttons = UiBuilder::Fill(roomUi, "RoomButtons").Object();
    GameObject& tags = UiBuilder::Fill(roomUi, "RoomPriceTags").Object();
    // The controller gets the two groups, not the canvas around them, which goes to the caller as
    // roomUiCanvas.
    w.RoomUiObjects = {buttons.GetHandle(), tags.GetHandle()};
    // The arrow points right because the room lies to the left of the board.
    auto& back = ui.Button(buttons, "RoomBackButton", "ButtonBlue", "", {1.0f, 0.0f}, {-110.0f, 110.0f},
                           {170.0f, 150.0f});
    ui.Image(back.Object(), "Icon", "IconArrowRight", {0.5f, 0.5f}, {0.0f, 6.0f}, {96.0f, 96.0f});
    auto& quests = ui.IconButton(buttons, "RoomQuestsButton", "IconQuests", "RoomQuestsWindow_Title",
                                 {0.5f, 0.0f}, {0.0f, 160.0f}, 150.0f);
    auto& previous =
        ui.Button(buttons, "RoomPrevButton", "ButtonBlue", "", {0.0f, 1.0f}, {90.0f, -90.0f}, ArrowSize);
    ui.Image(previous.Object(), "Icon", "IconArrowLeft", {0.5f, 0.5f}, {0.0f, 4.0f}, {84.0f, 84.0f});
    auto& next =
        ui.Button(buttons, "RoomNextButton", "ButtonBlue", "", {1.0f, 1.0f}, {-90.0f, -90.0f}, ArrowSize);
    ui.Image(next.Object(), "Icon", "IconArrowRight", {0.5f, 0.5f}, {0.0f, 4.0f}, {84.0f, 84.0f});
    w.PrevRoomButton = previous.GetHandle<Engine::Button>();
    w.NextRoomButton = next.GetHandle<Engine::Button>();
    auto& title =
        ui.Image(buttons, "RoomTitle", "PanelHeader", {0.5f, 1.0f}, {0.0f, -90.0f}, {640.0f, 150.0f});
    w.RoomTitleText = UiBuilder::Label(title.Object(), "RoomTitleText", "", 60.0f, {0.5f, 0.5f}, {0.0f, 8.0f},
                                       {540.0f, 100.0f})
                          .GetHandle<Engine::Text>();
    auto& money = ui.Image(buttons, "RoomMoney", "PanelInner", {0.5f, 1.0f}, {0.0f, -215.0f}, {480.0f, 90.0f},
                           MoneyShade);
    ui.Image(money.Object(), "Coin", "IconCoin", {0.0f, 0.5f}, {50.0f, 0.0f}, {74.0f, 74.0f});
    auto& moneyText = UiBuilder::Label(money.Object(), "RoomMoneyText", "", 56.0f, {0.5f, 0.5f},
                                       {30.0f, 2.0f}, {380.0f, 80.0f});
    // This label is shared: the controller gets a handle here and the caller gets another in
    // Parts.
    w.RoomMoneyText = moneyText.GetHandle<Engine::Text>();
    // The rows are grouped by the screen edge their controls are anchored to: these four hang from
    // the top, the two in the next loop stand on the bottom.
    for (GameObject* control : {&previous.Object(), &title.Object(), &next.Object(), &money.Object()})
        w.TopRow.push_back(Engine::RectTransform::Of(*control).GetHandle<Engine::RectTransform>());
    for (GameObject* control : {&quests.Object(), &back.Object()})
        w.BottomRow.push_back(Engine::RectTransform::Of(*control).GetHandle<Engine::RectTransform>());
    // There are fewer tags than the ten items, so a tag has to be looked up by its item, as
    // RegisterControls does, and not by its index.
    for (int i = 0; i < 3; ++i)
        w.RoomItemPriceTags.push_back(PriceTag(ui, tags, i).GetHandle<RoomItemPriceTag>());
    // Only the canvas is switched off. The button and tag groups stay active beneath it, so
    // switching the canvas on is enough to bring them up.
    roomUi.SetActive(false);

    // The main screen's edge tabs: the rooms lie to the left, the map on the right.
    auto& roomsTab = EdgeTab(ui, safeArea, "RoomsButton", "IconRooms", true);
    // Both tabs hang from the safe area and not from the room overlay, so hiding the overlay
    // leaves them in place.
    auto& mapTab = EdgeTab(ui, safeArea, "MapButton", "IconMap", false);
    w.RoomButtonAttentionNewGo = ui.Badge(roomsTab.Object(), "RoomNewBadge", "BadgeStar").GetHandle();
    w.RoomButtonAttentionGo =
        ui.Badge(roomsTab.Object(), "RoomAffordableBadge", "BadgeAttention").GetHandle();
    // Unlike the room tab's badges, these two are not put in the controller's widgets; the caller
    // receives them in Parts.
    auto& mapAttention = ui.Badge(mapTab.Object(), "MapNewBadge", "BadgeStar");
    auto& newMap = ui.Badge(mapTab.Object(), "NewMapAvailableBadge", "BadgeAttention");
    // The map tab runs off the right edge, so its badges sit on its inner corners; the second below
    // the first, as both may be up at once.
    auto& mapAttentionRect = Engine::RectTransform::Of(mapAttention);
    // Both anchors on the tab's top left corner, then 18 units in and 18 down.
    mapAttentionRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    mapAttentionRect.SetAnchoredPosition({18.0f, -18.0f});
    auto& newMapRect = Engine::RectTransform::Of(newMap);
    // The bottom left corner, 18 in and 18 up. On a tab 180 high the two badges stand 180 - 36 =
    // 144 units apart.
    newMapRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    newMapRect.SetAnchoredPosition({18.0f, 18.0f});
    // Moves the widgets away, so nothing may read or add to w after this.
    controller.SetWidgets(std::move(w));
    return {controller,
            roomUi,
            roomsTab,
            mapTab,
            back,
            quests,
            moneyText.GetHandle<Engine::Text>(),
            mapAttention,
            newMap,
            background.Object().GetHandle()};
}

// Lets a script press a tag by item: "roomItem:4" asks the controller for item 4's tag and yields
// that tag's object, or nothing when there is no such tag or the controller is gone.
void RoomScreenBuilder::RegisterControls(Engine::Runtime& runtime,
                                         const Engine::Handle<RoomScreenController>& controller)
{
    NumberedRowControls::Register<RoomScreenController>(
        runtime.Service<Engine::Automation>(), "roomItem", controller,
        [](RoomScreenController& rooms, int id) -> Engine::Component* { return rooms.PriceTagForItem(id); });
}

} // namespace ZembraClicker
