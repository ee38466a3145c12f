/*
 * Picks one useful move from the levels on the parking platforms and plays it as a looping cursor
 * animation. The start event raises _tipsCanShow and tries at once; if no hint can be shown then,
 * Update tries again on a countdown. A try gathers the levels, lets ChooseTip decide, turns the
 * result into screen points and starts the tween. _activeTip blocks further tries until the stop
 * event or an opening window clears it. Construct has to run first, since it supplies the parts
 * and makes the subscriptions.
 */
#include "ui/UiTipsHandler.h"

#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace ZembraClicker
{

// Merge goes before buy, and buy before discard. With a configuredItemCount of 10, {3, 2, 2, 3}
// gives the groups 3: {0, 3} and 2: {1, 2}; level 3 appeared first, so the hint leads from
// platform 3 to platform 0.
std::optional<UiTipsHandler::Tip> UiTipsHandler::ChooseTip(const std::vector<int>& levels,
                                                           int configuredItemCount, bool tutorialFinished,
                                                           bool buyButtonInteractable)
{
    // Merge: the first level (in order of first appearance) that stands on two platforms.
    std::vector<std::pair<int, std::vector<int>>> byLevel;
    for (int i = 0; i < int(levels.size()); ++i)
    {
        const int level = levels[std::size_t(i)];
        // A count of 0 skips every level, so no merge is offered then.
        if (level <= 0 || level >= configuredItemCount)
            continue;
        auto group =
            std::find_if(byLevel.begin(), byLevel.end(), [level](const auto& g) { return g.first == level; });
        if (group == byLevel.end())
            byLevel.push_back({level, {i}});
        else
            group->second.push_back(i);
    }
    for (const auto& [level, platforms] : byLevel)
        if (platforms.size() >= 2)
            return Tip{TipKind::Merge, platforms[1], platforms[0]};

    const bool anyFree = std::any_of(levels.begin(), levels.end(), [](int level) { return level <= 0; });
    if (!tutorialFinished && buyButtonInteractable && anyFree)
        return Tip{TipKind::Buy, -1, -1};
    // An empty list has no free entry either; without its own test it would get a discard hint for
    // a platform 0 that does not exist.
    if (anyFree || levels.empty())
        return std::nullopt;
    // Discard: the lowest creature, the first of them on a tie.
    int lowest = 0;
    // With a count of 5, {6, 5, 5} has no pair that can merge: index 1 replaces 0 because 5 < 6,
    // index 2 does not replace 1, and platform 1 is the one to discard.
    for (int i = 1; i < int(levels.size()); ++i)
        if (levels[std::size_t(i)] < levels[std::size_t(lowest)])
            lowest = i;
    return Tip{TipKind::Discard, lowest, -1};
}

void UiTipsHandler::Construct(Parts parts, Engine::Event<>& onShowTipsStart, Engine::Event<>& onShowTipsStop)
{
    _parts = std::move(parts);
    _start = Engine::Subscription(onShowTipsStart, [this] { SetTipsCanShow(); });
    _stop = Engine::Subscription(onShowTipsStop, [this] { StopShowingTips(); });
    HideCursor();
}

void UiTipsHandler::SetTipsCanShow()
{
    _tipsCanShow = true;
    ShowTipsIfNeeded();
}

void UiTipsHandler::StopShowingTips()
{
    _tipsCanShow = false;
    HideCursor();
    _activeTip.reset();
}

void UiTipsHandler::Update(float dt)
{
    // A window that opens by itself (a new level, a level-up) takes the hint away at once.
    if (_activeTip && _parts.AnyPopupWindowActive && _parts.AnyPopupWindowActive())
    {
        HideCursor();
        _activeTip.reset();
        // _tipsCanShow stays set, so a hint can come back without a new start event, but not
        // before a full interval has passed.
        _secondsUntilNextCheckForTips = SecondsIntervalToCheckForTips;
        return;
    }
    if (!_tipsCanShow || _activeTip)
        return;
    _secondsUntilNextCheckForTips -= dt;
    if (_secondsUntilNextCheckForTips <= 0.0f)
    {
        ShowTipsIfNeeded();
        _secondsUntilNextCheckForTips = SecondsIntervalToCheckForTips;
    }
}

void UiTipsHandler::ShowTipsIfNeeded()
{
    Engine::Image* cursor = _parts.Cursor.Get();
    if (!_tipsCanShow || _activeTip || !cursor || !_parts.Grid)
        return;
    if (cursor->Object().ActiveSelf())
        return;
    if (_parts.AnyPopupWindowActive && _parts.AnyPopupWindowActive())
        return;
    if (_parts.Tutorial && !_parts.Tutorial->IsStepFinished(TutorialSteps::CloseNewGameItemMergedWindow2))
        return;
    std::vector<int> levels;
    for (const auto& handle : _parts.Grid->ParkingPlatforms)
    {
        const ParkingPlatform* platform = handle.Get();
        const GameItem* item = platform ? platform->ParkedItem() : nullptr;
        // An entry is added even for a missing platform, so that positions in levels stay usable
        // as platform indices. Parked items count as at least 1 because 0 means free.
        levels.push_back(item ? std::max(item->Level, 1) : 0);
    }
    // Without a tutorial manager the tutorial counts as finished, which rules out the buy hint.
    const bool tutorialFinished = !_parts.Tutorial || _parts.Tutorial->AllTutorialsFinished();
    const bool buyInteractable = _parts.BuyButtonInteractable && _parts.BuyButtonInteractable();
    std::optional<Tip> tip = ChooseTip(levels, _parts.ConfiguredItemCount ? _parts.ConfiguredItemCount() : 0,
                                       tutorialFinished, buyInteractable);
    if (!tip)
        return;
    if (tip->Kind == TipKind::Buy)
    {
        // Found before the cursor is touched: on failure the cursor stays hidden, _activeTip stays
        // empty and a later check can try again.
        auto at = ScreenPointOf(_parts.BuyButton.Get());
        if (!at)
            return;
        _cursorTween.Kill();
        cursor->Object().SetWorldPosition({at->x, at->y, 0.0f});
        cursor->Object().SetActive(true);
        cursor->SetAlpha(0.0f);
        // Yoyo fades in for 0.85 s and out for the next 0.85 s, so a whole pulse takes 1.7 s.
        _cursorTween = Engine::Tweens::Fade(*cursor, 1.0f, BuyPulseSeconds)
                           .SetEase(Engine::Ease::Linear)
                           .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    else
    {
        auto from = ScreenPointOfPlatform(tip->From);
        auto to = tip->Kind == TipKind::Merge ? ScreenPointOfPlatform(tip->To)
                                              : ScreenPointOf(_parts.TrashBin.Get());
        if (!from || !to)
            return;
        Swipe(*from, *to);
    }
    // Set after all the early returns, so a recorded tip means its animation was started.
    _activeTip = tip;
}

void UiTipsHandler::Swipe(Engine::Vec2 from, Engine::Vec2 to)
{
    Engine::Image* cursor = _parts.Cursor.Get();
    if (!cursor)
        return;
    _cursorTween.Kill();
    cursor->Object().SetWorldPosition({from.x, from.y, 0.0f});
    cursor->Object().SetActive(true);
    // An earlier buy pulse may have been stopped half faded, so full opacity is restored.
    cursor->SetAlpha(1.0f);
    _cursorTween = Engine::Tweens::Move(cursor->Object(), {to.x, to.y, 0.0f}, SwipeSeconds)
                       .SetEase(Engine::Ease::OutSine)
                       .SetLoops(-1, Engine::LoopType::Restart);
}

void UiTipsHandler::HideCursor()
{
    _cursorTween.Kill();
    if (Engine::Image* cursor = _parts.Cursor.Get())
        cursor->Object().SetActive(false);
}

std::optional<Engine::Vec2> UiTipsHandler::ScreenPointOfPlatform(int index) const
{
    if (!_parts.Grid)
        return std::nullopt;
    const ParkingPlatform* platform = _parts.Grid->PlatformAt(index);
    const GameItem* item = platform ? platform->ParkedItem() : nullptr;
    if (!item)
        return std::nullopt;
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!camera)
        return std::nullopt;
    // Aims at the middle of the creature's bounds, not at its origin as ScreenPointOf does.
    Engine::Vec3 centre = item->GetWorldspaceBounds().Center;
    return camera->WorldToScreenPoint({centre.x, centre.y});
}

std::optional<Engine::Vec2> UiTipsHandler::ScreenPointOf(const Engine::GameObject* object) const
{
    if (!object)
        return std::nullopt;
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!camera)
        return std::nullopt;
    return camera->WorldToScreenPoint(object->WorldPosition().XY());
}

} // namespace ZembraClicker
