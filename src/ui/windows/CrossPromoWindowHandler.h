#pragma once
// The more-games window, opened from the side menu: the studio's other games, each with its icon
// and a button that opens its store page. The first opening clears the menu entry's badge. The
// list has room for a third game, kept hidden until it is out.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class AnalyticsManager;
class PlayerInfoController;

class CrossPromoWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "CrossPromoWindowHandler";

    struct PromotedGame
    {
        // What analytics reports for its button.
        std::string_view Label;
        std::string_view NameTerm;
        std::string_view Icon;
        std::string_view StorePageLink;
    };
    static constexpr std::array<PromotedGame, 3> Games{{
        {"sky_bakery", "CrossPromo_SkyBakery", "CrossPromoSkyBakery",
         "https://play.google.com/store/apps/details?id=com.zembra.skybakery"},
        {"pebble_golf", "CrossPromo_PebbleGolf", "CrossPromoPebbleGolf",
         "https://play.google.com/store/apps/details?id=com.zembra.pebblegolf"},
        {"lantern_drift", "CrossPromo_LanternDrift", "CrossPromoLanternDrift",
         "https://play.google.com/store/apps/details?id=com.zembra.lanterndrift"},
    }};
    // The games shown; the rest wait hidden.
    static constexpr std::size_t VisibleGames = 2;

    // Builds the window closed under the popup parent, its buttons wired to it.
    static CrossPromoWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // analytics may be null; storePageOpener opens a link in the system's browser or store.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   PlayerInfoController& playerInfoController, AnalyticsManager* analytics,
                   std::function<bool(const std::string&)> storePageOpener);

    void OpenWindow() override;
    // The button of game index (0-based) was tapped.
    void OpenStorePage(std::size_t index);
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    std::string NotOpenedError() const override
    {
        return "Trying to close CrossPromoWindowHandler window, but it is not opened.";
    }

private:
    PlayerInfoController* _player = nullptr;
    AnalyticsManager* _analytics = nullptr;
    std::function<bool(const std::string&)> _opener;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
