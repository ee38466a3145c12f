/*
 * Switches a target object on or off by comparing the player's highest item level with a
 * threshold. Two paths here lead to a refresh: the level-changed event subscribed in Construct,
 * and a single pass in Update once the game reports itself loaded. Refresh reads the current
 * values and leaves the decision to ShouldBeVisible, which depends on its arguments alone.
 */
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

void ShowOrHideBasedOnMaxGameItemLevel::Construct(PlayerInfoController& playerInfoController,
                                                  std::function<bool()> isGameLoaded,
                                                  TutorialManager* tutorialManager,
                                                  Engine::GameObject& target)
{
    _player = &playerInfoController;
    _isGameLoaded = std::move(isGameLoaded);
    _tutorial = tutorialManager;
    _target = target.GetHandle();
    _maxLevelChanged = Engine::Subscription(playerInfoController.OnMaxGameItemLevelReachedChanged,
                                            [this](int) { Refresh(); });
}

bool ShowOrHideBasedOnMaxGameItemLevel::ShouldBeVisible(int maxLevelReached, int visibleAfterReachingLevel,
                                                        bool onlyAfterTutorialFinished, bool tutorialFinished)
{
    // With a threshold of 5, level 4 hides the target and level 5 shows it.
    return maxLevelReached >= visibleAfterReachingLevel && (!onlyAfterTutorialFinished || tutorialFinished);
}

void ShowOrHideBasedOnMaxGameItemLevel::Refresh()
{
    auto* target = _target.Get();
    if (!_player || !target)
        return;
    // A null tutorial manager counts as unfinished, so the target then stays hidden if
    // OnlyAfterTutorialFinished is set.
    target->SetActive(ShouldBeVisible(_player->MaxGameItemLevelReached(), VisibleAfterReachingLevel,
                                      OnlyAfterTutorialFinished,
                                      _tutorial && _tutorial->AllTutorialsFinished()));
}

void ShowOrHideBasedOnMaxGameItemLevel::Update(float)
{
    if (_checkedAfterLoad || !_isGameLoaded || !_isGameLoaded())
        return;
    // Set once, so later frames return at the check above.
    _checkedAfterLoad = true;
    Refresh();
}

} // namespace ZembraClicker
