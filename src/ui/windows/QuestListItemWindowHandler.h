#pragma once
// One row of the quests window: the quest's text with its numbers, a progress bar with
// "(progress/target)", the reward's icon and amount, and on the right the claim button (a grey
// twin while the target is not reached) or, for a claimed daily quest, the countdown to the next
// one. Pressing claim hands the quest id, the next start and the reward icon's position to the
// window's callback; an achievement's row hides itself at once.
#include "config/BalanceConfigDto.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class LocalizedText;
class Slider;
} // namespace Engine

namespace ZembraClicker
{

class QuestListItemWindowHandler : public Engine::Component
{
public:
    static constexpr Engine::Vec2 Size{880.0f, 220.0f};
    static constexpr std::string_view NextQuestInTerm = "AchievementsWindow_NextQuestIn";

    using ClaimedCallback =
        std::function<void(int questId, std::optional<Engine::DateTimeOffset> nextQuestAvailableTime,
                           Engine::Vec3 rewardIconPosition)>;

    struct Widgets
    {
        Engine::Handle<Engine::Text> MainLabel;
        Engine::Handle<Engine::LocalizedText> MainTextLocalize;
        Engine::Handle<Engine::Text> ProgressLabel;
        Engine::Handle<Engine::Text> RewardAmountLabel;
        Engine::Handle<Engine::Text> NextQuestAvailabilityTimerLabel;
        Engine::Handle<Engine::Slider> ProgressSlider;
        Engine::Handle<Engine::GameObject> RewardsTypeSoftCurrencyRoot;
        Engine::Handle<Engine::GameObject> RewardsTypeHardCurrencyRoot;
        Engine::Handle<Engine::Button> ClaimRewardButton;
        // Shown in the claim button's place while the target is not reached.
        Engine::Handle<Engine::GameObject> ClaimLockedButton;
    };

    // A row named name under parent (its size is set by the caller or a layout).
    static QuestListItemWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& parent,
                                             const std::string& name);

    // claimed: the quest's reward of this cycle is paid (a daily quest's countdown shows then).
    void Init(const QuestInfoEntryDto& questInfoEntryDto, int progressCurrentValue,
              ClaimedCallback onQuestRewardClaimedCallback,
              std::optional<Engine::DateTimeOffset> nextQuestAvailableTime, bool claimed = false);
    void OnClaimButtonPressed();
    Engine::Vec3 GetRewardIconPosition() const;

    int QuestId() const { return _questInfoEntryDto.Id; }
    const Widgets& GetWidgets() const { return _widgets; }
    bool IsTimerShown() const;

    // "(3/10)".
    static std::string ProgressText(int progress, int target);
    // "x50".
    static std::string RewardText(int amount);
    // hh:mm:ss of the time left, hours not wrapped into days; zero for a time already passed.
    static std::string TimeLeftText(double seconds);

protected:
    void Update(float dt) override;

private:
    void RefreshTimer();
    void ShowTimerPanel(bool shown);

    Widgets _widgets;
    QuestInfoEntryDto _questInfoEntryDto;
    std::optional<Engine::DateTimeOffset> _nextQuestAvailableTime;
    ClaimedCallback _onQuestRewardClaimedCallback;
    Engine::Subscription _claimClicked;
};

} // namespace ZembraClicker
