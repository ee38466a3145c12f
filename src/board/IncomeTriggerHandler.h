#pragma once
// The pool of floating income texts of the main screen. A lap payment asks for a text at the
// paying item; an idle text is reused when there is one, so the pool only grows to the largest
// number of texts alive at one time.
#include "board/IncomeTextWithImageHandler.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ZembraClicker
{

class IncomeTriggerHandler : public Engine::Component
{
public:
    // Builds a new text under the given parent from the text template.
    using TextFactory = std::function<IncomeTextWithImageHandler&(Engine::GameObject& parent)>;
    void Construct(TextFactory incomeFxTemplate) { _incomeFxTemplate = std::move(incomeFxTemplate); }

    // Shows "+" followed by the text at the world position.
    void TriggerIncomeFx(const std::string& text, Engine::Vec3 worldPosition);
    // The world area the texts stay inside (the board between the screen's top and bottom
    // rows); none means anywhere.
    void KeepTextsInside(const Engine::Rect& worldArea);
    // Texts made so far (idle or alive).
    int CreatedCount() const { return _createdCount; }
    std::size_t IdleCount() const { return _incomeFxPool.size(); }

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    void ReturnToPool(IncomeTextWithImageHandler& text);

    TextFactory _incomeFxTemplate;
    std::deque<Engine::Handle<IncomeTextWithImageHandler>> _incomeFxPool;
    std::vector<Engine::Subscription> _subscriptions;
    int _createdCount = 0;
    std::optional<Engine::Rect> _area;
};

} // namespace ZembraClicker
