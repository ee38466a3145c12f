#include "ui/OpenedWindowAttentionHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void OpenedWindowAttentionHandler::Construct(PlayerInfoController& playerInfoController)
{
    _player = &playerInfoController;
}

void OpenedWindowAttentionHandler::Update(float)
{
    // Polled rather than told: the flags are plain fields, and a badge only ever hides.
    if (_player && _player->IsInitialized() && WindowOpened(*_player))
        Object().SetActive(false);
}

} // namespace ZembraClicker
