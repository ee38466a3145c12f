#pragma once
// The room screen beside the board: the world's six rooms, each a background, ten items in the
// skins the player chose and up to three creatures (one per claimed room reward). It merges the
// saved rooms with the configuration at load and hands the same record to every save, steps
// between rooms, keeps the three price tags over items still for sale while the camera is on the
// room, keeps the main screen's room-button markers and reports bought skins to analytics.
// The record is the current world's own (RoomsSaveSlot).
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "foundation/GameEnvironment.h"
#include "save/GameSaveDtoV2.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class Button;
class RectTransform;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class AnalyticsManager;
class AssetBundlesManager;
class ConfigsManager;
class PlayerInfoController;
class ResourcesManager;
class RoomItemPriceTag;
struct RoomInfoConfigDto;
class SaveManager;

class RoomScreenController : public Engine::Component
{
public:
    static constexpr float TagsDelayAfterArrival = 1.0f;
    static constexpr float TagsRefreshInterval = 1.0f;
    static constexpr float MarkerRefreshInterval = 2.0f;

    struct Widgets
    {
        Engine::Handle<Engine::SpriteRenderer> RoomBackgroundSprite;
        // Entry k - 1 draws item k.
        std::vector<Engine::Handle<Engine::SpriteRenderer>> RoomItemsSprites;
        std::vector<Engine::Handle<Engine::SkeletonAnimation>> RoomGameItems;
        // Hidden while a room window is open.
        std::vector<Engine::Handle<Engine::GameObject>> RoomUiObjects;
        Engine::Handle<Engine::Button> NextRoomButton;
        Engine::Handle<Engine::Button> PrevRoomButton;
        std::vector<Engine::Handle<RoomItemPriceTag>> RoomItemPriceTags;
        // The controls above and below the room: a tag pushed by its anchor under one of them would
        // hide it or be taken for it, so tags keep to the band between the two rows.
        std::vector<Engine::Handle<Engine::RectTransform>> TopRow;
        std::vector<Engine::Handle<Engine::RectTransform>> BottomRow;
        Engine::Handle<Engine::GameObject> RoomButtonAttentionNewGo;
        Engine::Handle<Engine::GameObject> RoomButtonAttentionGo;
        Engine::Handle<Engine::Text> RoomTitleText;
        // The top panel hides on the room screen, so the room shows the money itself.
        Engine::Handle<Engine::Text> RoomMoneyText;
        // Room art is drawn at this many pixels a unit of the item positions.
        float ItemPixelsPerUnit = 100.0f;
        float CreatureUnitsPerPixel = 0.01f;
    };

    // Opens the skin selector on a saved item and its picture in the room.
    using SelectorOpener =
        std::function<void(RoomItemInfoSaveEntryDto& item, Engine::SpriteRenderer& picture)>;

    // Takes the room screen's pieces and answers its arrows.
    void SetWidgets(Widgets widgets);
    // The camera events tell the controller when the room screen is on and off; analytics may be
    // missing (no bought-skin events then).
    void Construct(ResourcesManager& resources, AssetBundlesManager& bundles, ConfigsManager& configs,
                   SaveManager& saves, AnalyticsManager* analytics, PlayerInfoController& player,
                   Engine::Event<>& cameraMovedToRoomScreen, Engine::Event<>& cameraMovedToMainScreen,
                   GameEnvironment world, SelectorOpener openSelector);

    void LoadGameData(GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document);
    // The live record; null before LoadGameData.
    RoomsSaveEntryDto* GetRoomsInfo() { return _roomsSaveEntryDto ? &*_roomsSaveEntryDto : nullptr; }
    int CurrentRoomId() const { return _currentRoomId; }
    bool IsCameraInRoomScreen() const { return _cameraIsInRoomScreen; }

    void LoadNextRoom();
    void LoadPreviousRoom();
    void OnRoomItemClicked(int roomItemId);
    void UpdateRoomItemSprite(int roomItemId, int skinId);
    void UpdateRoomItemCollider(int roomItemId);
    void RoomUiHide();
    void RoomUiShow();
    void UpdateRoomGameItemsVisuals();
    void UpdateRoomGameItemVisibility();
    // The item's picture (entry id - 1), for the selector and the scenario controls.
    Engine::SpriteRenderer* RoomItemSprite(int roomItemId) const;
    // The tag standing over that item now, if any.
    RoomItemPriceTag* PriceTagForItem(int roomItemId) const;
    const std::vector<Engine::Handle<RoomItemPriceTag>>& PriceTags() const
    {
        return _widgets.RoomItemPriceTags;
    }

    Engine::Event<int, int> RoomItemBought;
    Engine::Event<> RoomQuestRewardClaimed;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void UpdateRoomSpritesAndColliders();
    void UpdatePriceTags();
    // Where tags may lie on screen now: the safe area between the top and the bottom row.
    Engine::Rect TagArea() const;
    void UpdateMainScreenMarker();
    void HideTags();
    void OnCameraArrivedInRoom();
    void OnCameraLeftRoom();
    void RoomItemBoughtAction(int roomItemId, int skinId);
    // The configuration of the room shown; null without one.
    const RoomInfoConfigDto* ConfiguredCurrentRoom() const;

    Widgets _widgets;
    // Set by Construct; null only before it.
    ResourcesManager* _resources = nullptr;
    AssetBundlesManager* _bundles = nullptr;
    ConfigsManager* _configs = nullptr;
    SaveManager* _saves = nullptr;
    AnalyticsManager* _analytics = nullptr;
    PlayerInfoController* _player = nullptr;
    GameEnvironment _world = GameEnvironment::Dragons;
    SelectorOpener _openSelector;
    std::optional<RoomsSaveEntryDto> _roomsSaveEntryDto;
    int _currentRoomId = 1;
    bool _cameraIsInRoomScreen = false;
    double _timeWhenCameraMovedToRoomScreen = 0.0;
    double _notificationLastUpdateTime = -1000.0;
    double _tagsLastUpdateTime = 0.0;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _arrowClicks;
};

} // namespace ZembraClicker
