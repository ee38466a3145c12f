#pragma once
// Builds the room screen: the room in the world left of the board (background, ten item
// pictures, three creatures), its overlay (back, arrows, room name, money, quests, three price
// tags) and the main screen's two edge tabs that lead to the rooms and the map.
#include "meta/RoomScreenController.h"
#include "ui/UiBuilder.h"

namespace Engine
{
class Runtime;
class Scene;
} // namespace Engine

namespace ZembraClicker
{

class RoomScreenBuilder
{
public:
    static constexpr float RoomWorldX = -16.0f;
    // The room art is laid out at 100 pixels a unit, the board at 150.
    static constexpr float RoomScale = 100.0f / 150.0f;
    // The rooms and map tabs stand this far in from the screen's sides.
    static constexpr float EdgeTabWidth = 120.0f;
    static constexpr int RoomItemsCount = 10;
    static constexpr int RoomCreaturesCount = 3;

    struct Parts
    {
        RoomScreenController& controller;
        Engine::GameObject& roomUiCanvas;
        Engine::Button& roomsButton;
        Engine::Button& mapButton;
        Engine::Button& backButton;
        Engine::Button& questsButton;
        Engine::Handle<Engine::Text> moneyText;
        Engine::GameObject& mapAttention;
        Engine::GameObject& newMapIndicator;
        // The room's background picture, which grows to cover a taller screen.
        Engine::Handle<Engine::GameObject> background;
    };
    // safeArea: the main screen's safe area; the room overlay and the tabs go under it.
    static Parts Build(const UiBuilder& ui, Engine::Scene& scene, Engine::GameObject& safeArea);
    // "roomItem:N": the price tag over item N of the room shown.
    static void RegisterControls(Engine::Runtime& runtime,
                                 const Engine::Handle<RoomScreenController>& controller);
};

} // namespace ZembraClicker
