#pragma once
// One floating "+amount" text with a coin in front of it: it drifts up, shrinks a little and
// fades out over its life, then tells its owner it is finished (the owner puts it back in the
// pool). With nobody listening it destroys itself.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace ZembraClicker
{

class IncomeTextWithImageHandler : public Engine::Component
{
public:
    // Drift per second in world units: a little to the left and upwards, so the text rises.
    static constexpr Engine::Vec3 DriftPerSecond{-0.3f, 1.8f, 0.0f};
    static constexpr float CoinGap = 8.0f;
    // Once pressed against the top of its area a text lives at most this much longer: the texts
    // rising behind it would run into it.
    static constexpr float LifeAtTheTop = 0.15f;

    Engine::Handle<Engine::Text> LabelText;
    Engine::Handle<Engine::Image> Coin;
    Engine::Handle<Engine::CanvasGroup> Group;
    float AnimationSpeed = 1.0f;
    float Lifetime = 1.0f;
    float EndScale = 0.9f;

    Engine::Event<IncomeTextWithImageHandler&> OnFinished;

    // The strip of the board one creature's text keeps to (IncomeTextLanes).
    struct Lane
    {
        Engine::Rect Area;
        // Another creature stands above it in its column: the text keeps smaller and rises less.
        bool UnderACreature = false;
    };
    // Under a creature a text is drawn at this share of its size, and never below the smallest
    // share however long the amount (it is then narrower than its lane no more).
    static constexpr float ScaleUnderACreature = 0.8f;
    static constexpr float SmallestScale = 0.5f;
    // Under a creature a text starts at least this far (world units) below the lane's top.
    static constexpr float RiseUnderACreature = 0.35f;

    void StartAnimation();
    // After StartAnimation with the lane as its area (KeepInside): shrinks the text to the lane's
    // width (and more under a creature), starts it low enough to rise a little, and slows its drift
    // so that it reaches the lane's top no sooner than the end of its life.
    void RiseWithin(const Lane& lane);
    // Takes the current local position as the rest position.
    void SetCurrentPositionAsDefault() { _startingPosition = Object().LocalPosition(); }
    float LifetimeLeft() const { return _lifetimeLeft; }
    // The world area the text may not leave while it drifts; none for anywhere.
    void KeepInside(std::optional<Engine::Rect> worldArea) { _area = worldArea; }
    // The world rectangle the coin and text cover now.
    Engine::Rect WorldBounds() const;
    // Where it will cover after that many more seconds of drifting, moved by the shift and held
    // inside its area (at today's size: it only shrinks from here).
    Engine::Rect WorldBoundsAfter(float seconds, Engine::Vec2 shift = {}) const;
    // The same from bounds taken once: the world matrix walk is the costly part.
    Engine::Rect WorldBoundsAfter(Engine::Rect bounds, float seconds, Engine::Vec2 shift) const;
    // A box the bounds stay inside while they drift from these for that many seconds, with a
    // margin for rounding (everywhere, when the text is too tall for its area to tell).
    Engine::Rect PathBoundsFor(const Engine::Rect& bounds, float seconds) const;
    // Moves it in the world, still inside its area.
    void MoveBy(Engine::Vec2 offset);
    // The life it has left once started from here moved by the shift, cut short at the top.
    float LifetimeLeftAlong(Engine::Vec2 shift = {}) const;
    float LifetimeLeftAlong(const Engine::Rect& bounds, Engine::Vec2 shift) const;
    // True from StartAnimation until its life runs out.
    bool IsRising() const { return _lifetimeLeft > 0.0f && Object().ActiveInHierarchy(); }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    // Centres the coin and the text together, whatever the text's width.
    void LayOut();
    void StayInsideArea();
    // How far bounds must move to lie inside the area (none: not at all).
    Engine::Vec2 PushInside(const Engine::Rect& bounds) const;

    // The drift this life: DriftPerSecond x AnimationSpeed, slowed in a short lane.
    Engine::Vec3 Drift() const { return DriftPerSecond * (AnimationSpeed * _riseShare); }

    Engine::Vec3 _startingPosition{};
    float _riseShare = 1.0f;
    Engine::Vec3 _startingScale = Engine::Vec3::One();
    float _lifetimeLeft = 0.0f;
    bool _atTheTop = false;
    Engine::Tween _tweener;
    Engine::Tween _fade;
    std::optional<Engine::Rect> _area;
};

} // namespace ZembraClicker
