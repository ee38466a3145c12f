#pragma once
// The skin selector of a room item: a sheet at the top or the bottom of the room, away from the
// item, while the item itself pulses and shows the skin being looked at. Owned skins can be put in
// place, the others bought for money; closing without choosing puts the skin in place back.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Tween.h"
#include "foundation/BigInt.h"
#include "save/RoomsSaveEntryDto.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <optional>
#include <vector>

namespace Engine
{
class RectTransform;
class SpriteRenderer;
} // namespace Engine

namespace ZembraClicker
{

class PlayerInfoController;
class RoomScreenController;

class RoomItemSelectorWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "RoomItemSelectorWindowHandler";
    static constexpr float PulseAlpha = 0.35f;
    static constexpr float PulseSeconds = 1.05f;

    static RoomItemSelectorWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   RoomScreenController& rooms);

    void OpenWindow(RoomItemInfoSaveEntryDto& roomItemInfo, Engine::SpriteRenderer& currentRoomItemSprite);
    void OpenWindow() override;
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    void NextSkin();
    void PreviousSkin();
    void SelectCurrent();
    void BuyCurrent();
    int LookedAtSkin() const { return _currentSkinIdSelected; }
    // The price of the skin looked at while the window is open; none when it is owned already.
    std::optional<BigInt> LookedAtSkinPrice() const;

    Engine::Event<> OnWindowOpened;

protected:
    std::string NotOpenedError() const override
    {
        return "Trying to close window RoomItemSelectorWindowHandler, but it is not opened.";
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshButtons();
    void PlaceSheetAwayFrom(const Engine::SpriteRenderer& item);
    void SaveRoomItemState();

    Engine::Handle<Engine::RectTransform> _panel;
    Engine::Handle<Engine::GameObject> _selectButton;
    Engine::Handle<Engine::Button> _buyButton;
    Engine::Handle<Engine::Text> _priceText;
    Engine::Handle<Engine::Text> _skinText;
    PlayerInfoController* _player = nullptr;
    Engine::Handle<RoomScreenController> _rooms;
    RoomItemInfoSaveEntryDto* _currentRoomItemInfo = nullptr;
    int _currentRoomItemId = 0;
    Engine::Handle<Engine::SpriteRenderer> _currentRoomItemSprite;
    int _currentSkinIdSelected = 0;
    int _currentSkinIdDefault = 0;
    BigInt _currentItemPrice;
    Engine::Tween _spriteTween;
    Engine::Subscription _moneyChanged;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
