/*
 * Presents one level's rewards at a time and draws the progress toward further reward levels.
 * Build lays out the widgets, and Construct subscribes to two player events that both lead to
 * ShowLevel, which hands the opening to the main UI's queue or opens directly when there is no
 * main UI. OnOpening asks the player state to pay and fills in the amounts, labels and marks;
 * OnOpened then animates from what it left behind, namely the slider target and whether the
 * progress panel is active. Construct must come before the first opening, because OnOpening fills
 * in nothing without the player and the configuration.
 */
#include "ui/windows/LevelUpWindowHandler.h"

#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/RoutineRunner.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/UiAnimations.h"

#include <algorithm>

namespace ZembraClicker
{

using Engine::Vec2;

// Steps through the list three entries at a time, so neighbouring stretches share an end. With
// reward levels 0, 5, 10, 15, 20, 25, 30, level 15 still ends the first stretch, while level 16
// falls in the second: labels 15, 20, 25, 30, slider 1/15, marks at 1/3 and 2/3. Level 31 is past
// the last stretch, so found stays false.
LevelUpWindowHandler::RewardBracket
LevelUpWindowHandler::FindRewardBracket(const std::vector<int>& rewardLevels, int currentLevel)
{
    RewardBracket bracket;
    const int count = static_cast<int>(rewardLevels.size());
    // A stretch needs two ends and two marks. This check also keeps the read of entry 3 below in
    // range.
    if (count < 4)
        return bracket;
    int start = -1;
    // Handled apart from the loop because the loop's lower bound is exclusive, so a player at or
    // below the first reward level would match nothing there. The loop takes full stretches only:
    // with six entries it tries just entries 0 to 3.
    if (currentLevel < rewardLevels[3])
        start = 0;
    else
        for (int k = 0; k + 3 < count; k += 3)
            if (rewardLevels[static_cast<std::size_t>(k)] < currentLevel &&
                currentLevel <= rewardLevels[static_cast<std::size_t>(k) + 3])
            {
                start = k;
                break;
            }
    if (start < 0)
        return bracket;
    auto at = [&](int i)
    { return rewardLevels[static_cast<std::size_t>(start) + static_cast<std::size_t>(i)]; };
    // A list that begins at level 0 is drawn from level 1, and the span is measured from there
    // too. For 0, 5, 10, 15 at level 8 the span is 14, the slider is 7/14 = 0.5, and the marks sit
    // at 4/14 and 9/14.
    const int a = at(0) == 0 ? 1 : at(0);
    const int b = at(3);
    bracket.found = true;
    bracket.labels = {a, at(1), at(2), b};
    const float span = static_cast<float>(b - a);
    // The clamp holds a level below the stretch's start at 0. A stretch with no length counts as
    // full, which avoids dividing by zero.
    auto fraction = [&](int level)
    { return span > 0.0f ? std::clamp(static_cast<float>(level - a) / span, 0.0f, 1.0f) : 1.0f; };
    bracket.slider = fraction(currentLevel);
    bracket.icon2 = fraction(at(1));
    bracket.icon3 = fraction(at(2));
    return bracket;
}

// Creates the star, rewards and progress panels and keeps handles to the parts that change. The
// level number and the reward amounts stay blank here, since they depend on the level shown and
// are written by OnOpening.
LevelUpWindowHandler& LevelUpWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "LevelUpWindow", "LevelUpWindow_Title", {940.0f, 1240.0f},
                           "LevelUpCloseButton");
    auto& window = parts.root.AddComponent<LevelUpWindowHandler>();
    Engine::GameObject& content = parts.content;

    auto& main = UiBuilder::Rect(content, "MainPanel", {0.5f, 1.0f}, {0.0f, -170.0f}, {400.0f, 300.0f});
    ui.Image(main.Object(), "Star", "IconStar", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    window.LevelText =
        UiBuilder::Label(main.Object(), "LevelText", "", 110.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 140.0f})
            .GetHandle<Engine::Text>();
    window.MainPanel = main.Object().GetHandle();

    auto& rewards =
        ui.Image(content, "RewardsPanel", "PanelInner", {0.5f, 0.5f}, {0.0f, 44.0f}, {780.0f, 260.0f});
    // Clear of the box's frame and lip.
    UiBuilder::Localize(UiBuilder::Label(rewards.Object(), "Caption", "", 40.0f, {0.5f, 1.0f}, {0.0f, -60.0f},
                                         {700.0f, 56.0f}),
                        "LevelUpWindow_Rewards");
    // Makes one reward slot, an icon with an amount beside it. It returns the slot's handle, for
    // showing or hiding the whole slot, and passes the amount's handle back through the last
    // parameter.
    auto reward =
        [&](const std::string& name, std::string_view icon, float x, Engine::Handle<Engine::Text>& text)
    {
        auto& slot = UiBuilder::Rect(rewards.Object(), name, {0.5f, 0.5f}, {x, -30.0f}, {340.0f, 130.0f});
        ui.Image(slot.Object(), "Icon", icon, {0.0f, 0.5f}, {60.0f, 0.0f}, {110.0f, 110.0f});
        text = UiBuilder::Label(slot.Object(), "Amount", "", 56.0f, {0.0f, 0.5f}, {230.0f, 0.0f},
                                {220.0f, 90.0f}, Engine::TextAlignment::MiddleLeft, UiBuilder::Gold)
                   .GetHandle<Engine::Text>();
        return slot.Object().GetHandle();
    };
    window.RewardMoney = reward("RewardMoney", "IconCoin", -180.0f, window.RewardText);
    window.RewardHardCurrency =
        reward("RewardHardCurrency", "IconGem", 180.0f, window.RewardHardCurrencyText);
    // The next two slots have amount labels that nothing fills, so their text handles go into this
    // throwaway variable.
    Engine::Handle<Engine::Text> unused;
    window.RewardPlatform = reward("RewardPlatform", "IconRooms", 0.0f, unused);
    window.RewardFlyingSlot = reward("RewardFlyingSlot", "IconBoost", 0.0f, unused);
    window.RewardsPanel = rewards.Object().GetHandle();

    auto& progress =
        UiBuilder::Rect(content, "ProgressBarPanel", {0.5f, 0.0f}, {0.0f, 330.0f}, {800.0f, 220.0f});
    UiBuilder::Localize(UiBuilder::Label(progress.Object(), "Caption", "", 36.0f, {0.5f, 1.0f},
                                         {0.0f, -20.0f}, {700.0f, 50.0f}),
                        "LevelUpWindow_NextRewards");
    auto bar = ui.ProgressBar(progress.Object(), "LevelProgressSlider", {0.5f, 0.5f}, {0.0f, -10.0f},
                              {700.0f, 56.0f}, Engine::Color::FromRgb(0xb36bff));
    // The slider sits on the bar's frame and drives the fill's rectangle, so setting its value is
    // enough to redraw the bar.
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    window.LevelProgressSlider = slider.GetHandle<Engine::Slider>();
    // Four level labels: both ends fixed, the two inner ones ride with their marks.
    for (int i = 0; i < 4; ++i)
    {
        Engine::GameObject* holder = &bar.frame.Object();
        // The inner marks start in the middle only provisionally; OnOpening moves their anchors to
        // the fractions of the current bracket.
        Vec2 anchor{i == 0 ? 0.0f : (i == 3 ? 1.0f : 0.5f), 0.5f};
        auto& mark = UiBuilder::Rect(*holder, "ProgressIcon" + std::to_string(i + 1), anchor, {0.0f, 0.0f},
                                     {70.0f, 70.0f});
        ui.Image(mark.Object(), "Gem", "IconGem", {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f});
        auto& label = UiBuilder::Label(mark.Object(), "Label", "", 30.0f, {0.5f, 0.0f}, {0.0f, -30.0f},
                                       {160.0f, 44.0f});
        // Kept as localized texts because OnOpening changes only their LEVEL parameter and leaves
        // the wording to the translation.
        window._progressTexts[static_cast<std::size_t>(i)] =
            UiBuilder::Localize(label, "LevelUpWindow_ProgressLevel").GetHandle<Engine::LocalizedText>();
        if (i == 1)
            window.ProgressIcon2 = mark.GetHandle<Engine::RectTransform>();
        if (i == 2)
            window.ProgressIcon3 = mark.GetHandle<Engine::RectTransform>();
    }
    window.ProgressBarPanel = progress.Object().GetHandle();

    auto& yay = ui.TermButton(content, "LevelUpContinueButton", "ButtonGreen", "LevelUpWindow_Continue",
                              {0.5f, 0.0f}, {0.0f, 100.0f}, {380.0f, 140.0f});
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(yay.onClick, [&window] { window.CloseWindow(); });
    // The scales at rest, which OnOpened restores before each animation. Their order must match
    // its panel array: main, rewards, progress.
    window._panelScales = {main.Object().LocalScale(), rewards.Object().LocalScale(),
                           progress.Object().LocalScale()};
    return window;
}

// The player and configuration are kept as plain pointers and must outlive their use here, while
// the routine runner is held by a handle and checked before use. Newly gained levels and levels
// whose rewards are still owed take the same path through ShowLevel.
void LevelUpWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                     PlayerInfoController& playerInfoController,
                                     ConfigsManager& configsManager, RoutineRunner& routineRunner)
{
    ConstructWindow(mainUi, sounds);
    _player = &playerInfoController;
    _configsManager = &configsManager;
    _routineRunner = routineRunner.GetHandle<RoutineRunner>();
    _levelUp = Engine::Subscription(playerInfoController.OnLevelUp, [this](int level) { ShowLevel(level); });
    _levelOwed = Engine::Subscription(playerInfoController.OnLevelRewardsOwed,
                                      [this](int level) { ShowLevel(level); });
}

void LevelUpWindowHandler::ShowLevel(int level)
{
    // The level travels inside the callback and reaches _levelToShow only when the turn comes.
    // Setting it earlier would let a second level overwrite the first while both wait.
    auto open = [this, level]
    {
        _levelToShow = level;
        // A window still showing an earlier level is hidden first, so that OpenWindow runs a full
        // opening for the new one.
        if (IsOpen())
            Hide();
        OpenWindow();
    };
    // Each level waits its own turn, behind this window too: each shows its own rewards.
    if (auto* mainUi = MainUi())
        mainUi->OpenInTurn(*this, PopupQueue::Priority::LevelUp,
                           std::string(TypeName) + ":" + std::to_string(level), open);
    else
        open();
}

bool LevelUpWindowHandler::IsProgressBarShown() const
{
    auto* panel = ProgressBarPanel.Get();
    return panel && panel->ActiveSelf();
}

void LevelUpWindowHandler::OnOpening()
{
    if (!_player || !_configsManager)
        return;
    // The requested level is used once and then cleared, so a later opening without a request
    // shows the player's current level.
    _currentLevel = _levelToShow > 0 ? _levelToShow : _player->PlayerLevel();
    _levelToShow = 0;
    if (auto* text = LevelText.Get())
        text->SetText(std::to_string(_currentLevel));
    for (auto* hidden : {&RewardPlatform, &RewardFlyingSlot})
        if (auto* o = hidden->Get())
            o->SetActive(false);

    // The player state pays each level once, however often its window shows (a window that waited
    // and was lost to a quit shows again after the next start and pays then).
    const bool paidNow = _player->PayLevelRewards(_currentLevel);
    // A level may have no entry; money and gems then both count as zero and their slots are
    // hidden.
    const UserLevelsInfoEntryDto* entry = _configsManager->GetPlayerLevelsInfoForLevel(_currentLevel);
    _currentReward = entry ? entry->MoneyReward.Clone() : BigInt();
    const bool money = _currentReward.CompareTo(BigInt()) > 0;
    if (money)
    {
        if (auto* text = RewardText.Get())
            text->SetText("+" + Amount(_currentReward));
    }
    // Set on every opening, in both directions, because the same slots are reused and may still be
    // as the previous level left them.
    if (auto* o = RewardMoney.Get())
        o->SetActive(money);

    const int gems = entry ? entry->HardCurrencyReward : 0;
    if (gems > 0)
    {
        if (auto* text = RewardHardCurrencyText.Get())
            text->SetText("+" + std::to_string(gems));
        // The routine outlives this call, so it gets a handle and checks it after waiting, in case
        // the window is gone by then. The handle is a parameter, not a capture: a coroutine keeps
        // its own copy of its parameters, whereas captures would vanish with the temporary lambda.
        Engine::Handle<LevelUpWindowHandler> self = GetHandle<LevelUpWindowHandler>();
        // The gems fly only when this opening really paid them; a level paid before still shows
        // its amount, but without the flight and splash.
        if (auto* runner = _routineRunner.Get(); runner && paidNow)
            runner->StartRoutine(
                [](Engine::Handle<LevelUpWindowHandler> window) -> Engine::Routine
                {
                    co_await Engine::NextFrame();
                    co_await Engine::NextFrame();
                    auto* w = window.Get();
                    if (!w)
                        co_return;
                    if (auto* mainUi = w->MainUi())
                    {
                        // The start position is read after the two frames, not during the opening,
                        // so the flight begins where the slot is by then.
                        if (auto* from = w->RewardHardCurrency.Get())
                            mainUi->AnimateFlyingHardCurrency(from->WorldPosition().XY(), false);
                        mainUi->ShowBonusSplash(GameRewardType::HardCurrency);
                    }
                }(self));
    }
    if (auto* o = RewardHardCurrency.Get())
        o->SetActive(gems > 0);

    std::vector<int> rewardLevels;
    for (const UserLevelsInfoEntryDto* level : _configsManager->GetLevelsWithRewards())
        rewardLevels.push_back(level->Level);
    const RewardBracket bracket = FindRewardBracket(rewardLevels, _currentLevel);
    // This also decides whether OnOpened runs the slider, so the early return below may leave the
    // old slider target in place.
    if (auto* panel = ProgressBarPanel.Get())
        panel->SetActive(bracket.found);
    if (!bracket.found)
    {
        Engine::Log::Warning("Can't figure out the experience bracket for rewards. _currentLevel: {0}",
                             _currentLevel);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* text = _progressTexts[i].Get())
            text->SetParameterValue("LEVEL", std::to_string(bracket.labels[i]));
    _sliderTarget = bracket.slider;
    // Starts empty so that OnOpened can fill it up to the target; the silent setter keeps the
    // slider's listeners out of it.
    if (auto* slider = LevelProgressSlider.Get())
        slider->SetValueWithoutNotify(0.0f);
    for (auto [icon, at] :
         {std::pair{&ProgressIcon2, bracket.icon2}, std::pair{&ProgressIcon3, bracket.icon3}})
        if (auto* rect = icon->Get())
        {
            // Both anchors go to the same fraction of the bar and the offset is cleared, so a mark
            // at 1/3 stands a third of the way along at whatever width the bar has.
            rect->SetAnchors({at, 0.5f}, {at, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
}

void LevelUpWindowHandler::OnOpened()
{
    if (auto* slider = LevelProgressSlider.Get(); slider && IsProgressBarShown())
    {
        // The callbacks hold a handle and test it on each step, since the slider may disappear
        // before the animation ends.
        Engine::Handle<Engine::Slider> handle = slider->GetHandle<Engine::Slider>();
        Engine::Tweens::To<float>(
            GetRuntime(), [handle] { return handle ? handle->Value() : 0.0f; },
            [handle](const float& value)
            {
                if (handle)
                    handle->SetValueWithoutNotify(value);
            },
            _sliderTarget, SliderSeconds)
            .SetTarget(handle);
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence(GetRuntime());
    sequence.SetTarget(GetHandle<LevelUpWindowHandler>());
    const std::array<Engine::Handle<Engine::GameObject>, 3> panels = {MainPanel, RewardsPanel,
                                                                      ProgressBarPanel};
    // Cleared only once a panel has really been added, so if the main panel is missing the next
    // one present begins the sequence and the rest join it.
    bool first = true;
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (auto* panel = panels[i].Get())
        {
            // A reopening can cut off a pop-in halfway. Stopping it and restoring the built scale
            // keeps the new one from starting at a partly grown size.
            Engine::Tweens::KillTweensOf(*panel);
            panel->SetLocalScale(_panelScales[i]);
            if (first)
                UiAnimations::AddPopInElementToSequence(PopInSeconds, sequence, *panel);
            else
                UiAnimations::JoinPopInElementToSequence(PopInSeconds, sequence, *panel);
            first = false;
        }
}

} // namespace ZembraClicker
