/*
 * Builds the rating window and decides when it opens. Construct listens for new highest item
 * levels; a fitting level puts the window in the popup queue, and the conditions are tested again
 * when its turn comes. The player controller holds the rated flag, which ends the asking once the
 * rate button is pressed.
 */
#include "ui/windows/RateUsWindowHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 800.0f};
constexpr int StarCount = 5;
// Stars 120 wide leave gaps of 10. With five of them the index runs from -2 to 2 around the
// middle, so their centres lie between -260 and 260.
constexpr float StarSpacing = 130.0f;
constexpr Engine::Vec2 StarSize{120.0f, 120.0f};
constexpr Engine::Vec2 AnswerButtonSize{340.0f, 140.0f};
// Half the distance between the two buttons' centres: at 340 wide each, they leave a gap of 40.
constexpr float AnswerButtonX = 190.0f;
constexpr float AnswerButtonsY = 100.0f;
} // namespace

RateUsWindowHandler& RateUsWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "RateUsWindow", "RateUsWindow_Title", PanelSize, "RateUsCloseButton");
    auto& window = parts.root.AddComponent<RateUsWindowHandler>();
    auto& text =
        UiBuilder::Label(parts.content, "Text", "", 46.0f, {0.5f, 1.0f}, {0.0f, -140.0f}, {760.0f, 200.0f});
    text.SetWrap(true);
    UiBuilder::Localize(text, "RateUsWindow_Text");
    // A row of stars centred on the window.
    for (int i = 0; i < StarCount; ++i)
        ui.Image(parts.content, "Star" + std::to_string(i), "IconStar", {0.5f, 0.5f},
                 {static_cast<float>(i - StarCount / 2) * StarSpacing, 20.0f}, StarSize);
    auto& rate = ui.TermButton(parts.content, "RateUsRateButton", "ButtonGreen", "RateUsWindow_Rate",
                               {0.5f, 0.0f}, {-AnswerButtonX, AnswerButtonsY}, AnswerButtonSize);
    auto& later = ui.TermButton(parts.content, "RateUsLaterButton", "ButtonBlue", "RateUsWindow_Later",
                                {0.5f, 0.0f}, {AnswerButtonX, AnswerButtonsY}, AnswerButtonSize);

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(later.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(rate.onClick, [&window] { window.GoToRatingStorePage(); });
    return window;
}

void RateUsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                    PlayerInfoController& playerInfoController, std::string storePageUrl,
                                    std::function<bool(const std::string&)> storePageOpener)
{
    ConstructWindow(mainUi, sounds);
    // Only a pointer is kept, so the controller has to outlive the window's use of it.
    _player = &playerInfoController;
    _storePageUrl = std::move(storePageUrl);
    _opener = std::move(storePageOpener);
    // Decided when the window is set up: a player who rated never hears of it again this run.
    if (playerInfoController.RateUsCompleted())
        return;
    _maxLevelChanged = Engine::Subscription(
        playerInfoController.OnMaxGameItemLevelReachedChanged,
        [this](int level)
        {
            // The rated flag is read again at each level, since the player may have rated after
            // Construct ran.
            if (!_player || !ShouldAskAtLevel(level, _player->RateUsCompleted()) || IsOpen())
                return;
            // Asked last, once what the player just made has been seen.
            auto open = [this]
            {
                // Time may pass in the queue, so a window opened or a rating given meanwhile
                // cancels this request.
                if (!IsOpen() && _player && !_player->RateUsCompleted())
                    OpenWindow();
            };
            if (auto* registry = MainUi())
                registry->OpenWhenFree(*this, PopupQueue::Priority::RateUs, std::string(TypeName), open);
            else
                open();
        });
}

bool RateUsWindowHandler::ShouldAskAtLevel(int level, bool rateUsCompleted)
{
    // Multiples of three are left out: 12 and 15 do not ask, 13 and 14 do. The first level asks
    // even if its constant is changed to a multiple of three.
    return !rateUsCompleted && level >= FirstLevelToAsk && (level == FirstLevelToAsk || level % 3 != 0);
}

void RateUsWindowHandler::GoToRatingStorePage()
{
    // Set before the store is opened and whatever the opener returns, so the press itself counts
    // as having rated.
    if (_player)
        _player->SetRateUsCompleted();
    if (_opener)
        _opener(_storePageUrl);
    CloseWindow();
}

} // namespace ZembraClicker
