#pragma once
// A light-ray picture that turns steadily and breathes: it spins by RotationAngle every
// RotationDuration seconds, endlessly, and scales to EndScale and back over ScaleDuration. Placed
// on a UI image (or aimed at another one through Sprite1), it runs on its own from its first frame.
#include "engine/base/Handle.h"
#include "engine/motion/Easing.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Image;
}

namespace ZembraClicker
{

class RotatingSpriteEffect : public Engine::Component
{
public:
    // The image to animate; the image on this object when unset.
    Engine::Handle<Engine::Image> Sprite1;
    bool AnimateRotation = true;
    float RotationAngle = -30.0f;
    float RotationDuration = 1.0f;
    Engine::Ease RotationEase = Engine::Ease::Linear;
    bool AnimateScale = true;
    float EndScale = 1.15f;
    float ScaleDuration = 1.5f;
    Engine::Ease ScaleEase = Engine::Ease::InOutQuad;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween _rotation;
    Engine::Tween _scale;
};

} // namespace ZembraClicker
