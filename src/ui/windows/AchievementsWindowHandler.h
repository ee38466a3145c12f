#pragma once
// The quests window: the two daily quests on top, and below them a scrolling list with the next
// open achievement of every chain. Each is a QuestListItemWindowHandler; its claim button comes
// back here, the quests service checks and pays the claim, and the window flies the coins or
// gems from the row's reward icon, shows the bonus splash and fills itself again. Rows past the
// last chain go away, but the first stays (hidden) to be filled next time.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"
#include "ui/windows/QuestListItemWindowHandler.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class ScrollRect;
}

namespace ZembraClicker
{

class ConfigsManager;
class PlayerInfoController;
class QuestsManager;

class AchievementsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "AchievementsWindowHandler";
    static constexpr std::string_view ItemPrefix = "QuestItemPanel";
    static constexpr std::string_view NarratorDialog = "TalkingPersonAchievementsWindowOpen";

    // Shows a narrator dialog by its name; empty while the game has no narrator.
    using TalkingPerson = std::function<void(std::string_view dialog)>;

    static AchievementsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // Also keeps the main screen's reward-waiting marker in step with the quests.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   PlayerInfoController& playerInfoController, const ConfigsManager& configsManager,
                   QuestsManager& questsManager, TalkingPerson talkingPerson = nullptr);

    std::string_view WindowTypeName() const override { return TypeName; }
    // Fills the daily quests and the achievement list.
    void Init();
    void OnQuestRewardClaimed(int questId, std::optional<Engine::DateTimeOffset> nextQuestAvailableTime,
                              Engine::Vec3 rewardIconPosition);

    QuestListItemWindowHandler* DailyQuest(int index) const;
    // The visible row of a quest (daily or listed achievement), scrolled into view; none otherwise.
    QuestListItemWindowHandler* RowForQuest(int questId);
    // The achievement rows in list order, shown or not.
    std::vector<QuestListItemWindowHandler*> AchievementRows() const;

protected:
    void OnOpening() override;

private:
    QuestListItemWindowHandler& GetOrCreateItem(int index);
    void FillItem(QuestListItemWindowHandler& item, int questId);

    std::optional<UiBuilder> _ui;
    Engine::Handle<QuestListItemWindowHandler> DailyQuest1;
    Engine::Handle<QuestListItemWindowHandler> DailyQuest2;
    Engine::Handle<Engine::GameObject> ParentForAchievementsList;
    Engine::Handle<Engine::ScrollRect> _scroll;
    std::vector<Engine::Handle<QuestListItemWindowHandler>> _items;

    PlayerInfoController* _playerInfoController = nullptr;
    const ConfigsManager* _configsManager = nullptr;
    QuestsManager* _questsManager = nullptr;
    TalkingPerson _talkingPerson;
    Engine::Subscription _closeClicked;
    Engine::Subscription _claimableChanged;
};

} // namespace ZembraClicker
