#pragma once
// One room's row in the room quests window: its stars (stages claimed), the bought skins against
// the stage's target, the stage's reward and the button that claims it when the room before has
// caught up.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "meta/RoomQuestRules.h"
#include "ui/UiBuilder.h"

#include <array>
#include <vector>

namespace Engine
{
class Button;
class Image;
class LocalizedText;
class Slider;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class ConfigsManager;
class ISoundPlayer;
class PlayerInfoController;
class RoomScreenController;

class RoomQuestPanelHandler : public Engine::Component
{
public:
    static RoomQuestPanelHandler& Build(const UiBuilder& ui, Engine::GameObject& parent, int roomId,
                                        Engine::Vec2 position, Engine::Vec2 size);
    void Construct(PlayerInfoController& player, ConfigsManager& configs, RoomScreenController& rooms,
                   ISoundPlayer* sounds);

    // Refreshes the row from the live rooms record.
    void Init();
    void GiveUserCurrentReward();
    int LinkedRoomId() const { return _linkedRoomId; }

    RoomRewardType CurentRewardType = RoomRewardType::Income;
    bool RewardAvailable = false;

protected:
    void OnEnable() override { Init(); }

private:
    int _linkedRoomId = 1;
    std::array<Engine::Handle<Engine::Image>, 3> _stars;
    Engine::Handle<Engine::Slider> _progressBar;
    Engine::Handle<Engine::Text> _progressBarText;
    Engine::Handle<Engine::LocalizedText> _questText;
    Engine::Handle<Engine::Image> _rewardIcon;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Button> _getButton;
    Engine::Handle<Engine::GameObject> _openedPanel;
    Engine::Handle<Engine::GameObject> _completedText;
    Engine::Sprite _rewardSprites[3];
    Engine::Sprite _getReadySprite;
    Engine::Sprite _getWaitingSprite;
    PlayerInfoController* _player = nullptr;
    ConfigsManager* _configs = nullptr;
    Engine::Handle<RoomScreenController> _rooms;
    ISoundPlayer* _sounds = nullptr;
    Engine::Subscription _click;
};

} // namespace ZembraClicker
