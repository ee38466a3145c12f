/*
 * Builds the quests window once, then refills its rows from the quests service at every opening
 * and after every claim. Build makes the fixed parts and the first list row, Construct connects
 * the services, and OnOpening calls Init, which binds rows to quests through FillItem. A claim
 * button leads to OnQuestRewardClaimed, which has the service pay, starts the effects and runs
 * Init again. The rows in _items are reused by position, so a row may stand for another quest
 * after a refill. Build must come before Construct, and Init does nothing until the services are
 * set.
 */
#include "ui/windows/AchievementsWindowHandler.h"

#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/render/RectMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayout.h"
#include "meta/QuestsManager.h"
#include "ui/MainUiCanvasHandler.h"

#include <algorithm>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{1000.0f, 1560.0f};
constexpr Vec2 PanelOffset{0.0f, -60.0f};
constexpr float HeaderHeight = 70.0f;
// The Y values count down from the top edge of the content, hence the minus signs. The daily rows
// are placed by their centres, 235 units apart (-190 and -425).
constexpr float DailyHeaderY = -40.0f;
constexpr float DailyQuest1Y = -190.0f;
constexpr float DailyQuest2Y = -425.0f;
constexpr float AchievementsHeaderY = -595.0f;
// Top edge of the list's viewport; the list takes all the height left below it, so moving the
// items above means moving this too.
constexpr float ListTop = -650.0f;
constexpr float ListSpacing = 14.0f;
constexpr float ListPadding = 16.0f;

void Header(Engine::GameObject& parent, const std::string& name, const std::string& term, float y)
{
    auto& label = UiBuilder::Label(parent, name, "", 50.0f, {0.5f, 1.0f}, {0.0f, y}, {860.0f, HeaderHeight},
                                   Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    UiBuilder::Localize(label, term);
}

// Build leaves the placing to the caller; the daily rows get fixed places here, while the
// achievement rows are arranged by the list's VerticalLayout.
QuestListItemWindowHandler& DailyItem(const UiBuilder& ui, Engine::GameObject& parent,
                                      const std::string& name, float y)
{
    auto& item = QuestListItemWindowHandler::Build(ui, parent, name);
    Engine::RectTransform::Of(item.Object())
        .Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, y}, QuestListItemWindowHandler::Size);
    return item;
}
} // namespace

AchievementsWindowHandler& AchievementsWindowHandler::Build(const UiBuilder& ui,
                                                            Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "AchievementsWindow", "AchievementsWindow_Title", PanelSize,
                           "AchievementsCloseButton", PanelOffset);
    auto& window = parts.root.AddComponent<AchievementsWindowHandler>();
    // The window keeps its own copy of the builder because rows are also built later, when the
    // list grows. It has to be set before GetOrCreateItem, which dereferences it.
    window._ui.emplace(ui);

    Header(parts.content, "DailyHeader", "AchievementsWindow_Daily", DailyHeaderY);
    window.DailyQuest1 =
        DailyItem(ui, parts.content, "DailyQuest1", DailyQuest1Y).GetHandle<QuestListItemWindowHandler>();
    window.DailyQuest2 =
        DailyItem(ui, parts.content, "DailyQuest2", DailyQuest2Y).GetHandle<QuestListItemWindowHandler>();
    Header(parts.content, "AchievementsHeader", "AchievementsWindow_Achievements", AchievementsHeaderY);

    // The achievements: a clipped viewport whose content grows with its rows.
    auto& viewport = Engine::RectTransform::Of(parts.content.CreateChild("AchievementsList"));
    viewport.Stretch();
    // After Stretch the viewport covers the whole content area; this pulls its top edge down by
    // 650 units and leaves the other sides alone.
    viewport.SetOffsetMax({0.0f, ListTop});
    viewport.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelInner"));
    viewport.Object().AddComponent<Engine::RectMask>();
    auto& scroll = viewport.Object().AddComponent<Engine::ScrollRect>();
    auto& content = Engine::RectTransform::Of(viewport.Object().CreateChild("ParentForAchievementsList"));
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With anchors and pivot at the top edge, the content grows downwards as rows are added and
    // the first row keeps its place.
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, QuestListItemWindowHandler::Size.y});
    auto& layout = content.Object().AddComponent<Engine::VerticalLayout>();
    layout.SetFitContent(true);
    layout.SetSpacing(ListSpacing);
    layout.SetPadding({ListPadding, ListPadding, ListPadding, ListPadding});
    scroll.SetContent(&content);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Clamped);
    // Must be stored before the first GetOrCreateItem call, which uses it as the parent of the new
    // row.
    window.ParentForAchievementsList = content.Object().GetHandle();
    window._scroll = scroll.GetHandle<Engine::ScrollRect>();

    // The template row, index 0.
    window.GetOrCreateItem(0).Object().SetActive(false);
    window._closeClicked =
        Engine::Subscription(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

// Keeps plain pointers to the three services, so they must outlive the window. A null
// talkingPerson is allowed and merely leaves out the narrator.
void AchievementsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                          PlayerInfoController& playerInfoController,
                                          const ConfigsManager& configsManager, QuestsManager& questsManager,
                                          TalkingPerson talkingPerson)
{
    ConstructWindow(mainUi, sounds);
    _playerInfoController = &playerInfoController;
    _configsManager = &configsManager;
    _questsManager = &questsManager;
    _talkingPerson = std::move(talkingPerson);
    // The callback holds a handle instead of a reference, so it does nothing once the canvas is
    // gone.
    Engine::Handle<MainUiCanvasHandler> mainUiHandle = mainUi.GetHandle<MainUiCanvasHandler>();
    _claimableChanged = Engine::Subscription(questsManager.OnClaimableRewardAvailableChanged,
                                             [mainUiHandle](bool available)
                                             {
                                                 if (auto* m = mainUiHandle.Get())
                                                     m->SetQuestRewardClaimable(available);
                                             });
    // The event reports changes, so the state at this moment has to be passed on once by hand.
    mainUi.SetQuestRewardClaimable(questsManager.IsAnyRewardClaimable());
}

// Refills before the narrator speaks. The narrator line depends on a flag in the player info and
// not in the window, so reopening the window does not repeat it.
void AchievementsWindowHandler::OnOpening()
{
    Init();
    if (_playerInfoController && !_playerInfoController->OpenedAchievementsWindow && _talkingPerson)
    {
        // Kept unset while there is no narrator, so the first visit with one still hears it.
        _talkingPerson(NarratorDialog);
        _playerInfoController->OpenedAchievementsWindow = true;
    }
}

// Returns the row at index, switched on. A live row is reused; a new one is built when the index
// is past the end or the handle there has lost its object. With one row in _items, index 0 gives
// that row back, while index 1 builds QuestItemPanel1 and grows the vector to two.
QuestListItemWindowHandler& AchievementsWindowHandler::GetOrCreateItem(int index)
{
    if (index < static_cast<int>(_items.size()))
        if (auto* item = _items[static_cast<std::size_t>(index)].Get())
        {
            item->Object().SetActive(true);
            return *item;
        }
    auto& item = QuestListItemWindowHandler::Build(*_ui, *ParentForAchievementsList.Get(),
                                                   std::string(ItemPrefix) + std::to_string(index));
    if (static_cast<int>(_items.size()) <= index)
        _items.resize(static_cast<std::size_t>(index) + 1);
    _items[static_cast<std::size_t>(index)] = item.GetHandle<QuestListItemWindowHandler>();
    return item;
}

// Binds a row to a quest, or hides it when the configuration or the player's progress lacks that
// quest. It uses both managers unchecked, so callers must go through the test at the top of Init.
void AchievementsWindowHandler::FillItem(QuestListItemWindowHandler& item, int questId)
{
    const QuestInfoEntryDto* quest = _configsManager->GetQuestInfoById(questId);
    const PlayerQuestInfo* progress = _questsManager->Progress(questId);
    if (!quest || !progress)
    {
        item.Object().SetActive(false);
        return;
    }
    item.Object().SetActive(true);
    // The row keeps this callback, so it goes through a handle and a click after the window is
    // gone has no effect.
    Engine::Handle<AchievementsWindowHandler> self = GetHandle<AchievementsWindowHandler>();
    item.Init(
        *quest, progress->QuestProgress,
        [self](int id, std::optional<Engine::DateTimeOffset> next, Engine::Vec3 position)
        {
            if (auto* window = self.Get())
                window->OnQuestRewardClaimed(id, next, position);
        },
        progress->NextQuestAvailableTime, progress->QuestRewardClaimed);
}

void AchievementsWindowHandler::Init()
{
    if (!_configsManager || !_questsManager || !ParentForAchievementsList)
        return;
    if (auto* daily = DailyQuest1.Get())
        FillItem(*daily, QuestsManager::DailyQuest1Id);
    if (auto* daily = DailyQuest2.Get())
        FillItem(*daily, QuestsManager::DailyQuest2Id);

    // The position in this list decides the row: listed[0] goes to row 0, and so on.
    // GetOrCreateItem is called with rising indices, so _items grows without gaps.
    const std::vector<int> listed = _questsManager->AchievementsToList();
    for (std::size_t i = 0; i < listed.size(); ++i)
        FillItem(GetOrCreateItem(static_cast<int>(i)), listed[i]);
    // Rows past the last chain go (at the end of the frame: a claim button of one of them may be
    // the caller); the first stays, hidden, as the template.
    for (std::size_t i = std::max<std::size_t>(listed.size(), 1); i < _items.size(); ++i)
        if (auto* item = _items[i].Get())
        {
            // Hidden at once, because the object itself lives on until the end of the frame.
            item->Object().SetActive(false);
            GetRuntime().Destroy(item->Object());
        }
    // Drops the handles of the destroyed rows. With five rows and three quests listed, rows 3 and
    // 4 go and three handles stay; with none listed one stays, which keeps front() below valid.
    _items.resize(std::max<std::size_t>(listed.size(), 1));
    if (listed.empty())
        if (auto* first = _items.front().Get())
            first->Object().SetActive(false);
}

// The icon position comes by value, so it still holds after Init has given the row to another
// quest.
void AchievementsWindowHandler::OnQuestRewardClaimed(int questId, std::optional<Engine::DateTimeOffset>,
                                                     Engine::Vec3 rewardIconPosition)
{
    if (!_questsManager)
        return;
    // The service checks the claim and pays; the window shows it.
    const std::optional<GameReward> reward = _questsManager->ClaimReward(questId);
    // Without a reward, or without a main screen to draw on, the effects are left out and the
    // refill still runs.
    if (reward)
        if (auto* mainUi = MainUi())
            switch (reward->GameRewardType)
            {
            // The splash is chosen by name; both names used here stand in the splash screen's
            // Looks table.
            case GameRewardType::HardCurrency:
                mainUi->AnimateFlyingHardCurrency(rewardIconPosition.XY(), false);
                mainUi->ShowSplashForBonusEffect("HardCurrency");
                break;
            case GameRewardType::SoftCurrency:
                mainUi->AnimateFlyingSoftCurrency(rewardIconPosition.XY(), false);
                mainUi->ShowSplashForBonusEffect("SoftCurrency");
                break;
            default:
                break;
            }
    // Has to follow ClaimReward, so that the rows show the progress as it is after the claim.
    Init();
    _questsManager->RewardClaimed(questId);
}

// Index 0 or 1; another index gives null, as does a row whose object is gone.
QuestListItemWindowHandler* AchievementsWindowHandler::DailyQuest(int index) const
{
    return index == 0 ? DailyQuest1.Get() : index == 1 ? DailyQuest2.Get() : nullptr;
}

// Rows whose object is gone are left out, so a position in the result need not equal the row's
// index in _items.
std::vector<QuestListItemWindowHandler*> AchievementsWindowHandler::AchievementRows() const
{
    std::vector<QuestListItemWindowHandler*> rows;
    for (const auto& handle : _items)
        if (auto* item = handle.Get())
            rows.push_back(item);
    return rows;
}

QuestListItemWindowHandler* AchievementsWindowHandler::RowForQuest(int questId)
{
    // Hidden rows are passed over because FillItem hides a row without rebinding it, so it may
    // still carry the id of an earlier quest.
    for (auto* daily : {DailyQuest1.Get(), DailyQuest2.Get()})
        if (daily && daily->Object().ActiveSelf() && daily->QuestId() == questId)
            return daily;
    for (auto* row : AchievementRows())
        if (row->Object().ActiveSelf() && row->QuestId() == questId)
        {
            // The daily rows stand outside the scroll area, so scrolling is needed for list rows
            // alone.
            if (auto* scroll = _scroll.Get())
                scroll->ScrollTo(Engine::RectTransform::Of(row->Object()));
            return row;
        }
    return nullptr;
}

} // namespace ZembraClicker
