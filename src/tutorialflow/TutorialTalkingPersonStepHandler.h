#pragma once
// A narrator step: once the player's level, gems and highest creature level are high enough, the
// guide says its line; the step ends when the player taps it away. The requirements are looked
// at again whenever a level-up or new-level window closes.
#include "tutorialflow/TutorialPointingStepHandler.h"

#include <string>

namespace ZembraClicker
{

class PlayerInfoController;
class TalkingPersonHandler;

class TutorialTalkingPersonStepHandler : public TutorialPointingStepHandler
{
public:
    struct Requirements
    {
        int PlayerLevelRequired = 0;
        int HardCurrencyRequired = 0;
        int GameItemLevelRequired = 0;
    };

    // levelUpWindowClosed may be null.
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, PlayerInfoController& player,
                   TalkingPersonHandler& talkingPerson, Engine::Event<>* levelUpWindowClosed,
                   std::string termToShow, Requirements requirements);

    static bool RequirementsMet(const Requirements& requirements, int playerLevel, int hardCurrency,
                                int gameItemLevel);

protected:
    void OnStartStep() override;
    void OnCompleteStep(bool completed) override;

private:
    void CheckIfCanStartTutorialStep();

    PlayerInfoController* _player = nullptr;
    Engine::Handle<TalkingPersonHandler> _talkingPerson;
    Engine::Event<>* _levelUpWindowClosed = nullptr;
    std::string _termToShow;
    Requirements _requirements;
    bool _listening = false;
};

} // namespace ZembraClicker
