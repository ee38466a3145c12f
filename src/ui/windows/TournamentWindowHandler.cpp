/*
 * Shows the tournament standings, the player's own row, the time left and a second view with the
 * rewards by place. On opening, Init merges the player into the ranking table to make a list of
 * row data, and LayoutVisibleRows lays a small pool of row widgets over the scrolled part of it.
 * The same layout step runs on scroll events and on each Update, and does little unless the first
 * row in view has changed. Each pool slot remembers the list index it shows, and that memory must
 * be cleared whenever the row data is rebuilt.
 */
#include "ui/windows/TournamentWindowHandler.h"

#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "meta/RankingTableManager.h"
#include "meta/TournamentScoring.h"
#include "ui/MainScreenTimersHandler.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{1000.0f, 1560.0f};
// Rows are 116 high, so this leaves a gap of 10 between them.
constexpr float RowStep = 126.0f;
// Keeps the first and last rows off the list frame's rounded border.
constexpr float ListPadding = 26.0f;
constexpr float ListTop = -270.0f;
// Leaves room for the player's fixed row, which is centred 80 above the bottom and reaches up to
// 138.
constexpr float ListBottom = 170.0f;
// Enough rows to cover the viewport while one scrolls out and the next in.
constexpr int PoolSize = 10;
constexpr Engine::Vec2 TopLeft{0.0f, 1.0f};
constexpr Engine::Vec2 TopCentre{0.5f, 1.0f};
constexpr Engine::Vec2 TopRight{1.0f, 1.0f};

struct RewardLine
{
    const char* places;
    int reward;
};
// These amounts are only printed in the rewards view. Payment goes through RankingTableManager, so
// an edit here changes the text and not the payout.
constexpr RewardLine RewardLines[] = {{"1", 450},         {"2", 350},          {"3", 250},
                                      {"4 - 10", 100},    {"11 - 50", 50},     {"51 - 100", 30},
                                      {"101 - 1000", 20}, {"1001 - 5000", 15}, {"5001 - 10000", 10}};
// Plates 92 high leave 12 between them; nine lines run from -150 down to -150 - 8 * 104 = -982.
constexpr float RewardLineStep = 104.0f;
} // namespace

TournamentWindowHandler& TournamentWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "TournamentWindow", "TournamentWindow_Title", PanelSize,
                           "TournamentCloseButton", {0.0f, -40.0f});
    auto& window = parts.root.AddComponent<TournamentWindowHandler>();
    Engine::GameObject& content = parts.content;

    auto& top = ui.Image(content, "TopImage", "IconTournament", TopLeft, {100.0f, -100.0f}, {170.0f, 170.0f});
    window._topImage = top.GetHandle<Engine::Image>();
    window._defaultSprite = ui.Sprite("IconTournament");
    window._rewardsInfoSprite = ui.Sprite("MedalGold");
    UiBuilder::Localize(
        UiBuilder::Label(content, "PlaceCaption", "", 44.0f, TopCentre, {40.0f, -50.0f}, {420.0f, 60.0f}),
        "TournamentWindow_Place");
    window._currentuserPlace =
        UiBuilder::Label(content, "CurrentUserPlace", "", 92.0f, TopCentre, {40.0f, -140.0f},
                         {420.0f, 100.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    auto& info =
        ui.IconButton(content, "TournamentInfoButton", "MedalGold", "", TopRight, {-80.0f, -100.0f}, 130.0f);
    auto& endsIn = UiBuilder::Label(content, "EndsIn", "", 42.0f, TopCentre, {-190.0f, -222.0f},
                                    {360.0f, 60.0f}, Engine::TextAlignment::MiddleRight);
    UiBuilder::Localize(endsIn, "TournamentWindow_EndsIn");
    window._timerTournamentEnd =
        UiBuilder::Label(content, "TimerTournamentEnd", "00:00:00", 46.0f, TopCentre, {160.0f, -222.0f},
                         {300.0f, 60.0f}, Engine::TextAlignment::MiddleLeft, UiBuilder::Gold)
            .GetHandle<Engine::Text>();

    // The standings: a clipped viewport whose content is as tall as the hundred rows; a pool of
    // rows is moved over the part in view.
    auto& list = Engine::RectTransform::Of(content.CreateChild("PlayersList"));
    list.Stretch();
    list.SetOffsetMax({0.0f, ListTop});
    list.SetOffsetMin({0.0f, ListBottom});
    list.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelInner"));
    list.Object().AddComponent<Engine::RectMask>();
    auto& scroll = list.Object().AddComponent<Engine::ScrollRect>();
    auto& rows = Engine::RectTransform::Of(list.Object().CreateChild("ParentForPlayersList"));
    // Anchored and pivoted at the top edge, so the content's y is 0 at the start of the list and
    // grows as it scrolls down. LayoutVisibleRows relies on this.
    rows.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rows.SetPivot({0.5f, 1.0f});
    // Full height for 100 rows: 100 * 126 + 2 * 26 = 12652. Init sets it again from the real row
    // count.
    rows.SetSizeDelta({0.0f, PlayersListLength * RowStep + 2.0f * ListPadding});
    rows.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&rows);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Clamped);
    window.ParentForPlayersList = rows.GetHandle<Engine::RectTransform>();
    window._scroll = scroll.GetHandle<Engine::ScrollRect>();
    for (int i = 0; i < PoolSize; ++i)
    {
        // All rows start at the same spot; LayoutVisibleRows moves each to its place when it first
        // fills it.
        auto& row = TournamentPlayerPanelHandler::Build(
            ui, rows.Object(), "PlayerStatsPanel" + std::to_string(i), TopCentre, {0.0f, 0.0f});
        window._pool.push_back(row.GetHandle<TournamentPlayerPanelHandler>());
        // Runs parallel to _pool. The value -1 matches no list index, so the slot's first layout
        // always fills it.
        window._poolIndex.push_back(-1);
    }
    window._scrolled =
        Engine::Subscription(scroll.onValueChanged, [&window](Engine::Vec2) { window.LayoutVisibleRows(); });

    auto& self =
        TournamentPlayerPanelHandler::Build(ui, content, "CurrentPlayerPanel", {0.5f, 0.0f}, {0.0f, 80.0f});
    window.CurrentPlayerPanel = self.GetHandle<TournamentPlayerPanelHandler>();
    // These two are hidden together when the rewards view takes their space.
    window._defaultViewObjects = {list.Object().GetHandle(), self.Object().GetHandle()};

    // The rewards by place, in the standings' space.
    auto& rewards = Engine::RectTransform::Of(content.CreateChild("RewardsInfo"));
    rewards.Stretch();
    rewards.SetOffsetMax({0.0f, ListTop});
    // Reaches lower than the list does, since the player's own row is hidden while this view is
    // up.
    rewards.SetOffsetMin({0.0f, 40.0f});
    rewards.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelInner"));
    UiBuilder::Localize(UiBuilder::Label(rewards.Object(), "Caption", "", 50.0f, TopCentre, {0.0f, -55.0f},
                                         {700.0f, 70.0f}, Engine::TextAlignment::MiddleCenter,
                                         UiBuilder::Gold),
                        "TournamentWindow_Rewards");
    float y = -150.0f;
    for (const RewardLine& line : RewardLines)
    {
        auto& row = ui.Image(rewards.Object(), std::string("Reward_") + line.places, "PanelRow", TopCentre,
                             {0.0f, y}, {820.0f, 92.0f});
        UiBuilder::Label(row.Object(), "Places", line.places, 42.0f, {0.0f, 0.5f}, {220.0f, 0.0f},
                         {380.0f, 64.0f}, Engine::TextAlignment::MiddleLeft);
        ui.Image(row.Object(), "Gem", "IconGem", {1.0f, 0.5f}, {-70.0f, 0.0f}, {64.0f, 64.0f});
        UiBuilder::Label(row.Object(), "Reward", std::to_string(line.reward), 44.0f, {1.0f, 0.5f},
                         {-200.0f, 0.0f}, {180.0f, 64.0f}, Engine::TextAlignment::MiddleRight,
                         UiBuilder::Gold);
        y -= RewardLineStep;
    }
    // Must agree with _showingDefault, which starts as true; ToggleInfoPanel flips both views from
    // that flag.
    rewards.Object().SetActive(false);
    window._rewardsInfoView = rewards.Object().GetHandle();

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(info.onClick, [&window] { window.ToggleInfoPanel(); });
    return window;
}

void TournamentWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                        RankingTableManager& rankingTableManager,
                                        MainScreenTimersHandler& timers)
{
    ConstructWindow(mainUi, sounds);
    _rankingTableManager = &rankingTableManager;
    _timers = timers.GetHandle<MainScreenTimersHandler>();
}

void TournamentWindowHandler::Init()
{
    // Cleared first, so without a ranking manager the list is empty rather than out of date.
    _rows.clear();
    if (!_rankingTableManager)
        return;
    RankingTableManager& ranking = *_rankingTableManager;
    ranking.UpdateRankingPositions(false);
    const std::string score = ranking.GetUserMoneyFromTheStartOfTourney().ToString();
    const int place = ranking.GetUserPlace();
    const auto& table = ranking.RankingTable();
    std::size_t bot = 0;
    // The table holds the opponents only, so it has its own counter and the player is slotted in
    // between. With place 3, rows 1 and 2 take entries 0 and 1, row 3 is the player, and row 4
    // takes entry 2. A place beyond 100 is never met, and the list is then opponents only.
    for (int row = 0; row < PlayersListLength; ++row)
    {
        // Tested before the end of the table, so a player ranked right behind the last opponent
        // still gets a row.
        if (place == row + 1)
        {
            _rows.push_back({std::to_string(place), SelfName, score, TournamentPlayerPanelState::Self});
            continue;
        }
        if (bot >= table.size())
            break;
        _rows.push_back({std::to_string(row + 1), table[bot].Name, table[bot].LastCalculatedMoney.ToString(),
                         TournamentPlayerPanelState::Opponent});
        ++bot;
    }
    // The label and the fixed row use this text instead of the plain number, as the place may lie
    // outside the table.
    const std::string placeText = TournamentScoring::PlaceText(place, static_cast<int>(table.size()));
    if (auto* self = CurrentPlayerPanel.Get())
        self->Init(placeText, SelfName, score, TournamentPlayerPanelState::Self);
    if (auto* text = _currentuserPlace.Get())
        text->SetText(placeText);
    // The scroll range follows the real number of rows, so a short list does not scroll into empty
    // space.
    if (auto* rows = ParentForPlayersList.Get())
        rows->SetSizeDelta({0.0f, static_cast<float>(_rows.size()) * RowStep + 2.0f * ListPadding});
    // The indexes may be the same as before while the data behind them is new. Without this reset,
    // LayoutVisibleRows would skip those slots and leave old names and scores on screen.
    std::fill(_poolIndex.begin(), _poolIndex.end(), -1);
    LayoutVisibleRows();
}

void TournamentWindowHandler::LayoutVisibleRows()
{
    auto* rows = ParentForPlayersList.Get();
    if (!rows)
        return;
    // The padding above the first row is not part of any row, so it is taken off, and the result
    // is held at zero while only the padding has scrolled out.
    const float scrolled = std::max(0.0f, rows->AnchoredPosition().y - ListPadding);
    const int count = static_cast<int>(_rows.size());
    // With the content at y = 400, scrolled is 374 and 374 / 126 is 2.97, so the first row is
    // index 2 and the pool covers 2 to 11.
    int first = static_cast<int>(std::floor(scrolled / RowStep));
    // Near the end the pool stays on the last ten rows: with 100 rows, first stops at 90. With
    // fewer than ten rows the upper limit is 0 and the spare slots are hidden below.
    first = std::clamp(first, 0, std::max(0, count - PoolSize));
    for (int slot = 0; slot < static_cast<int>(_pool.size()); ++slot)
    {
        auto* row = _pool[static_cast<std::size_t>(slot)].Get();
        if (!row)
            continue;
        const int index = first + slot;
        if (index >= count)
        {
            row->Object().SetActive(false);
            continue;
        }
        row->Object().SetActive(true);
        // This makes the call cheap enough for every frame. The index is first plus slot, so
        // nothing is touched until first changes, and then every slot is moved and refilled.
        if (_poolIndex[static_cast<std::size_t>(slot)] == index)
            continue;
        _poolIndex[static_cast<std::size_t>(slot)] = index;
        // Rows are placed by their centre, hence the half step: index 0 sits at -26 - 63 = -89 and
        // index 2 at -341.
        Engine::RectTransform::Of(row->Object())
            .SetAnchoredPosition({0.0f, -ListPadding - RowStep * (static_cast<float>(index) + 0.5f)});
        const RowData& data = _rows[static_cast<std::size_t>(index)];
        row->Init(data.Place, data.Name, data.Money, data.State);
    }
}

// The result is a pooled widget that shows another player after scrolling, so do not keep the
// pointer. The pool can reach past the clipped area, so the row may be partly or fully out of
// sight.
TournamentPlayerPanelHandler* TournamentWindowHandler::VisibleRow(int index) const
{
    for (std::size_t slot = 0; slot < _pool.size(); ++slot)
        if (_poolIndex[slot] == index)
            if (auto* row = _pool[slot].Get(); row && row->Object().ActiveSelf())
                return row;
    return nullptr;
}

void TournamentWindowHandler::ToggleInfoPanel()
{
    // One flag drives both views and the icon, so they cannot get out of step.
    _showingDefault = !_showingDefault;
    for (const auto& object : _defaultViewObjects)
        if (auto* o = object.Get())
            o->SetActive(_showingDefault);
    if (auto* rewards = _rewardsInfoView.Get())
        rewards->SetActive(!_showingDefault);
    if (auto* image = _topImage.Get())
        image->SetSprite(_showingDefault ? _defaultSprite : _rewardsInfoSprite);
}

void TournamentWindowHandler::OnOpening()
{
    // Comes first because it sets the content height, on which the scroll position below depends.
    Init();
    if (auto* scroll = _scroll.Get())
    {
        // Ends any glide left from the last time, which would otherwise carry the list away from
        // the top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // Init laid the rows out for the old scroll position, so the pool is placed again now that the
    // list is at the top.
    LayoutVisibleRows();
    // Shows the right time at once instead of waiting for the first tick.
    RefreshTimer();
    // Subscribed only while the window is open; OnClosed drops it.
    if (auto* timers = _timers.Get())
        _tick = Engine::Subscription(timers->TimersUpdated, [this] { RefreshTimer(); });
}

void TournamentWindowHandler::OnOpened()
{
    OnWindowOpened.Raise();
}

void TournamentWindowHandler::Update(float)
{
    LayoutVisibleRows();
}

void TournamentWindowHandler::OnClosed()
{
    // Assigning an empty subscription releases the timer callback, so a closed window does no work
    // per tick.
    _tick = Engine::Subscription();
}

void TournamentWindowHandler::RefreshTimer()
{
    if (auto* text = _timerTournamentEnd.Get(); text && _rankingTableManager)
        text->SetText(TournamentScoring::EndTimerText(_rankingTableManager->GetTimeUntilTourneyEnd()));
}

} // namespace ZembraClicker
