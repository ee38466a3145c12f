/*
 * Lays out four world cards, decides which are open and carries out the choice of a world. Build
 * creates the cards from one table and gives each a MapButtonHandler; Construct brings the save,
 * the player and the function that switches worlds. Every opening saves first and then sets the
 * cards from the latest save document. The index of a card links the table, the handlers, the
 * click wiring and the list of worlds in OnOpening, so their order has to stay the same.
 */
#include "ui/windows/MapWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/MapAvailability.h"
#include "save/SaveManager.h"
#include "ui/windows/MapButtonHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{1000.0f, 1500.0f};
constexpr Engine::Vec2 CardSize{420.0f, 560.0f};
constexpr float CardX = 225.0f;
constexpr float TopRowY = 310.0f;
constexpr float BottomRowY = -330.0f;

struct WorldCard
{
    const char* buttonName;
    const char* nameTerm;
    Engine::Color tint;
    // The term and the level that open the world; no term for the worlds that need nothing.
    const char* unlockTerm;
    // Fills the LEVEL parameter of the hint and nothing else. Whether the world is open is decided
    // by MapAvailability in OnOpening, and the table takes its numbers from there too, so hint and
    // rule agree.
    int unlockLevel;
};
// Each world's own colour: ruby cliffs, night purple, nursery pink; grey for the one to come.
constexpr WorldCard Cards[MapWindowHandler::ButtonsCount] = {
    {"MapDragonsButton", "MapWindow_Dragons", Engine::Color::FromRgb(0xe0604f), "", 0},
    {"MapMonstersButton", "MapWindow_Monsters", Engine::Color::FromRgb(0x8a5ad6),
     "MapWindow_UnlockAfterDragons", MapAvailability::MonstersOpensAtDragonsLevel},
    {"MapBabyDragonsButton", "MapWindow_BabyDragons", Engine::Color::FromRgb(0xf3a7c0),
     "MapWindow_UnlockAfterMonsters", MapAvailability::BabyDragonsOpensAtMonstersLevel},
    {"MapComingSoonButton", "MapWindow_ComingSoon", Engine::Color::FromRgb(0x8c8c9c), "", 0}};
// Index into Cards. This card gets a faded picture and no click action, and OnOpening keeps it
// unavailable.
constexpr std::size_t ComingSoonCard = 3;
// The shade of a locked card has the card's own round shape.
constexpr Engine::Color LockShade = Engine::Color::FromRgb(0x1c1030).WithAlpha(0.6f);
constexpr Engine::Color ComingSoonPicture = Engine::Color::White().WithAlpha(0.4f);
constexpr float PhaseOfCard[MapWindowHandler::ButtonsCount] = {0.1f, 0.55f, 0.8f, 0.3f};
// Factors on the float time: with the default of 4 seconds a leg takes 3.2, 4.2, 3.6 and 3
// seconds, so the cards also drift apart after their different starts.
constexpr float DurationOfCard[MapWindowHandler::ButtonsCount] = {0.8f, 1.05f, 0.9f, 0.75f};
} // namespace

MapWindowHandler& MapWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "MapWindow", "MapWindow_Title", PanelSize, "MapCloseButton");
    auto& window = parts.root.AddComponent<MapWindowHandler>();
    for (std::size_t i = 0; i < ButtonsCount; ++i)
    {
        const WorldCard& card = Cards[i];
        // Fills two rows of two, left to right: card 0 at (-225, 310), card 1 at (225, 310), card
        // 2 at (-225, -330) and card 3 at (225, -330).
        const Engine::Vec2 position{i % 2 == 0 ? -CardX : CardX, i < 2 ? TopRowY : BottomRowY};
        auto& button =
            ui.Button(parts.content, card.buttonName, "ButtonRound", "", {0.5f, 0.5f}, position, CardSize);
        if (auto* image = button.Object().GetComponent<Engine::Image>())
            image->SetColor(card.tint);
        auto& picture =
            ui.Image(button.Object(), "Picture", "IconMap", {0.5f, 0.5f}, {0.0f, 60.0f}, {300.0f, 300.0f});
        auto& name = UiBuilder::Label(button.Object(), "Name", "", 46.0f, {0.5f, 0.0f}, {0.0f, 90.0f},
                                      {390.0f, 80.0f});
        UiBuilder::Localize(name, card.nameTerm);
        if (i == ComingSoonCard)
            picture.SetColor(ComingSoonPicture);
        // Covers the whole card. The icon and the hint are its children, so SetState hides or
        // shows the lot by switching this one object.
        auto& lock = ui.Image(button.Object(), "Locked", "ButtonRound", {0.5f, 0.5f}, {0.0f, 0.0f}, CardSize);
        lock.SetColor(LockShade);
        ui.Image(lock.Object(), "LockIcon", "IconLock", {0.5f, 0.5f}, {0.0f, 70.0f}, {170.0f, 170.0f});
        // Tests the first character for the end of the string; the table holds no null pointers,
        // so reading it is valid.
        if (*card.unlockTerm)
        {
            auto& hint = UiBuilder::Label(lock.Object(), "UnlockText", "", 34.0f, {0.5f, 0.5f},
                                          {0.0f, -90.0f}, {340.0f, 110.0f});
            hint.SetWrap(true);
            UiBuilder::Localize(hint, card.unlockTerm)
                .SetParameterValue("LEVEL", std::to_string(card.unlockLevel));
        }
        // The outer rect is what SetState switches on and off, while the ribbon inside it is what
        // bobs, so the two do not interfere.
        auto& marker =
            UiBuilder::Rect(button.Object(), "LocationMarker", {0.5f, 1.0f}, {0.0f, -40.0f}, {360.0f, 80.0f});
        auto& markerLabel =
            ui.Image(marker.Object(), "Ribbon", "PanelHeader", {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 90.0f});
        auto& here = UiBuilder::Label(markerLabel.Object(), "Text", "", 36.0f, {0.5f, 0.5f}, {0.0f, 4.0f},
                                      {320.0f, 60.0f});
        UiBuilder::Localize(here, "MapWindow_YouAreHere");
        auto& handler = button.Object().AddComponent<MapButtonHandler>();
        // The values follow the field order of Widgets. Four of the five have the same handle
        // type, so swapping two of them would still compile.
        handler.Init({lock.Object().GetHandle(), button.GetHandle<Engine::Button>(),
                      marker.Object().GetHandle(), picture.Object().GetHandle(),
                      markerLabel.Object().GetHandle()},
                     PhaseOfCard[i], DurationOfCard[i]);
        window._mapButtonHandlers[i] = handler.GetHandle<MapButtonHandler>();
        if (i == 0)
            window._clicks.emplace_back(button.onClick, [&window] { window.LoadDragons(); });
        else if (i == 1)
            window._clicks.emplace_back(button.onClick, [&window] { window.LoadMonsters(); });
        else if (i == 2)
            window._clicks.emplace_back(button.onClick, [&window] { window.LoadBabyDragons(); });
    }
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

// The save manager and the player are kept as plain pointers and must outlive the window.
void MapWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, SaveManager& saves,
                                 PlayerInfoController& player, GameEnvironment currentWorld,
                                 std::function<void(GameEnvironment)> loadWorld)
{
    ConstructWindow(mainUi, sounds);
    _saves = &saves;
    _player = &player;
    _currentWorld = currentWorld;
    _loadWorld = std::move(loadWorld);
    // Has an effect only if SetAttention was called before; otherwise the marker is first set by
    // the event below or by the first opening.
    RefreshAttention();
    // The flag comes with the save, which is handed out after the windows are built.
    _playerInitialized = Engine::Subscription(player.OnPlayerInfoInitialized, [this] { RefreshAttention(); });
}

void MapWindowHandler::RefreshAttention()
{
    if (auto* attention = _attentionGO.Get())
        attention->SetActive(_player && !_player->OpenedMapWindow);
}

// Null for an index past the last card as well as for a card that has gone, so callers check one
// result for both.
MapButtonHandler* MapWindowHandler::Button(std::size_t index) const
{
    return index < _mapButtonHandlers.size() ? _mapButtonHandlers[index].Get() : nullptr;
}

void MapWindowHandler::OnOpening()
{
    // The levels the map reads are the saved ones: bring the document up to date first.
    if (_saves)
        _saves->SaveInBackground();
    // Without a document the current world is the only one shown as open.
    const GameSaveDtoV2* document = _saves ? _saves->GetLatestSaveFile() : nullptr;
    constexpr GameEnvironment Worlds[] = {GameEnvironment::Dragons, GameEnvironment::Monsters,
                                          GameEnvironment::BabyDragons};
    // The world the player stands in is never shown locked (a developer switch can get there
    // early); choosing it only closes the map.
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* button = Button(i))
            button->SetState(_currentWorld == Worlds[i] ||
                                 (document && MapAvailability::IsAvailable(*document, Worlds[i])),
                             _currentWorld == Worlds[i], true);
    // Passing false for the lock leaves the card without a shade, although it cannot be pressed.
    if (auto* last = Button(3))
        last->SetState(false, false, false);
    // Runs on the first opening only, since the flag it sets is the one it tests.
    if (_player && !_player->OpenedMapWindow)
    {
        _player->OpenedMapWindow = true;
        if (auto* attention = _attentionGO.Get())
            attention->SetActive(false);
    }
}

void MapWindowHandler::LoadWorld(GameEnvironment world)
{
    // Comes before the check of the world, so choosing the current one saves too.
    if (_saves)
        _saves->SaveInBackground();
    if (world == _currentWorld)
    {
        // The Load methods are public and can be called while the map is closed, when there is
        // nothing to close.
        if (IsOpen())
            CloseWindow();
        return;
    }
    // The map is not closed on this path; what follows is up to the function given to Construct.
    if (_loadWorld)
        _loadWorld(world);
}

} // namespace ZembraClicker
