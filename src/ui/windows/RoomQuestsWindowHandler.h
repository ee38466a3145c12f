#pragma once
// The room quests: one row per room, each claiming its room's next upgrade. The room screen's
// own buttons hide while it is open.
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class PlayerInfoController;
class RoomQuestPanelHandler;
class RoomScreenController;

class RoomQuestsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "RoomQuestsWindowHandler";

    static RoomQuestsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   ConfigsManager& configs, RoomScreenController& rooms);
    std::string_view WindowTypeName() const override { return TypeName; }
    // The row of a room (1 to 6), null for another id.
    RoomQuestPanelHandler* Panel(int roomId) const;

protected:
    std::string NotOpenedError() const override
    {
        return "Trying to close RoomQuestsWindowHandler, but it is not opened.";
    }
    void OnOpening() override;
    void OnClosed() override;

private:
    std::vector<Engine::Handle<RoomQuestPanelHandler>> _panels;
    Engine::Handle<RoomScreenController> _rooms;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
