#pragma once
// What the board's components are built with: the main scene's services that the board calls
// and the lookups into the current world's content. The board keeps one copy; its platforms and
// items reach it through the board. Pointers may be null while the part behind them does not
// exist yet (no sounds, no banner, no quests); what would go through them then does not happen.
#include "foundation/GameEnvironment.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string_view>

namespace ZembraClicker
{

class ConfigsManager;
class GameItem;
class GameItemGenerator;
class IncomeTriggerHandler;
class IRewardEffects;
class ISoundPlayer;
class IWarningBanner;
class PlayerInfoController;
class SaveManager;
class TutorialManager;

struct BoardServices
{
    PlayerInfoController* Player = nullptr;
    SaveManager* Saves = nullptr;
    ConfigsManager* Configs = nullptr;
    TutorialManager* Tutorial = nullptr;
    GameItemGenerator* Items = nullptr;
    Engine::Handle<IncomeTriggerHandler> IncomeFx;
    ISoundPlayer* Sounds = nullptr;
    IWarningBanner* WarningBanner = nullptr;
    // The bonus splash after bonus loot boxes.
    IRewardEffects* RewardEffects = nullptr;
    // A sprite of the current world's main atlas by name (nullptr when absent).
    std::function<Engine::Sprite(std::string_view)> GetSpriteByName;
    std::function<GameEnvironment()> CurrentGameEnvironment;
    // Quests count every item that arrives on the board (not restored ones).
    std::function<void(GameItem&)> NewGameItemCollected;
    // Seeds the board's random draws (spawn timer, free platform, levels, lap starts).
    unsigned RandomSeed = 20250106u;
};

} // namespace ZembraClicker
