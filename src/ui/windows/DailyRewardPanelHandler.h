#pragma once
// One day's tile of the reward calendar: the day, its gems, a highlight when it is today's and a
// tick (with the tile faded) once collected.
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "meta/DailyRewardsCalendar.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

using DailyRewardPanelState = DailyRewardsCalendar::DailyRewardPanelState;

class DailyRewardPanelHandler : public Engine::Component
{
public:
    static constexpr Engine::Vec2 Size{196.0f, 270.0f};
    static constexpr float ClaimedAlpha = 0.65f;

    static DailyRewardPanelHandler& Build(const UiBuilder& ui, Engine::GameObject& parent, int dayNumber,
                                          Engine::Vec2 position);
    void Init(int dayNumber, DailyRewardPanelState state, int rewardAmount, bool isToday);
    void ClaimAnimation();

    DailyRewardPanelState State() const { return _state; }
    bool IsToday() const { return _isToday; }

private:
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Handle<Engine::Text> _rewardTextToday;
    Engine::Handle<Engine::LocalizedText> _dayTextLocalizedParam;
    std::vector<Engine::Handle<Engine::GameObject>> _deafultDayObjects;
    std::vector<Engine::Handle<Engine::GameObject>> _todayObjects;
    Engine::Handle<Engine::GameObject> _markIcon;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    DailyRewardPanelState _state = DailyRewardPanelState::CanNotBeClaimed;
    bool _isToday = false;
};

} // namespace ZembraClicker
