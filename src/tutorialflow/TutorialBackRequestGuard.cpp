/*
 * Marks a back request as handled while the tutorial's overlay or its narrator is shown. Init has
 * to run first, since it stores the two handles and subscribes to the event system.
 */
#include "tutorialflow/TutorialBackRequestGuard.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Runtime.h"
#include "tutorialflow/TalkingPersonHandler.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"

namespace ZembraClicker
{

void TutorialBackRequestGuard::Init(TutorialDarkPanelHandler& darkPanel, TalkingPersonHandler& talkingPerson)
{
    _darkPanel = darkPanel.GetHandle<TutorialDarkPanelHandler>();
    _talkingPerson = talkingPerson.GetHandle<TalkingPersonHandler>();
    _backRequested = Engine::Subscription(GetRuntime().Service<Engine::EventSystem>().onBackRequested,
                                          [this](bool& handled)
                                          {
                                              // The flag is set here but never cleared, so a
                                              // request that another listener already took stays
                                              // taken.
                                              if (!handled && TutorialHoldsTheScreen())
                                                  handled = true;
                                          });
}

bool TutorialBackRequestGuard::TutorialHoldsTheScreen() const
{
    const auto* panel = _darkPanel.Get();
    const auto* narrator = _talkingPerson.Get();
    return (panel && panel->IsShown()) || (narrator && narrator->IsShown());
}

void TutorialBackRequestGuard::OnDestroy()
{
    // The subscribed lambda captures this, so the subscription must end before the component is
    // gone.
    _backRequested.Reset();
}

} // namespace ZembraClicker
