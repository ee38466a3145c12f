/*
 * Builds and updates a single calendar tile that can look plain, highlighted as today's, or
 * collected. Build creates the widgets for every look at once and keeps handles to them; Init then
 * switches them on and off to match the state it is given, and can be called again whenever the
 * calendar changes. ClaimAnimation moves a tile to the collected look on its own, without another
 * Init.
 */
#include "ui/windows/DailyRewardPanelHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Color TodayTint = Engine::Color::FromRgb(0xffc45c);
constexpr float ClaimPunchSeconds = 0.35f;
} // namespace

DailyRewardPanelHandler& DailyRewardPanelHandler::Build(const UiBuilder& ui, Engine::GameObject& parent,
                                                        int dayNumber, Engine::Vec2 position)
{
    auto& rect =
        UiBuilder::Rect(parent, "DailyRewardPanel" + std::to_string(dayNumber), {0.5f, 1.0f}, position, Size);
    Engine::GameObject& tile = rect.Object();
    auto& panel = tile.AddComponent<DailyRewardPanelHandler>();
    // One group on the tile's root lets a single alpha value fade the whole tile when it is
    // collected.
    panel._canvasGroup = tile.AddComponent<Engine::CanvasGroup>().GetHandle<Engine::CanvasGroup>();

    auto& plain = ui.Image(tile, "DefaultBackground", "PanelRow", {0.5f, 0.5f}, {0.0f, 0.0f}, Size);
    // At 224 across against the tile's 196, the glow shows 14 units beyond each side.
    auto& glow = ui.Image(tile, "TodayGlow", "EffectRays", {0.5f, 0.5f}, {0.0f, 0.0f}, {224.0f, 224.0f},
                          UiBuilder::Gold.WithAlpha(0.5f));
    auto& today = ui.Image(tile, "TodayBackground", "PanelRow", {0.5f, 0.5f}, {0.0f, 0.0f}, Size, TodayTint);
    auto& day = UiBuilder::Label(tile, "DayText", "", 38.0f, {0.5f, 1.0f}, {0.0f, -38.0f}, {180.0f, 56.0f});
    panel._dayTextLocalizedParam =
        UiBuilder::Localize(day, "DailyRewards_Day").GetHandle<Engine::LocalizedText>();
    ui.Image(tile, "Gem", "IconGem", {0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f});
    auto& reward =
        UiBuilder::Label(tile, "RewardText", "", 44.0f, {0.5f, 0.0f}, {0.0f, 42.0f}, {180.0f, 60.0f});
    auto& rewardToday =
        UiBuilder::Label(tile, "RewardTextToday", "", 50.0f, {0.5f, 0.0f}, {0.0f, 42.0f}, {180.0f, 64.0f},
                         Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto& tick = ui.Image(tile, "MarkIcon", "IconTick", {0.5f, 0.5f}, {46.0f, -30.0f}, {84.0f, 84.0f});
    panel._rewardText = reward.GetHandle<Engine::Text>();
    panel._rewardTextToday = rewardToday.GetHandle<Engine::Text>();
    // These two sets are exclusive: Init shows one and hides the other. The day text and the gem
    // belong to neither, so they stay visible in both looks.
    panel._deafultDayObjects = {plain.Object().GetHandle(), reward.Object().GetHandle()};
    panel._todayObjects = {glow.Object().GetHandle(), today.Object().GetHandle(),
                           rewardToday.Object().GetHandle()};
    panel._markIcon = tick.Object().GetHandle();
    // The glow spills over the neighbours; it must sit behind this tile's own panel only.
    glow.Object().SetSiblingIndex(0);
    return panel;
}

void DailyRewardPanelHandler::Init(int dayNumber, DailyRewardPanelState state, int rewardAmount, bool isToday)
{
    _state = state;
    _isToday = isToday;
    if (auto* day = _dayTextLocalizedParam.Get())
        day->SetParameterValue("DAY", std::to_string(dayNumber));
    // Both reward labels get the same text, for example "x5" for an amount of 5, as only one of
    // them is visible at a time.
    const std::string amount = "x" + std::to_string(rewardAmount);
    if (auto* text = _rewardText.Get())
        text->SetText(amount);
    if (auto* text = _rewardTextToday.Get())
        text->SetText(amount);
    for (const auto& object : _deafultDayObjects)
        if (auto* o = object.Get())
            o->SetActive(!isToday);
    for (const auto& object : _todayObjects)
        if (auto* o = object.Get())
            o->SetActive(isToday);
    auto* tick = _markIcon.Get();
    if (tick)
    {
        // A punch started by ClaimAnimation may still be running. It is stopped first and the
        // scale reset after it, or the tick could keep a half-way size.
        Engine::Tweens::KillTweensOf(*tick);
        tick->SetLocalScale(Engine::Vec3::One());
    }
    auto* group = _canvasGroup.Get();
    switch (state)
    {
    // Both uncollected states look alike here; the difference is kept only in _state. The alpha is
    // put back to full because the tile may have been faded by an earlier claim.
    case DailyRewardPanelState::CanBeClaimed:
    case DailyRewardPanelState::CanNotBeClaimed:
        if (tick)
            tick->SetActive(false);
        if (group)
            group->SetAlpha(1.0f);
        break;
    case DailyRewardPanelState::Claimed:
        if (tick)
            tick->SetActive(true);
        if (group)
            group->SetAlpha(ClaimedAlpha);
        break;
    // The tick and the alpha keep their earlier look for an unknown value, though _state has
    // already taken it.
    default:
        Engine::Log::Error("Unknown state in {0}: {1}", "DailyRewardPanelHandler", static_cast<int>(state));
        break;
    }
}

// Ends with the same tick, fade and state as Init with Claimed, adding only the punch. The today
// highlight is left as it was.
void DailyRewardPanelHandler::ClaimAnimation()
{
    if (auto* tick = _markIcon.Get())
    {
        Engine::Tweens::KillTweensOf(*tick);
        tick->SetLocalScale(Engine::Vec3::One());
        tick->SetActive(true);
        Engine::Tweens::PunchScale(*tick, {2.0f, 2.0f, 2.0f}, ClaimPunchSeconds, 2, 1.0f);
    }
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(ClaimedAlpha);
    _state = DailyRewardPanelState::Claimed;
}

} // namespace ZembraClicker
