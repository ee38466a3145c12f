#pragma once
// A badge on a button that leads to a window the player has never opened: shown from start-up
// while the player state says the window was never opened, hidden for good once it has been.
// Each kind of window names its flag in a small subclass.
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class PlayerInfoController;

class OpenedWindowAttentionHandler : public Engine::Component
{
public:
    void Construct(PlayerInfoController& playerInfoController);
    // Whether the badge belongs on screen for this player state.
    bool ShouldShow(const PlayerInfoController& player) const { return !WindowOpened(player); }

protected:
    virtual bool WindowOpened(const PlayerInfoController& player) const = 0;
    void Update(float dt) override;

private:
    PlayerInfoController* _player = nullptr;
};

} // namespace ZembraClicker
