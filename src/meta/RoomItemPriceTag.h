#pragma once
// One of the three tags that float over room items still for sale: the price of the item's next
// skin on a green or red background (affordable or not). Tapping it opens the skin selector.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/BigInt.h"

#include <functional>
#include <optional>

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class RoomItemPriceTag : public Engine::Component
{
public:
    struct Widgets
    {
        Engine::Sprite PositiveSprite;
        Engine::Sprite NegativeSprite;
        Engine::Handle<Engine::Image> BackGroundImage;
        Engine::Handle<Engine::Text> PriceText;
        Engine::Handle<Engine::Button> Button;
    };
    void SetWidgets(Widgets widgets);
    // clicked gets the remembered item id.
    void Construct(std::function<void(int roomItemId)> clicked) { _clicked = std::move(clicked); }

    // Shows the tag at a screen point of the overlay.
    void UpdateState(bool canBuy, Engine::Vec2 screenPosition, int itemId,
                     const std::optional<BigInt>& price);
    void OnTagClicked();
    // The centre nearest to wanted that keeps a tag of that size wholly inside area (the area's
    // centre on an axis the tag is wider than).
    static Engine::Vec2 KeptWithin(Engine::Vec2 wanted, Engine::Vec2 size, const Engine::Rect& area);
    int CurrentItemId() const { return _currentItemId; }

private:
    Widgets _widgets;
    int _currentItemId = 0;
    std::function<void(int)> _clicked;
    Engine::Subscription _click;
};

} // namespace ZembraClicker
