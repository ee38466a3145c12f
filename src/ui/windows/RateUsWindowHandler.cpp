#include "ui/windows/RateUsWindowHandler.h"

#include "economy/PlayerInfoController.h"

namespace ZembraClicker
{

void RateUsWindowHandler::Construct(PlayerInfoController& playerInfoController, std::string storePageUrl,
                                    std::function<bool(const std::string&)> storePageOpener)
{
    _player = &playerInfoController;
    _storePageUrl = std::move(storePageUrl);
    _opener = std::move(storePageOpener);
    // Decided when the window is set up: a player who rated never hears of it again this run.
    if (playerInfoController.RateUsCompleted())
        return;
    _maxLevelChanged = Engine::Subscription(playerInfoController.OnMaxGameItemLevelReachedChanged,
                                            [this](int level)
                                            {
                                                if (_player && ShouldAskAtLevel(level, _player->RateUsCompleted()) &&
                                                    !IsOpen())
                                                    OpenWindow();
                                            });
}

bool RateUsWindowHandler::ShouldAskAtLevel(int level, bool rateUsCompleted)
{
    return !rateUsCompleted && level >= FirstLevelToAsk && (level == FirstLevelToAsk || level % 3 != 0);
}

void RateUsWindowHandler::GoToRatingStorePage()
{
    if (_player)
        _player->SetRateUsCompleted();
    if (_opener)
        _opener(_storePageUrl);
    CloseWindow();
}

} // namespace ZembraClicker
