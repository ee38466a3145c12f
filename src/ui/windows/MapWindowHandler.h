#pragma once
// The world map: Dragons, Monsters and Baby Dragons, each open once the world before reached its
// item level (MapAvailability), and a fourth world still to come. Travelling saves first, then
// starts the world switch; choosing the world already shown just closes the map.
#include "foundation/GameEnvironment.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <functional>
#include <vector>

namespace ZembraClicker
{

class MapButtonHandler;
class PlayerInfoController;
class SaveManager;

class MapWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "MapWindowHandler";
    static constexpr int ButtonsCount = 4;

    static MapWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // loadWorld starts the switch to a world; currentWorld is the world whose content is loaded.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, SaveManager& saves,
                   PlayerInfoController& player, GameEnvironment currentWorld,
                   std::function<void(GameEnvironment)> loadWorld);
    // The marker on the main screen's map button, shown until the map is first opened.
    void SetAttention(Engine::GameObject& attention) { _attentionGO = attention.GetHandle(); }
    std::string_view WindowTypeName() const override { return TypeName; }

    void LoadDragons() { LoadWorld(GameEnvironment::Dragons); }
    void LoadMonsters() { LoadWorld(GameEnvironment::Monsters); }
    void LoadBabyDragons() { LoadWorld(GameEnvironment::BabyDragons); }
    MapButtonHandler* Button(std::size_t index) const;

protected:
    void OnOpening() override;

private:
    // The marker on the map tab, up until the map is first opened.
    void RefreshAttention();
    void LoadWorld(GameEnvironment world);

    std::array<Engine::Handle<MapButtonHandler>, ButtonsCount> _mapButtonHandlers;
    Engine::Handle<Engine::GameObject> _attentionGO;
    SaveManager* _saves = nullptr;
    PlayerInfoController* _player = nullptr;
    GameEnvironment _currentWorld = GameEnvironment::Dragons;
    std::function<void(GameEnvironment)> _loadWorld;
    std::vector<Engine::Subscription> _clicks;
    Engine::Subscription _playerInitialized;
};

} // namespace ZembraClicker
