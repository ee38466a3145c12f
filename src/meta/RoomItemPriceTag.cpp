#include "meta/RoomItemPriceTag.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace ZembraClicker
{

void RoomItemPriceTag::SetWidgets(Widgets widgets)
{
    _widgets = std::move(widgets);
    if (auto* button = _widgets.Button.Get())
        _click = Engine::Subscription(button->onClick, [this] { OnTagClicked(); });
}

void RoomItemPriceTag::UpdateState(bool canBuy, Engine::Vec2 screenPosition, int itemId,
                                   const std::optional<BigInt>& price)
{
    Object().SetActive(true);
    if (auto* image = _widgets.BackGroundImage.Get())
        image->SetSprite(canBuy ? _widgets.PositiveSprite : _widgets.NegativeSprite);
    Object().SetWorldPosition({screenPosition.x, screenPosition.y, 0.0f});
    if (price)
        if (auto* text = _widgets.PriceText.Get())
            text->SetText(price->ToString());
    _currentItemId = itemId;
}

void RoomItemPriceTag::OnTagClicked()
{
    if (_clicked)
        _clicked(_currentItemId);
}

} // namespace ZembraClicker
