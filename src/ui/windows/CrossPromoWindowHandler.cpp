/*
 * Lays out a window of cards for other games and turns a tap on a card into an analytics report
 * and a store page. Build makes one card per entry of Games and ties its button to OpenStorePage
 * through the entry's index. Construct comes later and hands over the player info, the analytics
 * and the opener; until then those members are empty, and the methods here check them before use.
 */
#include "ui/windows/CrossPromoWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "services/AnalyticsManager.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{920.0f, 1060.0f};
constexpr Engine::Vec2 Centre{0.5f, 0.5f};
constexpr Engine::Vec2 CardSize{390.0f, 640.0f};
// The two cards sit 430 apart (-215 and 215) and are 390 wide, which leaves a gap of 40 between
// them.
constexpr float CardX = 215.0f;
constexpr float CardY = -60.0f;
constexpr Engine::Vec2 IconSize{300.0f, 300.0f};
constexpr Engine::Vec2 PlayButtonSize{300.0f, 130.0f};
} // namespace

CrossPromoWindowHandler& CrossPromoWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "CrossPromoWindow", "CrossPromoWindow_Title", PanelSize,
                           "CrossPromoCloseButton");
    auto& window = parts.root.AddComponent<CrossPromoWindowHandler>();
    auto& text =
        UiBuilder::Label(parts.content, "Text", "", 46.0f, {0.5f, 1.0f}, {0.0f, -90.0f}, {780.0f, 110.0f});
    text.SetWrap(true);
    UiBuilder::Localize(text, "CrossPromoWindow_Text");

    // Hidden games get a card too, so raising VisibleGames is enough to show one, and a card's
    // index matches its place in Games.
    for (std::size_t i = 0; i < Games.size(); ++i)
    {
        const PromotedGame& game = Games[i];
        const std::string number = std::to_string(i + 1);
        // Two cards side by side; a third, when there is one, takes the middle.
        const float x = i < VisibleGames ? (i == 0 ? -CardX : CardX) : 0.0f;
        auto& card =
            ui.Image(parts.content, "CrossPromoGame" + number, "PanelInner", Centre, {x, CardY}, CardSize);
        card.SetRaycastTarget(false);
        ui.Image(card.Object(), "Icon", game.Icon, {0.5f, 1.0f}, {0.0f, -190.0f}, IconSize);
        auto& name = UiBuilder::Label(card.Object(), "Name", "", 50.0f, {0.5f, 0.0f}, {0.0f, 235.0f},
                                      {CardSize.x - 30.0f, 90.0f});
        UiBuilder::Localize(name, std::string(game.NameTerm));
        auto& play = ui.TermButton(card.Object(), "CrossPromoGame" + number + "Button", "ButtonGreen",
                                   "CrossPromoWindow_Play", {0.5f, 0.0f}, {0.0f, 100.0f}, PlayButtonSize);
        // The index is captured by value because the loop variable is gone by the time a tap
        // arrives.
        window._clicks.emplace_back(play.onClick, [&window, i] { window.OpenStorePage(i); });
        card.Object().SetActive(i < VisibleGames);
    }

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void CrossPromoWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                        PlayerInfoController& playerInfoController,
                                        AnalyticsManager* analytics,
                                        std::function<bool(const std::string&)> storePageOpener)
{
    ConstructWindow(mainUi, sounds);
    _player = &playerInfoController;
    _analytics = analytics;
    _opener = std::move(storePageOpener);
}

void CrossPromoWindowHandler::OpenWindow()
{
    GameWindow::OpenWindow();
    // The setter runs only while the flag is still unset, so later openings leave the player info
    // alone.
    if (_player && !_player->OpenedCrossPromoWindow())
        _player->SetOpenedCrossPromoWindow(true);
    if (_analytics)
        _analytics->SendCrossPromoWindowOpened();
}

void CrossPromoWindowHandler::OpenStorePage(std::size_t index)
{
    // Index 2 has a wired button although its card is inactive, so the range is checked here as
    // well as by hiding the card.
    if (index >= VisibleGames || !IsOpen())
        return;
    const PromotedGame& game = Games[index];
    // Sent before the opener runs, so the tap is counted even when the store page fails to open.
    if (_analytics)
        _analytics->SendCrossPromoClicked(std::string(game.Label));
    // Calling an empty std::function would throw, so that case is tested first and ends in the
    // same warning as an opener that returns false.
    if (!_opener || !_opener(std::string(game.StorePageLink)))
        Engine::Log::Warning("Could not open the store page " + std::string(game.StorePageLink));
}

} // namespace ZembraClicker
