#pragma once
// One floating "+amount" text with a coin in front of it: it drifts up, shrinks a little and
// fades out over its life, then tells its owner it is finished (the owner puts it back in the
// pool). With nobody listening it destroys itself.
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace ZembraClicker
{

class IncomeTextWithImageHandler : public Engine::Component
{
public:
    // Drift per second in world units: a little to the left and upwards, so the text rises.
    static constexpr Engine::Vec3 DriftPerSecond{-0.3f, 1.8f, 0.0f};
    static constexpr float CoinGap = 8.0f;

    Engine::Handle<Engine::Text> LabelText;
    Engine::Handle<Engine::Image> Coin;
    Engine::Handle<Engine::CanvasGroup> Group;
    float AnimationSpeed = 1.0f;
    float Lifetime = 1.0f;
    float EndScale = 0.9f;

    Engine::Event<IncomeTextWithImageHandler&> OnFinished;

    void StartAnimation();
    // Takes the current local position as the rest position.
    void SetCurrentPositionAsDefault() { _startingPosition = Object().LocalPosition(); }
    float LifetimeLeft() const { return _lifetimeLeft; }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    // Centres the coin and the text together, whatever the text's width.
    void LayOut();

    Engine::Vec3 _startingPosition{};
    Engine::Vec3 _startingScale = Engine::Vec3::One();
    float _lifetimeLeft = 0.0f;
    Engine::Tween _tweener;
    Engine::Tween _fade;
};

} // namespace ZembraClicker
