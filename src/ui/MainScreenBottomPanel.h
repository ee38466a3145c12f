#pragma once
// The bottom row of the main screen that is ours: the shop on the left with its free-creature
// ring and badge, the boost above it with its timer. The buy button in the middle and the trash
// can on the right are the board's (BoardViewFitter lines them up with this row).
#include "ui/MainUiCanvasHandler.h"
#include "ui/UiBuilder.h"

namespace ZembraClicker
{

class ShowOrHideBasedOnMaxGameItemLevel;

class MainScreenBottomPanel
{
public:
    static constexpr float Height = 320.0f;
    // From the safe area's bottom-left corner. The board's buy button (500 x 230 at the bottom
    // centre) and trash can (right, 233 up) share the row.
    static constexpr Engine::Vec2 ShopCentre{120.0f, 150.0f};
    static constexpr float ShopDiameter = 170.0f;
    static constexpr Engine::Vec2 BoostCentre{120.0f, 330.0f};
    static constexpr float BoostDiameter = 140.0f;
    static constexpr int BoostVisibleFromLevel = 3;

    struct Parts
    {
        Engine::Button& shopButton;
        Engine::Button& boostButton;
        // Shows the boost only from a highest item level on.
        ShowOrHideBasedOnMaxGameItemLevel& boostButtonGate;
    };

    // Builds the row along the bottom of the safe area and fills in its widgets.
    static Parts Build(const UiBuilder& ui, Engine::GameObject& safeArea,
                       MainUiCanvasHandler::Widgets& widgets);
};

} // namespace ZembraClicker
