#pragma once
// The burst behind and in front of a freshly merged creature: rays and a star that swell and fade
// while the effect object is shown (the item destroys the object after a second).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace ZembraClicker
{

class MergeBurstEffect : public Engine::Component
{
public:
    static constexpr float Seconds = 0.6f;

    Engine::Handle<Engine::SpriteRenderer> Back;
    Engine::Handle<Engine::SpriteRenderer> Front;

protected:
    void OnEnable() override;
};

} // namespace ZembraClicker
