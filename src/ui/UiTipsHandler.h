#pragma once
// The idle hint: after a few seconds without a touch a hand shows the player something to do.
// It swipes from one creature to another of the same level (merge), pulses over the buy button
// while the tutorial still runs (buy), or swipes the lowest creature into the trash can when the
// board is full (discard). It never shows while a window is open, and goes at the next touch.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class Image;
} // namespace Engine

namespace ZembraClicker
{

class GridController;
class TutorialManager;

class UiTipsHandler : public Engine::Component
{
public:
    static constexpr float SecondsIntervalToCheckForTips = 5.0f;
    static constexpr float SwipeSeconds = 1.7f;
    static constexpr float BuyPulseSeconds = 0.85f;

    enum class TipKind
    {
        Merge,
        Buy,
        Discard
    };
    // From and To are platform indices; -1 is the buy button (Buy) or the trash can (Discard).
    struct Tip
    {
        TipKind Kind = TipKind::Merge;
        int From = -1;
        int To = -1;
        bool operator==(const Tip&) const = default;
    };

    // The hint for a board: levels has one entry a platform, 0 for a free one; creatures of
    // configuredItemCount or above cannot merge any more.
    static std::optional<Tip> ChooseTip(const std::vector<int>& levels, int configuredItemCount,
                                        bool tutorialFinished, bool buyButtonInteractable);

    struct Parts
    {
        GridController* Grid = nullptr;
        TutorialManager* Tutorial = nullptr;
        // How many creature levels the world's configuration has (read when a hint is chosen).
        std::function<int()> ConfiguredItemCount;
        Engine::Handle<Engine::Image> Cursor;
        Engine::Handle<Engine::GameObject> BuyButton;
        Engine::Handle<Engine::GameObject> TrashBin;
        std::function<bool()> BuyButtonInteractable;
        std::function<bool()> AnyPopupWindowActive;
    };
    // onShowTipsStart / onShowTipsStop: the main controller's idle events; they must outlive this.
    void Construct(Parts parts, Engine::Event<>& onShowTipsStart, Engine::Event<>& onShowTipsStop);

    void SetTipsCanShow();
    void StopShowingTips();
    // The hint on screen, if any.
    const std::optional<Tip>& ActiveTip() const { return _activeTip; }

protected:
    void Update(float dt) override;

private:
    void ShowTipsIfNeeded();
    void HideCursor();
    void Swipe(Engine::Vec2 from, Engine::Vec2 to);
    std::optional<Engine::Vec2> ScreenPointOfPlatform(int index) const;
    std::optional<Engine::Vec2> ScreenPointOf(const Engine::GameObject* object) const;

    Parts _parts;
    Engine::Tween _cursorTween;
    bool _tipsCanShow = false;
    std::optional<Tip> _activeTip;
    float _secondsUntilNextCheckForTips = SecondsIntervalToCheckForTips;
    Engine::Subscription _start;
    Engine::Subscription _stop;
};

} // namespace ZembraClicker
