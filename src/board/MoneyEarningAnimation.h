#pragma once
// The small punch of the money label whenever the money changes. One punch tween is kept and
// restarted, so a stream of payments punches from the start instead of stacking.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Tween.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "foundation/BigInt.h"
#include "foundation/DisplayOptions.h"

namespace ZembraClicker
{

class PlayerInfoController;

class MoneyEarningAnimation : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> MoneyText;
    float PunchStrength = 0.12f;

    // display may be null; with reduced motion the label does not punch.
    void Construct(PlayerInfoController& playerInfoController, const DisplayOptions* display = nullptr);
    void DoAnimation();
    // How many punch tweens were made (one, however often the money changes).
    int TweensCreated() const { return _tweensCreated; }

protected:
    void Awake() override;

private:
    const DisplayOptions* _display = nullptr;
    Engine::Vec3 _baseScale = Engine::Vec3::One();
    Engine::Tween _tweener;
    Engine::Subscription _moneyChanged;
    int _tweensCreated = 0;
};

} // namespace ZembraClicker
