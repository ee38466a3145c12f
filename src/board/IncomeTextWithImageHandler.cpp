#include "board/IncomeTextWithImageHandler.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"

namespace ZembraClicker
{

void IncomeTextWithImageHandler::Awake()
{
    _startingPosition = Object().LocalPosition();
    _startingScale = Object().LocalScale();
}

void IncomeTextWithImageHandler::StartAnimation()
{
    Object().SetLocalScale(_startingScale);
    Object().SetLocalPosition(_startingPosition);
    if (Group)
        Group->SetAlpha(1.0f);
    Object().SetActive(true);
    _lifetimeLeft = Lifetime;
    _tweener.Kill();
    _fade.Kill();
    _tweener = Engine::Tweens::Scale(Object(), _startingScale * EndScale, Lifetime);
    if (Group)
        _fade = Engine::Tweens::Fade(*Group, 0.0f, Lifetime).SetEase(Engine::Ease::InCirc);
}

void IncomeTextWithImageHandler::Update(float dt)
{
    _lifetimeLeft -= dt;
    Object().SetLocalPosition(Object().LocalPosition() +
                              DriftPerSecond * (AnimationSpeed * LocalUnitsPerWorldUnit * dt));
    if (_lifetimeLeft > 0.0f)
        return;
    _tweener.Kill();
    _fade.Kill();
    if (OnFinished.SubscriberCount() > 0)
    {
        Object().SetActive(false);
        OnFinished.Raise(*this);
    }
    else
        GetRuntime().Destroy(Object());
}

} // namespace ZembraClicker
