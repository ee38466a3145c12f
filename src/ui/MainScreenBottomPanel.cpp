/*
 * Lays out the strip along the bottom of the safe area and gives its pieces out by two routes.
 * Handles to the rings, the badge, the boost icon and the timer label go into the shared Widgets,
 * while references to the two buttons and the boost's gate come back as Parts. Both buttons get
 * their ring from the same helper. The boost button stands in a holder of its own, which carries
 * the gate.
 */
#include "ui/MainScreenBottomPanel.h"

#include "engine/scene/GameObject.h"
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"

namespace ZembraClicker
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

namespace
{
constexpr Vec2 BottomLeft{0.0f, 0.0f};
// A ring round a button, a little wider than it, that fills as its timer runs.
constexpr float RingScale = 1.12f;
// Radial origins count bottom, right, top, left: the rings start at the top.
constexpr int RingFillOrigin = 2;
constexpr Color ShopRingColor = Color::FromRgb(0xffd45c).WithAlpha(0.55f);
constexpr Color BoostRingColor = Color::FromRgb(0x6fd3ff).WithAlpha(0.55f);

// Takes the button's diameter, not the ring's: the shop's 170 gives a ring of 190.4 and the
// boost's 140 one of 156.8. Being a child of the button, the ring moves and hides with it.
Engine::Image& Ring(const UiBuilder& ui, Engine::Button& button, const std::string& name, float diameter,
                    Color color)
{
    auto& ring = ui.Image(button.Object(), name, "DotOn", {0.5f, 0.5f}, {0.0f, 0.0f},
                          Vec2{1.0f, 1.0f} * (diameter * RingScale), color);
    ring.SetType(Engine::ImageType::Filled);
    ring.SetFillMethod(Engine::FillMethod::Radial360);
    ring.SetFillOrigin(RingFillOrigin);
    return ring;
}
} // namespace

MainScreenBottomPanel::Parts MainScreenBottomPanel::Build(const UiBuilder& ui, GameObject& safeArea,
                                                          MainUiCanvasHandler::Widgets& w)
{
    GameObject& panel = UiBuilder::EdgeStrip(safeArea, "BottomPanel", 0.0f, Height).Object();

    auto& shop = ui.IconButton(panel, "ShopButton", "IconShop", "MainScreen_Shop", BottomLeft, ShopCentre,
                               ShopDiameter);
    auto& shopRing = Ring(ui, shop, "ShopFreeItemProgressBar", ShopDiameter, ShopRingColor);
    // Behind the icon.
    shopRing.Object().SetSiblingIndex(0);
    w.ShopFreeItemProgressBar = shopRing.GetHandle<Engine::Image>();
    w.FreeGameItemForAdsAvailableIndicator =
        ui.Badge(shop.Object(), "FreeItemBadge", "BadgeReady").GetHandle();

    // No caption: it would sit on the shop button; the icon (and the timer while it runs) says it.
    auto& holder = UiBuilder::Rect(panel, "BoostButtonHolder", BottomLeft, BoostCentre,
                                   Vec2{1.0f, 1.0f} * BoostDiameter);
    auto& boost = ui.IconButton(holder.Object(), "BoostButton", "IconBoost", "", {0.5f, 0.5f}, {0.0f, 0.0f},
                                BoostDiameter);
    // The icon is found by its child name; without such a child the handle keeps its default
    // value.
    if (auto* icon = boost.Object().FindChild("Icon"))
        w.SpeedBoostButtonIcon = icon->GetHandle();
    auto& timer = UiBuilder::Label(boost.Object(), "SpeedBoostTimerText", "", 44.0f, {0.5f, 0.5f},
                                   {0.0f, 4.0f}, {160.0f, 60.0f});
    timer.Object().SetActive(false);
    w.SpeedBoostTimerText = timer.GetHandle<Engine::Text>();
    auto& boostRing = Ring(ui, boost, "SpeedBoostProgressBar", BoostDiameter, BoostRingColor);
    boostRing.SetFillAmount(0.0f);
    boostRing.Object().SetSiblingIndex(0);
    w.SpeedBoostProgressBar = boostRing.GetHandle<Engine::Image>();
    // The gate sits on the holder, so the level rule covers the button, its ring and its timer
    // label together.
    auto& gate = holder.Object().AddComponent<ShowOrHideBasedOnMaxGameItemLevel>();
    gate.VisibleAfterReachingLevel = BoostVisibleFromLevel;
    return {shop, boost, gate};
}

} // namespace ZembraClicker
