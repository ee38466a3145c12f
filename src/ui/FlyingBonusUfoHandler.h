#pragma once
// The flying bonus crossing the main screen: FlyingBonusSchedule says when it appears and flies
// off; this component flies it (in from the right, bobbing up and down while it sweeps left and
// right, out to the left when its time is up) and opens the reward window when it is pressed.
// The object is "FlyingBonusUfo"; scenarios tap it as ui:FlyingBonusUfo.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/motion/Sequence.h"
#include "engine/scene/Component.h"
#include "meta/FlyingBonusSchedule.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <memory>

namespace ZembraClicker
{

class FlyingBonusUfoWindow;
class ISoundPlayer;

class FlyingBonusUfoHandler : public Engine::Component
{
public:
    static constexpr float EnterSeconds = 2.0f;
    static constexpr float SweepSeconds = 7.87f;
    static constexpr float BobSeconds = 1.53f;
    static constexpr float ExitSeconds = 2.0f;
    static constexpr const char* ObjectName = "FlyingBonusUfo";

    // Builds the flight band (hidden object inside) under the parent.
    static FlyingBonusUfoHandler& Build(const UiBuilder& ui, Engine::GameObject& parent);
    // sounds may be null; tutorialShownIt tells whether the tutorial is done with the bonus.
    void Construct(ISoundPlayer* sounds, FlyingBonusUfoWindow& window, const Engine::Clock& clock,
                   std::function<bool()> tutorialShownIt);
    void Init(Engine::GameObject& ufoObject);

    void OnObjectClicked();
    // Flies in now, with the usual 20 seconds to tap it.
    void ShowNow();
    // The tutorial's bonus: shown now, until tapped.
    void ShowBonusForTutorial();
    void ResetSpawnTimer();
    bool IsActive() const { return _schedule && _schedule->IsActive(); }
    bool IsFlying() const;

    // Developer command "showFlyingBonus" (optional "reward": LootBoxes, IncomeBoost, FreeGold):
    // the bonus flies in now, and its window offers that reward.
    static constexpr const char* ShowCommand = "showFlyingBonus";

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void StartSweep();
    void Exit();
    void StopAnimations();
    void ChangeDirection();
    Engine::Vec2 AreaSize() const;
    Engine::Vec2 UfoSize() const;

    ISoundPlayer* _sounds = nullptr;
    Engine::Handle<FlyingBonusUfoWindow> _window;
    std::unique_ptr<FlyingBonusSchedule> _schedule;
    std::function<bool()> _tutorialShownIt;
    Engine::Handle<Engine::GameObject> _ufo;
    Engine::Tween _tweenSequenceY;
    Engine::Sequence _tweenSequenceX;
    Engine::Sequence _sweep;
    Engine::Subscription _windowClosed;
};

// On the flying object: a press (not a release: it keeps flying) passes on to the handler.
class BonusUfoObjectHandler : public Engine::Component, public Engine::IPointerDownHandler
{
public:
    Engine::Handle<FlyingBonusUfoHandler> FlyingBonusUfoHandlerRef;
    void OnPointerDown(const Engine::PointerEventData& data) override;
};

} // namespace ZembraClicker
