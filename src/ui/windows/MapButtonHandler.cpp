/*
 * Gives a map card its motion and its state. Init starts two endless up-and-down tweens, and
 * SetState can then be called repeatedly to switch button, lock and marker.
 */
#include "ui/windows/MapButtonHandler.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace ZembraClicker
{

namespace
{
constexpr float MarkerRise = 20.0f;
constexpr float MarkerSeconds = 0.7f;
} // namespace

// Meant for one call per card: another would lower the picture by a further half of the float
// height.
void MapButtonHandler::Init(Widgets widgets, float phase, float durationFactor)
{
    _widgets = std::move(widgets);
    if (auto* image = _widgets.MainImageToAnimate.Get())
    {
        Engine::Vec3 position = image->LocalPosition();
        // Starting half the height lower centres the float on the laid-out place: y 60 with power
        // 20 moves between 50 and 70.
        position.y -= FloatAnimationPower * 0.5f;
        image->SetLocalPosition(position);
        _float = Engine::Tweens::LocalMoveY(*image, position.y + FloatAnimationPower,
                                            FloatAnimationTime * durationFactor)
                     .SetEase(Engine::Ease::InOutQuad)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
        // A cycle is two legs, up and down. Phase 0.55 with 4 seconds and factor 1.05 starts 4.62
        // seconds into a cycle of 8.4.
        _float.Goto(phase * 2.0f * FloatAnimationTime * durationFactor);
    }
    if (auto* marker = _widgets.LocationMarkerToAnimate.Get())
        _marker = Engine::Tweens::LocalMoveY(*marker, marker->LocalPosition().y + MarkerRise, MarkerSeconds)
                      .SetEase(Engine::Ease::InOutQuad)
                      .SetLoops(-1, Engine::LoopType::Yoyo);
}

void MapButtonHandler::SetState(bool available, bool isCurrentMap, bool isLockVisible)
{
    _available = available;
    if (auto* button = _widgets.MainButton.Get())
        button->SetInteractable(available);
    if (auto* locked = _widgets.LockedStateObject.Get())
        locked->SetActive(isLockVisible && !available);
    if (auto* marker = _widgets.LocationMarker.Get())
        marker->SetActive(isCurrentMap);
}

} // namespace ZembraClicker
