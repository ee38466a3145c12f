#pragma once
// Where the timed rewards show on the main screen: badges on the menu button (a spin waiting, the
// free gold ready) and the countdowns on the menu's entries (the free gold, the free spin, the gem
// ladder's rest). They refresh on the main screen's once-a-second tick. At 9:16 the board fills
// every spot beside the panels, so the entries live in the menu and the badges call for it.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace ZembraClicker
{

class FreeGoldTimer;
class HardCurrencyForAdsWindowHandler;
class MainScreenTimersHandler;
class PlayerInfoController;

class TimedRewardIndicators : public Engine::Component
{
public:
    struct Parts
    {
        TimedRewardIndicators& handler;
        // The badge the main screen shows while a spin attempt is waiting.
        Engine::GameObject& spinBadge;
    };

    // Adds the badges to the menu button and the countdowns to the menu's entries.
    static Parts Build(const UiBuilder& ui, Engine::GameObject& menuButton, Engine::GameObject& sideMenu);
    void Construct(FreeGoldTimer& freeGold, PlayerInfoController& player,
                   HardCurrencyForAdsWindowHandler* gems, MainScreenTimersHandler& timers);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    FreeGoldTimer* _freeGold = nullptr;
    PlayerInfoController* _player = nullptr;
    Engine::Handle<HardCurrencyForAdsWindowHandler> _gems;
    Engine::Handle<MainScreenTimersHandler> _timers;
    Engine::Handle<Engine::GameObject> _freeGoldBadge;
    Engine::Handle<Engine::Text> _freeGoldTimer;
    Engine::Handle<Engine::Text> _spinTimer;
    Engine::Handle<Engine::Text> _gemsTimer;
    std::vector<Engine::Subscription> _whileShown;
};

} // namespace ZembraClicker
