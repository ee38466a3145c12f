/*
 * Builds the window with one quest row per room and hands each row the services it needs. Build
 * makes the rows in id order and Construct passes the player, configs, rooms and sounds on to
 * them; after that each row refreshes itself and handles its own claims. While running, the window
 * itself only switches the room screen's UI off on opening and on again after closing.
 */
#include "ui/windows/RoomQuestsWindowHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GlobalConstants.h"
#include "meta/RoomScreenController.h"
#include "ui/windows/RoomQuestPanelHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{1000.0f, 1560.0f};
constexpr Engine::Vec2 RowSize{900.0f, 210.0f};
constexpr float FirstRowY = -120.0f;
// 222 between centres leaves 12 between rows 210 high: row 1 is centred at -120, row 2 at -342.
constexpr float RowSpacing = 222.0f;
} // namespace

RoomQuestsWindowHandler& RoomQuestsWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "RoomQuestsWindow", "RoomQuestsWindow_Title", PanelSize,
                           "RoomQuestsCloseButton", {0.0f, -40.0f});
    auto& window = parts.root.AddComponent<RoomQuestsWindowHandler>();
    for (int roomId = 1; roomId <= GlobalConstants::RoomsCount; ++roomId)
        window._panels.push_back(RoomQuestPanelHandler::Build(
                                     ui, parts.content, roomId,
                                     {0.0f, FirstRowY - RowSpacing * static_cast<float>(roomId - 1)}, RowSize)
                                     .GetHandle<RoomQuestPanelHandler>());
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void RoomQuestsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                        PlayerInfoController& player, ConfigsManager& configs,
                                        RoomScreenController& rooms)
{
    ConstructWindow(mainUi, sounds);
    _rooms = rooms.GetHandle<RoomScreenController>();
    for (const auto& handle : _panels)
        if (auto* panel = handle.Get())
            panel->Construct(player, configs, rooms, sounds);
}

// Searches by the row's id, not by position, and skips rows that are gone.
RoomQuestPanelHandler* RoomQuestsWindowHandler::Panel(int roomId) const
{
    for (const auto& handle : _panels)
        if (auto* panel = handle.Get(); panel && panel->LinkedRoomId() == roomId)
            return panel;
    return nullptr;
}

void RoomQuestsWindowHandler::OnOpening()
{
    if (auto* rooms = _rooms.Get())
        rooms->RoomUiHide();
}

// Pairs with OnOpening, undoing its RoomUiHide.
void RoomQuestsWindowHandler::OnClosed()
{
    if (auto* rooms = _rooms.Get())
        rooms->RoomUiShow();
}

} // namespace ZembraClicker
