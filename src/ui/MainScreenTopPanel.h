#pragma once
// The top of the main screen: money in the middle with the income under it, the player's level
// and experience on the left, gems on the right, the multipliers, the progress toward the next
// creature level and the menu button under the gems.
#include "ui/MainUiCanvasHandler.h"
#include "ui/UiBuilder.h"

namespace ZembraClicker
{

class MainScreenTopPanel
{
public:
    static constexpr float Height = 360.0f;
    // From the safe area's top-right corner: the bottom row is full with the board's buy button
    // and trash can, and the board leaves no room above them on a 9:16 screen.
    static constexpr Engine::Vec2 MenuCentreFromTopRight{-95.0f, -212.0f};
    static constexpr float MenuDiameter = 124.0f;

    // The tournament place slot, from the safe area's top-left corner: under the level and its
    // experience bar, beside the next-level bar, the board's first row just below.
    static constexpr Engine::Vec2 TournamentCentreFromTopLeft{70.0f, -231.0f};
    static constexpr float TournamentDiameter = 120.0f;

    struct Parts
    {
        Engine::Button& menuButton;
        Engine::Button& tournamentButton;
        // The one that punches on every payment.
        Engine::Text& moneyText;
    };

    // Builds the panel along the top of the safe area and fills in its widgets.
    static Parts Build(const UiBuilder& ui, Engine::GameObject& safeArea,
                       MainUiCanvasHandler::Widgets& widgets);
};

} // namespace ZembraClicker
