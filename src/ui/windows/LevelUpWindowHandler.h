#pragma once
// Appears when the player level rises: pays the level's money and gem rewards (through the player
// state, which pays each level once) and shows how far the player is toward the next gem reward
// levels. A level whose window never showed in an earlier run shows after the next load.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "foundation/BigInt.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <vector>

namespace Engine
{
class LocalizedText;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class ConfigsManager;
class PlayerInfoController;
class RoutineRunner;

class LevelUpWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "LevelUpWindowHandler";
    static constexpr float SliderSeconds = 0.6f;
    static constexpr float PopInSeconds = 0.65f;

    // The stretch of the progress bar around a player level, between two reward levels three
    // apart, with the two in between as marks.
    struct RewardBracket
    {
        bool found = false;
        std::array<int, 4> labels{};
        float slider = 0.0f;
        float icon2 = 0.0f;
        float icon3 = 0.0f;
    };
    // rewardLevels: the levels with a gem reward, in configuration order.
    static RewardBracket FindRewardBracket(const std::vector<int>& rewardLevels, int currentLevel);

    static LevelUpWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   PlayerInfoController& playerInfoController, ConfigsManager& configsManager,
                   RoutineRunner& routineRunner);

    std::string_view WindowTypeName() const override { return TypeName; }
    Engine::Event<> OnWindowClosed;

    int CurrentLevel() const { return _currentLevel; }
    // Opens for a level just gained, at once or after the popups before it.
    void ShowLevel(int level);
    const BigInt& CurrentReward() const { return _currentReward; }
    bool IsProgressBarShown() const;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override { OnWindowClosed.Raise(); }

private:
    PlayerInfoController* _player = nullptr;
    ConfigsManager* _configsManager = nullptr;
    Engine::Handle<RoutineRunner> _routineRunner;
    Engine::Subscription _levelUp;
    Engine::Subscription _levelOwed;
    std::vector<Engine::Subscription> _clicks;

    Engine::Handle<Engine::Text> LevelText;
    Engine::Handle<Engine::Text> RewardText;
    Engine::Handle<Engine::Text> RewardHardCurrencyText;
    Engine::Handle<Engine::GameObject> MainPanel;
    Engine::Handle<Engine::GameObject> RewardsPanel;
    Engine::Handle<Engine::GameObject> ProgressBarPanel;
    Engine::Handle<Engine::GameObject> RewardMoney;
    Engine::Handle<Engine::GameObject> RewardHardCurrency;
    Engine::Handle<Engine::GameObject> RewardPlatform;
    Engine::Handle<Engine::GameObject> RewardFlyingSlot;
    Engine::Handle<Engine::RectTransform> ProgressIcon2;
    Engine::Handle<Engine::RectTransform> ProgressIcon3;
    std::array<Engine::Handle<Engine::LocalizedText>, 4> _progressTexts;
    Engine::Handle<Engine::Slider> LevelProgressSlider;
    std::array<Engine::Vec3, 3> _panelScales{Engine::Vec3::One(), Engine::Vec3::One(), Engine::Vec3::One()};

    int _currentLevel = 0;
    // The level the next opening shows; 0 for the player's level then.
    int _levelToShow = 0;
    BigInt _currentReward;
    float _sliderTarget = 0.0f;
};

} // namespace ZembraClicker
