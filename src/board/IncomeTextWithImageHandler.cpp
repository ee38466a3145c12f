#include "board/IncomeTextWithImageHandler.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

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
    LayOut();
    _lifetimeLeft = Lifetime;
    _tweener.Kill();
    _fade.Kill();
    _tweener = Engine::Tweens::Scale(Object(), _startingScale * EndScale, Lifetime);
    if (Group)
        _fade = Engine::Tweens::Fade(*Group, 0.0f, Lifetime).SetEase(Engine::Ease::InCirc);
}

void IncomeTextWithImageHandler::LayOut()
{
    if (!LabelText || !Coin)
        return;
    auto& label = Engine::RectTransform::Of(LabelText->Object());
    auto& coin = Engine::RectTransform::Of(Coin->Object());
    // The outline draws outside the glyphs, so the label is that much wider.
    const float labelWidth = LabelText->PreferredSize().x + 2.0f * LabelText->OutlineWidth();
    const float coinWidth = coin.Size().x;
    const float width = coinWidth + CoinGap + labelWidth;
    coin.SetAnchoredPosition({(coinWidth - width) * 0.5f, 0.0f});
    label.SetAnchoredPosition({(width - labelWidth) * 0.5f, 0.0f});
    label.SetSizeDelta({labelWidth, label.Size().y});
}

void IncomeTextWithImageHandler::Update(float dt)
{
    _lifetimeLeft -= dt;
    // The drift is in world units whatever the text's own scale: the canvas counts in pixels.
    Object().SetWorldPosition(Object().WorldPosition() + DriftPerSecond * (AnimationSpeed * dt));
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
