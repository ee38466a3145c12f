/*
 * Lays out a quest row and switches it between claimable, locked and counting down. Build creates
 * the widgets once and wires the claim click; Init fills them from the quest's data and has to
 * come before a press, because the press reads the quest and callback stored there. No separate
 * flag says whether the countdown is on: the timer panel's active state is the record, and both
 * Init and the per-frame Update read it. Widgets are reached through handles that are tested
 * first, so a missing one is skipped.
 */
#include "ui/windows/QuestListItemWindowHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
// Shared by the claim button, its grey twin and the timer panel, which therefore lie on top of
// each other; whoever shows one has to hide the other two.
constexpr Vec2 RightColumn{-130.0f, 0.0f};
constexpr Vec2 ClaimButtonSize{220.0f, 120.0f};
constexpr float TextColumnX = 420.0f;
constexpr Engine::Color ProgressColor = Engine::Color::FromRgb(0x7ee06a);

// Switches the whole object that carries the component, so its children, such as a button's
// caption, go with it.
template <typename T> void Show(const Engine::Handle<T>& handle, bool shown)
{
    if (auto* component = handle.Get())
        component->Object().SetActive(shown);
}

// Overload for handles that already point at an object; the reward icons and the locked button are
// kept that way.
void Show(const Engine::Handle<Engine::GameObject>& handle, bool shown)
{
    if (auto* object = handle.Get())
        object->SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}
} // namespace

QuestListItemWindowHandler& QuestListItemWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& parent,
                                                              const std::string& name)
{
    auto& rect = Engine::RectTransform::Of(parent.CreateChild(name));
    rect.SetSizeDelta(Size);
    rect.Object().AddComponent<Engine::Image>().SetSprite(ui.Sprite("PanelRow"));
    Engine::GameObject& row = rect.Object();
    auto& item = row.AddComponent<QuestListItemWindowHandler>();
    Widgets& w = item._widgets;

    // The reward on the left: its currency's icon over the amount.
    auto& reward = UiBuilder::Rect(row, "Reward", {0.0f, 0.5f}, {110.0f, 0.0f}, {170.0f, 190.0f});
    w.RewardsTypeHardCurrencyRoot = ui.Image(reward.Object(), "RewardsTypeHardCurrencyRoot", "IconGem",
                                             {0.5f, 0.5f}, {0.0f, 22.0f}, {110.0f, 110.0f})
                                        .Object()
                                        .GetHandle();
    w.RewardsTypeSoftCurrencyRoot = ui.Image(reward.Object(), "RewardsTypeSoftCurrencyRoot", "IconCoin",
                                             {0.5f, 0.5f}, {0.0f, 22.0f}, {110.0f, 110.0f})
                                        .Object()
                                        .GetHandle();
    w.RewardAmountLabel =
        UiBuilder::Label(reward.Object(), "RewardAmountLabel", "", 40.0f, {0.5f, 0.5f}, {0.0f, -58.0f},
                         {170.0f, 56.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();

    // The goal and how far it has come.
    // Two lines at most, under the row's top lip and over the bar.
    auto& main = UiBuilder::Label(row, "MainLabel", "", 40.0f, {0.0f, 0.5f}, {TextColumnX, 34.0f},
                                  {390.0f, 96.0f}, Engine::TextAlignment::MiddleLeft);
    main.SetWrap(true);
    w.MainLabel = main.GetHandle<Engine::Text>();
    w.MainTextLocalize = UiBuilder::Localize(main, "").GetHandle<Engine::LocalizedText>();
    auto bar = ui.ProgressBar(row, "ProgressSlider", {0.0f, 0.5f}, {TextColumnX, -48.0f}, {390.0f, 56.0f},
                              ProgressColor);
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    // The slider sizes the bar's fill itself, so Init only has to give it a range and a value.
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    w.ProgressSlider = slider.GetHandle<Engine::Slider>();
    w.ProgressLabel = UiBuilder::Label(bar.frame.Object(), "ProgressLabel", "", 32.0f, {0.5f, 0.5f},
                                       {0.0f, 2.0f}, {360.0f, 46.0f})
                          .GetHandle<Engine::Text>();

    // The right column: claim, its grey twin, or the countdown.
    auto& claim = ui.TermButton(row, "ClaimRewardButton", "ButtonGreen", "AchievementsWindow_Claim",
                                {1.0f, 0.5f}, RightColumn, ClaimButtonSize);
    w.ClaimRewardButton = claim.GetHandle<Engine::Button>();
    auto& locked = ui.TermButton(row, "ClaimLockedButton", "ButtonGrey", "AchievementsWindow_Claim",
                                 {1.0f, 0.5f}, RightColumn, ClaimButtonSize);
    // It looks like a claim button but must not react to presses, and no click handler is wired to
    // it either.
    locked.SetInteractable(false);
    w.ClaimLockedButton = locked.Object().GetHandle();
    auto& timerPanel = UiBuilder::Rect(row, "TimerPanel", {1.0f, 0.5f}, RightColumn, {230.0f, 150.0f});
    auto& timer = UiBuilder::Label(timerPanel.Object(), "NextQuestAvailabilityTimerLabel", "", 34.0f,
                                   {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 130.0f},
                                   Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    timer.SetWrap(true);
    w.NextQuestAvailabilityTimerLabel = timer.GetHandle<Engine::Text>();
    // Starts hidden, because IsTimerShown reads this flag and a fresh row has no countdown yet.
    timerPanel.Object().SetActive(false);

    // The lambda refers to the item by reference, so the subscription is kept in that same item
    // and does not outlast it.
    item._claimClicked = Engine::Subscription(claim.onClick, [&item] { item.OnClaimButtonPressed(); });
    return item;
}

std::string QuestListItemWindowHandler::ProgressText(int progress, int target)
{
    return fmt::format("({0}/{1})", progress, target);
}

std::string QuestListItemWindowHandler::RewardText(int amount)
{
    return "x" + std::to_string(amount);
}

std::string QuestListItemWindowHandler::TimeLeftText(double seconds)
{
    // Rounded up, so the last part of a second still reads 00:00:01 and zero appears only when
    // nothing is left. A negative time is raised to 0. For example 90061 seconds give 25:01:01: 25
    // full hours, 1501 minutes modulo 60, and 1 second.
    const long long whole = std::max(0LL, static_cast<long long>(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void QuestListItemWindowHandler::Init(const QuestInfoEntryDto& questInfoEntryDto, int progressCurrentValue,
                                      ClaimedCallback onQuestRewardClaimedCallback,
                                      std::optional<Engine::DateTimeOffset> nextQuestAvailableTime,
                                      bool claimed)
{
    // Kept as a copy, since the claim press and the icon position need the quest long after this
    // call.
    _questInfoEntryDto = questInfoEntryDto;
    _onQuestRewardClaimedCallback = std::move(onQuestRewardClaimedCallback);
    // The countdown belongs to a claimed cycle; a quest counting again has none to show.
    _nextQuestAvailableTime = claimed ? nextQuestAvailableTime : std::nullopt;
    const LogicCriteria& criteria = questInfoEntryDto.CompleteCriteria;

    if (auto* localize = _widgets.MainTextLocalize.Get())
    {
        // Both numbers are set before the term and the refresh, so the text is written with this
        // quest's values and not those of an earlier Init.
        localize->SetParameterValue("CRITERIAVALUE", std::to_string(criteria.CriteriaValue));
        localize->SetParameterValue("ADDITIONAL", std::to_string(criteria.AdditionalCriteriaValue));
        localize->SetTerm(questInfoEntryDto.Text);
        // The same term again sets nothing by itself; the text is written here every time.
        localize->Refresh();
    }
    else
        SetText(_widgets.MainLabel, questInfoEntryDto.Text);

    if (auto* slider = _widgets.ProgressSlider.Get())
    {
        // The upper end is at least 1, so a target of 0 still leaves the slider a range that is
        // not empty.
        slider->SetRange(0.0f, static_cast<float>(std::max(criteria.CriteriaValue, 1)));
        // Set without notifying, as this is a display update and not a change made by the player.
        slider->SetValueWithoutNotify(static_cast<float>(progressCurrentValue));
    }
    // Progress is not clamped here: 12 of 10 reads "(12/10)".
    SetText(_widgets.ProgressLabel, ProgressText(progressCurrentValue, criteria.CriteriaValue));

    // Both icons go off first, so a row initialised again drops its old icon, and an unknown
    // reward type shows none.
    Show(_widgets.RewardsTypeHardCurrencyRoot, false);
    Show(_widgets.RewardsTypeSoftCurrencyRoot, false);
    switch (questInfoEntryDto.QuestReward.GameRewardType)
    {
    case GameRewardType::HardCurrency:
        Show(_widgets.RewardsTypeHardCurrencyRoot, true);
        break;
    case GameRewardType::SoftCurrency:
        Show(_widgets.RewardsTypeSoftCurrencyRoot, true);
        break;
    default:
        Engine::Log::Error(fmt::format("Trying to initialize QuestListItem with unknown reward type: {0}",
                                       GameRewardTypeName(questInfoEntryDto.QuestReward.GameRewardType)));
        break;
    }
    SetText(_widgets.RewardAmountLabel, RewardText(questInfoEntryDto.QuestReward.GameRewardValue));

    // Reaching the target exactly is enough: 10 of 10 can be claimed, 9 of 10 cannot. A claimed
    // quest never counts as reached, whatever its progress.
    const bool reached = progressCurrentValue >= criteria.CriteriaValue && !claimed;
    Show(_widgets.ClaimRewardButton, reached);
    // Has to run before the next line, which asks whether the timer panel is up. In the other
    // order the locked button would be chosen from the panel's previous state.
    RefreshTimer();
    Show(_widgets.ClaimLockedButton, !reached && !IsTimerShown());
}

// The row changes its own look first and calls the window's callback last, so the callback finds
// the claim button or the whole row already hidden.
void QuestListItemWindowHandler::OnClaimButtonPressed()
{
    std::optional<Engine::DateTimeOffset> next;
    if (_questInfoEntryDto.QuestType == QuestType::Daily)
    {
        // One day is added to the local time and only the date is kept, so the wait ends at the
        // start of the next local day and not 24 hours after the press. A claim at 15:30 on the
        // 4th aims at the 5th, 0:00.
        next = GetRuntime().GetClock().LocalNow().AddSeconds(86400.0).Date();
        _nextQuestAvailableTime = next;
        Show(_widgets.ClaimRewardButton, false);
        Show(_widgets.ClaimLockedButton, false);
        RefreshTimer();
    }
    else
        Object().SetActive(false);
    // For a quest that is not daily, next is still empty here, which tells the callback that no
    // further cycle is scheduled.
    if (_onQuestRewardClaimedCallback)
        _onQuestRewardClaimedCallback(_questInfoEntryDto.Id, next, GetRewardIconPosition());
}

Engine::Vec3 QuestListItemWindowHandler::GetRewardIconPosition() const
{
    const GameRewardType type = _questInfoEntryDto.QuestReward.GameRewardType;
    if (type != GameRewardType::HardCurrency && type != GameRewardType::SoftCurrency)
        Engine::Log::Error(
            fmt::format("Trying to get reward icon position of QuestListItem with unknown reward type: {0}",
                        GameRewardTypeName(type)));
    // Anything that is not hard currency uses the soft currency icon's place, so an unknown type
    // is logged but still gets a position.
    const auto& root = type == GameRewardType::HardCurrency ? _widgets.RewardsTypeHardCurrencyRoot
                                                            : _widgets.RewardsTypeSoftCurrencyRoot;
    if (const auto* icon = root.Get())
        return icon->WorldPosition();
    // With no icon to point at, the row's own position serves as the starting point.
    return Object().WorldPosition();
}

bool QuestListItemWindowHandler::IsTimerShown() const
{
    // The label's parent is the timer panel built around it, so moving the label under another
    // object would break both this and ShowTimerPanel.
    const auto* label = _widgets.NextQuestAvailabilityTimerLabel.Get();
    const auto* panel = label ? label->Object().Parent() : nullptr;
    // The panel's own flag is read, not whether its parents are active, so the answer holds while
    // the window is hidden.
    return panel && panel->ActiveSelf();
}

void QuestListItemWindowHandler::ShowTimerPanel(bool shown)
{
    if (auto* label = _widgets.NextQuestAvailabilityTimerLabel.Get())
        if (auto* panel = label->Object().Parent())
            panel->SetActive(shown);
}

void QuestListItemWindowHandler::RefreshTimer()
{
    const Engine::DateTimeOffset now = GetRuntime().GetClock().UtcNow();
    // At the exact moment of availability the panel still shows 00:00:00; it goes away once the
    // clock has passed it. The buttons are not touched here, they are set again by the next Init.
    if (!_nextQuestAvailableTime || now > *_nextQuestAvailableTime)
    {
        ShowTimerPanel(false);
        return;
    }
    ShowTimerPanel(true);
    SetText(_widgets.NextQuestAvailabilityTimerLabel,
            "Available in " + TimeLeftText(_nextQuestAvailableTime->SecondsSince(now)));
}

void QuestListItemWindowHandler::Update(float)
{
    // Once RefreshTimer has hidden the panel this test fails, so a finished countdown costs no
    // further work until Init or a claim shows the panel again.
    if (_nextQuestAvailableTime && IsTimerShown())
        RefreshTimer();
}

} // namespace ZembraClicker
