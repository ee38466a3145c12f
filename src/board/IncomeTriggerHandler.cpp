#include "board/IncomeTriggerHandler.h"

#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void IncomeTriggerHandler::TriggerIncomeFx(const std::string& text, Engine::Vec3 worldPosition)
{
    IncomeTextWithImageHandler* fx = nullptr;
    while (!fx && !_incomeFxPool.empty())
    {
        fx = _incomeFxPool.front().Get();
        _incomeFxPool.pop_front();
    }
    if (!fx)
    {
        if (!_incomeFxTemplate)
            return;
        fx = &_incomeFxTemplate(Object());
        ++_createdCount;
        _subscriptions.push_back(Engine::Subscription(
            fx->OnFinished, [this](IncomeTextWithImageHandler& finished) { ReturnToPool(finished); }));
    }
    if (fx->LabelText)
        fx->LabelText->SetText("+" + text);
    Engine::Vec2 local = Object().InverseTransformPoint({worldPosition.x, worldPosition.y});
    fx->Object().SetLocalPosition({local.x, local.y, fx->Object().LocalPosition().z});
    fx->SetCurrentPositionAsDefault();
    fx->KeepInside(_area);
    fx->StartAnimation();
}

void IncomeTriggerHandler::KeepTextsInside(const Engine::Rect& worldArea)
{
    _area = worldArea;
}

void IncomeTriggerHandler::ReturnToPool(IncomeTextWithImageHandler& text)
{
    _incomeFxPool.push_back(text.GetHandle<IncomeTextWithImageHandler>());
}

} // namespace ZembraClicker
