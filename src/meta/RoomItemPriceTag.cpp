/*
 * Shows one price label over a room item and reports a tap together with the item it currently
 * stands for. UpdateState stores the item id that OnTagClicked later hands to the callback, so one
 * tag can serve different items in turn. Callers can pass their point through KeptWithin first, as
 * UpdateState does no clamping.
 */
#include "meta/RoomItemPriceTag.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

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
    // Without a price the text of the previous call stays.
    if (price)
        if (auto* text = _widgets.PriceText.Get())
            text->SetText(price->ToString());
    _currentItemId = itemId;
}

Engine::Vec2 RoomItemPriceTag::KeptWithin(Engine::Vec2 wanted, Engine::Vec2 size, const Engine::Rect& area)
{
    auto axis = [](float value, float half, float low, float high)
    {
        // In an area from 0 to 100, a half size of 60 gives 50.
        if (high - low < 2.0f * half)
            return (low + high) * 0.5f;
        return std::clamp(value, low + half, high - half);
    };
    return {axis(wanted.x, size.x * 0.5f, area.Min().x, area.Max().x),
            axis(wanted.y, size.y * 0.5f, area.Min().y, area.Max().y)};
}

void RoomItemPriceTag::OnTagClicked()
{
    if (_clicked)
        _clicked(_currentItemId);
}

} // namespace ZembraClicker
