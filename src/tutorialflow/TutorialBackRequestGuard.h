#pragma once
// Escape and Back do nothing while the tutorial has the screen (its overlay or its narrator is
// up): the window a step points into must not close behind the step's back. It listens before
// the main screen does, so the main screen never sees such a request.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class TalkingPersonHandler;
class TutorialDarkPanelHandler;

class TutorialBackRequestGuard : public Engine::Component
{
public:
    void Init(TutorialDarkPanelHandler& darkPanel, TalkingPersonHandler& talkingPerson);

protected:
    void OnDestroy() override;

private:
    bool TutorialHoldsTheScreen() const;

    Engine::Handle<TutorialDarkPanelHandler> _darkPanel;
    Engine::Handle<TalkingPersonHandler> _talkingPerson;
    Engine::Subscription _backRequested;
};

} // namespace ZembraClicker
