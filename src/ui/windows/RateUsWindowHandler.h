#pragma once
// Asks a player who has come far (a new highest item level from 11 on) to rate the game, until
// they have done so once.
#include "engine/base/Event.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace ZembraClicker
{

class PlayerInfoController;

class RateUsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "RateUsWindowHandler";
    static constexpr int FirstLevelToAsk = 11;

    // Builds the window closed under the popup parent, its buttons wired to it.
    static RateUsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // storePageOpener opens the app's page in the store (given the page's address).
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   PlayerInfoController& playerInfoController, std::string storePageUrl,
                   std::function<bool(const std::string&)> storePageOpener);

    // Whether reaching a new highest level asks for a rating: 11, 13, 14, 16, 17, 19, 20, …
    static bool ShouldAskAtLevel(int level, bool rateUsCompleted);

    void GoToRatingStorePage();
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    std::string NotOpenedError() const override
    {
        return "Trying to close RateUsWindowHandler window, but it is not opened.";
    }

private:
    PlayerInfoController* _player = nullptr;
    std::string _storePageUrl;
    std::function<bool(const std::string&)> _opener;
    Engine::Subscription _maxLevelChanged;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
