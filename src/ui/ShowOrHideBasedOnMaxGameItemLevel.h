#pragma once
// Shows a part of the main screen only once the player has reached a given highest item level
// (and, when asked, finished the tutorial). It sits on an object that stays active and switches
// its target.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ZembraClicker
{

class PlayerInfoController;
class TutorialManager;

class ShowOrHideBasedOnMaxGameItemLevel : public Engine::Component
{
public:
    int VisibleAfterReachingLevel = 1;
    bool OnlyAfterTutorialFinished = false;

    // isGameLoaded: whether the start sequence has finished; tutorial may be null.
    void Construct(PlayerInfoController& playerInfoController, std::function<bool()> isGameLoaded,
                   TutorialManager* tutorialManager, Engine::GameObject& target);

    static bool ShouldBeVisible(int maxLevelReached, int visibleAfterReachingLevel,
                                bool onlyAfterTutorialFinished, bool tutorialFinished);
    void Refresh();

protected:
    void Update(float dt) override;

private:
    PlayerInfoController* _player = nullptr;
    TutorialManager* _tutorial = nullptr;
    std::function<bool()> _isGameLoaded;
    Engine::Handle<Engine::GameObject> _target;
    bool _checkedAfterLoad = false;
    Engine::Subscription _maxLevelChanged;
};

} // namespace ZembraClicker
