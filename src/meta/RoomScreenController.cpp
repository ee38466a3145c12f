/*
 * Runs the room screen of one world: it holds the rooms record, draws the current room from that
 * record and the configuration, floats price tags over items and switches the markers on the rooms
 * tab. Construct stores the services and subscribes to saving, purchases, claims and camera moves,
 * so it has to run before LoadGameData, which chooses the record and the current room. A change of
 * room redraws everything through UpdateRoomSpritesAndColliders, while Update refreshes money,
 * tags and the marker, the last two on timers. The camera events decide whether tags may appear.
 */
#include "meta/RoomScreenController.h"

#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/RoomItemPriceTag.h"
#include "meta/RoomsRecordRules.h"
#include "meta/RoomsSaveSlot.h"
#include "save/SaveManager.h"
#include "services/AnalyticsManager.h"
#include "services/AssetBundlesManager.h"
#include "services/ResourcesManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// Three pictures whose tag reads better off their centre: (room, list position) -> offset from
// the picture's parent, in item units.
struct TagAnchorOffset
{
    int RoomId;
    std::size_t Position;
    Engine::Vec2 Offset;
};
// Positions count from 0, so {1, 1} is the second picture of room 1, the one with item id 2.
constexpr TagAnchorOffset TagAnchorOffsets[] = {
    {1, 1, {0.15f, -2.47f}}, {2, 3, {-3.41f, 4.61f}}, {5, 5, {-4.98f, 6.85f}}};

// Design units kept between a tag and the screen's sides.
constexpr float EdgeMargin = 16.0f;

// An empty handle is skipped, so a widget that was not set needs no check at the call.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown)
{
    if (auto* object = handle.Get())
        object->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component.
template <typename T> void SetShown(const Engine::Handle<T>& handle, bool shown)
{
    if (auto* component = handle.Get())
        component->Object().SetActive(shown);
}

// The tag and marker timers all compare times from this one clock, so their differences stay
// meaningful.
double GameTimeOf(const Engine::Component& component)
{
    return component.GetRuntime().GetClock().GameTime();
}
} // namespace

// The services are kept as plain pointers and must outlive their use here. Only analytics may be
// null, in which case purchases are not reported.
void RoomScreenController::Construct(ResourcesManager& resources, AssetBundlesManager& bundles,
                                     ConfigsManager& configs, SaveManager& saves, AnalyticsManager* analytics,
                                     PlayerInfoController& player, Engine::Event<>& cameraMovedToRoomScreen,
                                     Engine::Event<>& cameraMovedToMainScreen, GameEnvironment world,
                                     SelectorOpener openSelector)
{
    _resources = &resources;
    _bundles = &bundles;
    _configs = &configs;
    _saves = &saves;
    _analytics = analytics;
    _player = &player;
    _world = world;
    _openSelector = std::move(openSelector);
    // The callbacks capture this, so their subscriptions are held in a member that OnDestroy
    // clears.
    _subscriptions.emplace_back(saves.OnNeedToSave,
                                [this](GameSaveDtoV2& document) { SaveGameData(document); });
    _subscriptions.emplace_back(RoomQuestRewardClaimed, [this] { UpdateRoomGameItemVisibility(); });
    _subscriptions.emplace_back(RoomItemBought, [this](int roomItemId, int skinId)
                                { RoomItemBoughtAction(roomItemId, skinId); });
    _subscriptions.emplace_back(cameraMovedToRoomScreen, [this] { OnCameraArrivedInRoom(); });
    _subscriptions.emplace_back(cameraMovedToMainScreen, [this] { OnCameraLeftRoom(); });
}

void RoomScreenController::SetWidgets(Widgets widgets)
{
    _widgets = std::move(widgets);
    // The old handlers go first, so setting the widgets again does not leave two handlers on an
    // arrow and move two rooms with one tap.
    _arrowClicks.clear();
    if (auto* next = _widgets.NextRoomButton.Get())
        _arrowClicks.emplace_back(next->onClick, [this] { LoadNextRoom(); });
    if (auto* previous = _widgets.PrevRoomButton.Get())
        _arrowClicks.emplace_back(previous->onClick, [this] { LoadPreviousRoom(); });
}

void RoomScreenController::LoadGameData(GameSaveDtoV2& document)
{
    const RoomsConfigDto* config = _configs ? _configs->GetRoomItemsDto() : nullptr;
    _roomsSaveEntryDto = RoomsSaveSlot::Read(document, _world);
    if (_roomsSaveEntryDto)
        _currentRoomId = _roomsSaveEntryDto->StartingRoomId;
    else
    {
        // With neither a saved record nor a configuration, the screen starts at room 1.
        _roomsSaveEntryDto = RoomsRecordRules::NewRecord(config ? config->StartingRoomId : 1);
        _currentRoomId = _roomsSaveEntryDto->StartingRoomId;
    }
    // Merging comes before the check below, so the current room is looked up in the list that will
    // really be shown.
    if (config)
        RoomsRecordRules::MergeWithConfig(*_roomsSaveEntryDto, *config);
    // A saved room the configuration no longer has would leave the screen on nothing.
    if (!RoomsRecordRules::FindRoom(*_roomsSaveEntryDto, _currentRoomId) &&
        !_roomsSaveEntryDto->RoomsInfo.empty())
        _currentRoomId = _roomsSaveEntryDto->RoomsInfo.front().RoomId;
    // Tags start hidden; UpdatePriceTags brings them back once the camera is in the room and its
    // delay has passed.
    HideTags();
    UpdateRoomSpritesAndColliders();
    // The marker on the rooms tab stays until the room screen is first visited.
    SetShown(_widgets.RoomButtonAttentionNewGo, _player && !_player->OpenedRoomWindow);
}

void RoomScreenController::SaveGameData(GameSaveDtoV2& document)
{
    // Before a record is loaded there is nothing to store, so the document's own rooms entry is
    // left alone.
    if (!_roomsSaveEntryDto)
        return;
    // The room on screen becomes the starting room, so the next load opens where the player left
    // off.
    _roomsSaveEntryDto->StartingRoomId = _currentRoomId;
    if (!RoomsSaveSlot::Write(document, _world, *_roomsSaveEntryDto))
        Engine::Log::Error(
            fmt::format("Can't save rooms: no entry for {0} in the save file.", GameEnvironmentName(_world)));
}

void RoomScreenController::LoadNextRoom()
{
    // The number of rooms serves as the highest id, which requires ids running from 1 without
    // gaps. With 5 rooms, room 4 moves on to 5 and room 5 is refused.
    const int rooms = _roomsSaveEntryDto ? static_cast<int>(_roomsSaveEntryDto->RoomsInfo.size()) : 0;
    if (_currentRoomId >= rooms)
    {
        Engine::Log::Error(fmt::format("Can not load next room from {0}", _currentRoomId));
        return;
    }
    ++_currentRoomId;
    UpdateRoomSpritesAndColliders();
    // Clearing the time lets the next Update place tags for the new room at once, instead of
    // leaving those of the old room up for the rest of the interval.
    _tagsLastUpdateTime = 0.0;
}

void RoomScreenController::LoadPreviousRoom()
{
    if (_currentRoomId <= 1)
    {
        Engine::Log::Error(fmt::format("Can not load previous room from {0}", _currentRoomId));
        return;
    }
    --_currentRoomId;
    UpdateRoomSpritesAndColliders();
    // As in LoadNextRoom, the tags must not wait for their interval.
    _tagsLastUpdateTime = 0.0;
}

// Redraws the whole current room: background, item pictures with their hit areas, arrows, title
// and creatures. The saved record decides which skin an item wears, the configuration where it
// stands. Nothing happens until a record is loaded.
void RoomScreenController::UpdateRoomSpritesAndColliders()
{
    if (!_roomsSaveEntryDto)
        return;
    // The room number is padded to two digits, so room 3 asks for back_03.
    if (auto* background = _widgets.RoomBackgroundSprite.Get(); background && _resources)
        background->SetSprite(
            _resources->GetSpriteForRoom(_currentRoomId, fmt::format("back_{:02}", _currentRoomId)));
    const RoomInfoConfigDto* configuredRoom = ConfiguredCurrentRoom();
    RoomInfoSaveEntryDto* savedRoom = RoomsRecordRules::FindRoom(*_roomsSaveEntryDto, _currentRoomId);
    for (std::size_t k = 0; k < _widgets.RoomItemsSprites.size(); ++k)
    {
        // Pictures are matched to items by place: the first picture belongs to item id 1.
        const int itemId = static_cast<int>(k) + 1;
        Engine::SpriteRenderer* picture = _widgets.RoomItemsSprites[k].Get();
        if (!picture)
            continue;
        const RoomItemInfoSaveEntryDto* saved =
            savedRoom ? RoomsRecordRules::FindItem(*savedRoom, itemId) : nullptr;
        // An item absent from the record has no skin to draw, so its picture is hidden and the
        // loop goes on with the others.
        if (!saved)
        {
            Engine::Log::Error(fmt::format("Can't find info about room item with Id: {0}. It was not loaded "
                                           "from config/savefile propertly.",
                                           itemId));
            picture->Object().SetActive(false);
            continue;
        }
        picture->Object().SetActive(true);
        // An item with no selected skin is drawn with skin 0.
        const auto* selected = RoomsRecordRules::SelectedSkin(*saved);
        UpdateRoomItemSprite(itemId, selected ? selected->SkinId : 0);
        const RoomItemInfoConfigDto* configured = nullptr;
        if (configuredRoom)
            for (const auto& item : configuredRoom->RoomItemsInfoList)
                if (item.RoomItemId == itemId)
                {
                    configured = &item;
                    break;
                }
        // A position needs at least x and y; a third value is optional and z is otherwise 0.
        if (!configured || configured->Position.size() < 2)
        {
            Engine::Log::Error(fmt::format("Can't find info about room item with Id: {0}. It was not loaded "
                                           "from config/savefile propertly.",
                                           itemId));
            Engine::Log::Error(fmt::format("Can't find info about room item with Id: {0}.", itemId));
            continue;
        }
        picture->Object().SetLocalPosition(
            {configured->Position[0], configured->Position[1],
             configured->Position.size() > 2 ? configured->Position[2] : 0.0f});
        // This has to follow UpdateRoomItemSprite, because the collider is measured from the
        // picture now set.
        UpdateRoomItemCollider(itemId);
    }
    // The arrows use the same limits as LoadNextRoom and LoadPreviousRoom, so a usable arrow does
    // not run into their error branch.
    if (auto* next = _widgets.NextRoomButton.Get())
        next->SetInteractable(_currentRoomId < static_cast<int>(_roomsSaveEntryDto->RoomsInfo.size()));
    if (auto* previous = _widgets.PrevRoomButton.Get())
        previous->SetInteractable(_currentRoomId > 1);
    if (auto* title = _widgets.RoomTitleText.Get())
        title->SetText(std::to_string(_currentRoomId) + " / " +
                       std::to_string(_roomsSaveEntryDto->RoomsInfo.size()));
    UpdateRoomGameItemsVisuals();
}

// Changes only the picture, and only in the current room; the caller refits the collider
// afterwards. Room 2, item 3, skin 1 gives room_items_02_03_01.
void RoomScreenController::UpdateRoomItemSprite(int roomItemId, int skinId)
{
    Engine::SpriteRenderer* picture = RoomItemSprite(roomItemId);
    if (!picture || !_resources)
        return;
    picture->SetSprite(_resources->GetSpriteForRoom(
        _currentRoomId, fmt::format("room_items_{:02}_{:02}_{:02}", _currentRoomId, roomItemId, skinId)));
    picture->SetPixelsPerUnit(_widgets.ItemPixelsPerUnit);
}

void RoomScreenController::UpdateRoomItemCollider(int roomItemId)
{
    Engine::SpriteRenderer* picture = RoomItemSprite(roomItemId);
    if (!picture)
        return;
    // The engine has no polygon outline: the picture's box is its hit area, refitted to the new skin.
    Engine::GameObject& object = picture->Object();
    // The existing collider is reused, so repeated redraws do not pile up colliders on one object.
    auto* existing = object.GetComponent<Engine::BoxCollider2D>();
    auto& collider = existing ? *existing : object.AddComponent<Engine::BoxCollider2D>();
    const Engine::Rect outline = picture->LocalRect();
    collider.SetSize({outline.width, outline.height});
    // The offset is the centre of the picture's box, which need not be the object's origin: x = -2
    // with width 6 gives -2 + 3 = 1.
    collider.SetOffset({outline.x + outline.width * 0.5f, outline.y + outline.height * 0.5f});
}

// Turns an item id, counted from 1, into a picture index. Ids outside the list give null, as can
// an empty handle, so callers check the result.
Engine::SpriteRenderer* RoomScreenController::RoomItemSprite(int roomItemId) const
{
    if (roomItemId < 1 || roomItemId > static_cast<int>(_widgets.RoomItemsSprites.size()))
        return nullptr;
    return _widgets.RoomItemsSprites[static_cast<std::size_t>(roomItemId - 1)].Get();
}

RoomItemPriceTag* RoomScreenController::PriceTagForItem(int roomItemId) const
{
    // The active check matters because a hidden tag keeps the id of the item it last showed and
    // would otherwise still match.
    for (const auto& handle : _widgets.RoomItemPriceTags)
        if (auto* tag = handle.Get(); tag && tag->Object().ActiveSelf() && tag->CurrentItemId() == roomItemId)
            return tag;
    return nullptr;
}

void RoomScreenController::RoomUiHide()
{
    for (const auto& object : _widgets.RoomUiObjects)
        SetShown(object, false);
}

void RoomScreenController::RoomUiShow()
{
    for (const auto& object : _widgets.RoomUiObjects)
        SetShown(object, true);
}

void RoomScreenController::UpdateRoomGameItemsVisuals()
{
    // Creatures are matched to the configuration by list index, unlike items, which are matched by
    // id.
    const RoomInfoConfigDto* configuredRoom = ConfiguredCurrentRoom();
    for (std::size_t k = 0; k < _widgets.RoomGameItems.size(); ++k)
    {
        Engine::SkeletonAnimation* creature = _widgets.RoomGameItems[k].Get();
        if (!creature)
            continue;
        if (!configuredRoom || k >= configuredRoom->RoomGameItemsInfoList.size())
        {
            Engine::Log::Error(fmt::format("Can't find info about room game item with Index: {0}. It was not "
                                           "loaded from config/savefile propertly.",
                                           k));
            Engine::Log::Error(fmt::format("Can't find info about room game item with Index: {0}.", k));
            return;
        }
        const RoomGameItemInfoConfigDto& info = configuredRoom->RoomGameItemsInfoList[k];
        if (_resources && _bundles)
        {
            auto skeleton = _resources->GetSkeletonDataAssetByGameItemLevel(info.GameItemLevel);
            // Without a skeleton the creature gets neither atlas nor animation.
            creature->SetSkeletonData(skeleton, skeleton ? _bundles->GetAtlasFromBundle(skeleton->AtlasName())
                                                         : nullptr);
            if (skeleton)
                creature->SetAnimation(0, "idle", true);
        }
        creature->SetUnitsPerPixel(_widgets.CreatureUnitsPerPixel);
        if (info.Position.size() >= 2)
            creature->Object().SetLocalPosition({info.Position[0], info.Position[1], 0.0f});
        if (info.Scale.size() >= 2)
            creature->Object().SetLocalScale({info.Scale[0], info.Scale[1], 1.0f});
    }
    // Visibility comes last and depends on claimed rewards, not on the configuration.
    UpdateRoomGameItemVisibility();
}

// Each claimed reward reveals one more creature: with 2 claimed, indices 0 and 1 show and index 2
// stays hidden. It also runs on RoomQuestRewardClaimed, so a claim shows its creature without a
// full redraw. Without a record all are hidden.
void RoomScreenController::UpdateRoomGameItemVisibility()
{
    const int claimed =
        _roomsSaveEntryDto ? RoomsRecordRules::RewardsClaimed(*_roomsSaveEntryDto, _currentRoomId) : 0;
    for (std::size_t k = 0; k < _widgets.RoomGameItems.size(); ++k)
        SetShown(_widgets.RoomGameItems[k], static_cast<int>(k) < claimed);
}

void RoomScreenController::OnRoomItemClicked(int roomItemId)
{
    RoomInfoSaveEntryDto* room =
        _roomsSaveEntryDto ? RoomsRecordRules::FindRoom(*_roomsSaveEntryDto, _currentRoomId) : nullptr;
    RoomItemInfoSaveEntryDto* item = room ? RoomsRecordRules::FindItem(*room, roomItemId) : nullptr;
    if (!item)
    {
        Engine::Log::Error(fmt::format(
            "Can't find info about room item with Id: {0}. It was not loaded from config/savefile propertly.",
            roomItemId));
        Engine::Log::Error(fmt::format("Can't find info about room item with Id: {0}.", roomItemId));
        return;
    }
    Engine::SpriteRenderer* picture = RoomItemSprite(roomItemId);
    // An item with no selected skin, a missing picture or an unset opener ends the tap without a
    // log line.
    if (!RoomsRecordRules::SelectedSkin(*item) || !picture || !_openSelector)
        return;
    _openSelector(*item, *picture);
}

void RoomScreenController::Update(float)
{
    // The money text is rewritten each frame, but only while the camera is in the room.
    if (auto* money = _widgets.RoomMoneyText.Get(); money && _cameraIsInRoomScreen && _player)
        money->SetText(_player->GetCurrentMoney().ToString());
    UpdatePriceTags();
    UpdateMainScreenMarker();
}

// Assigns the pooled tags to items still for sale and hides the rest. It runs only with the camera
// in the room, after the arrival delay and at most once per refresh interval.
void RoomScreenController::UpdatePriceTags()
{
    const double now = GameTimeOf(*this);
    if (!_cameraIsInRoomScreen || now - _timeWhenCameraMovedToRoomScreen < TagsDelayAfterArrival ||
        now - _tagsLastUpdateTime < TagsRefreshInterval || !_roomsSaveEntryDto)
        return;
    _tagsLastUpdateTime = now;
    const RoomInfoSaveEntryDto* room = RoomsRecordRules::FindRoom(*_roomsSaveEntryDto, _currentRoomId);
    const Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    // Counts the tags filled so far, so skipping an item without a picture leaves no hole in the
    // row of used tags.
    std::size_t used = 0;
    const Engine::Rect area = TagArea();
    // If the room, the camera or the player is missing, no tag is filled and the last loop hides
    // them all.
    if (room && camera && _player)
        for (std::size_t position : RoomsRecordRules::PriceTagItemPositions(*room))
        {
            if (used >= _widgets.RoomItemPriceTags.size())
                break;
            RoomItemPriceTag* tag = _widgets.RoomItemPriceTags[used].Get();
            Engine::SpriteRenderer* picture = position < _widgets.RoomItemsSprites.size()
                                                  ? _widgets.RoomItemsSprites[position].Get()
                                                  : nullptr;
            if (!tag || !picture)
                continue;
            const auto& item = room->RoomItemsInfoList[position];
            // The skin is used below without a null check, so PriceTagItemPositions must list only
            // items that still have a skin to buy.
            const auto* skin = RoomsRecordRules::FirstNotOwnedSkin(item);
            Engine::Vec3 anchor = picture->Object().WorldPosition();
            for (const auto& offset : TagAnchorOffsets)
                if (offset.RoomId == _currentRoomId && offset.Position == position)
                    if (auto* parent = picture->Object().Parent())
                    {
                        // The x scale serves both axes, so the parent has to be scaled evenly. At
                        // scale 2 the room 1 offset of 0.15, -2.47 becomes 0.3, -4.94.
                        const float scale = parent->WorldScale().x;
                        anchor = parent->WorldPosition() +
                                 Engine::Vec3{offset.Offset.x * scale, offset.Offset.y * scale, 0.0f};
                    }
            // The anchors were placed on other art; ours can put one at the screen's edge.
            const Engine::Vec2 size = Engine::RectTransform::Of(tag->Object()).ScreenRect().Size();
            // The anchor is converted to screen coordinates before clamping, because the tag's
            // size and the area are measured there too.
            const Engine::Vec2 centre =
                RoomItemPriceTag::KeptWithin(camera->WorldToScreenPoint(anchor.XY()), size, area);
            // Money equal to the price already counts as affordable.
            tag->UpdateState(_player->GetCurrentMoney() >= skin->Price, centre, item.RoomItemId,
                             skin->Price.Clone());
            ++used;
        }
    // Hides tags left from an earlier pass: if three were shown and one item remains, the other
    // two disappear here.
    for (std::size_t i = used; i < _widgets.RoomItemPriceTags.size(); ++i)
        SetShown(_widgets.RoomItemPriceTags[i], false);
}

// Gives the part of the screen where tags may lie: the safe area, narrowed by the interface rows
// at the bottom and top. Y grows upwards, so the bottom row limits with its upper edge and the top
// row with its lower edge.
Engine::Rect RoomScreenController::TagArea() const
{
    const Engine::Rect safe = Engine::Screen::SafeArea(GetRuntime());
    float bottom = safe.Min().y;
    float top = safe.Max().y;
    // Rows that are not active take no space. In a safe area starting at 0, a visible row reaching
    // up to 200 raises the bottom to 200.
    for (const auto& handle : _widgets.BottomRow)
        if (const auto* rect = handle.Get(); rect && rect->Object().ActiveInHierarchy())
            bottom = std::max(bottom, rect->ScreenRect().Max().y);
    for (const auto& handle : _widgets.TopRow)
        if (const auto* rect = handle.Get(); rect && rect->Object().ActiveInHierarchy())
            top = std::min(top, rect->ScreenRect().Min().y);
    // A tag whose tip touches the screen's edge looks cut off even when it is not.
    const float margin = EdgeMargin * Engine::Screen::DesignScale(GetRuntime());
    // The margin applies to the sides only. If the rows overlap, say bottom 200 and top 100, the
    // height becomes zero instead of negative, and KeptWithin then centres tags at 200.
    return Engine::Rect::FromMinMax({safe.Min().x + margin, bottom},
                                    {safe.Max().x - margin, std::max(bottom, top)});
}

void RoomScreenController::UpdateMainScreenMarker()
{
    const double now = GameTimeOf(*this);
    if (now - _notificationLastUpdateTime < MarkerRefreshInterval || !_player || !_roomsSaveEntryDto)
        return;
    _notificationLastUpdateTime = now;
    // Before the first visit this marker is left untouched, as LoadGameData shows the other one
    // for that time.
    if (!_player->OpenedRoomWindow)
        return;
    // Asks about the whole record, so a skin in a room not on screen can light the marker too.
    SetShown(_widgets.RoomButtonAttentionGo,
             RoomsRecordRules::AnySkinAffordable(*_roomsSaveEntryDto, _player->GetCurrentMoney()));
}

void RoomScreenController::HideTags()
{
    for (const auto& tag : _widgets.RoomItemPriceTags)
        SetShown(tag, false);
}

void RoomScreenController::OnCameraArrivedInRoom()
{
    _cameraIsInRoomScreen = true;
    // The tags' arrival delay counts from this moment.
    _timeWhenCameraMovedToRoomScreen = GameTimeOf(*this);
    if (_player && !_player->OpenedRoomWindow)
    {
        _player->OpenedRoomWindow = true;
        SetShown(_widgets.RoomButtonAttentionNewGo, false);
    }
}

void RoomScreenController::OnCameraLeftRoom()
{
    // Clearing the flag keeps UpdatePriceTags from showing the tags again at its next refresh,
    // which hiding alone would not prevent.
    _cameraIsInRoomScreen = false;
    HideTags();
}

// Finds the room by id rather than by index, and gives null when there is no configuration or no
// such room. The pointer leads into the configuration's own list, so use it at once and do not
// keep it.
const RoomInfoConfigDto* RoomScreenController::ConfiguredCurrentRoom() const
{
    const RoomsConfigDto* config = _configs ? _configs->GetRoomItemsDto() : nullptr;
    if (config)
        for (const auto& room : config->RoomsInfo)
            if (room.RoomId == _currentRoomId)
                return &room;
    return nullptr;
}

void RoomScreenController::RoomItemBoughtAction(int roomItemId, int skinId)
{
    if (!_analytics || !_roomsSaveEntryDto)
        return;
    // The event carries no room id, so the purchase is reported for the room on screen and the
    // event must be raised before the room changes.
    _analytics->SendRoomItemBought(_currentRoomId, roomItemId, skinId);
    // The count is read as the event arrives, so the new skin is included only if the record was
    // updated before it.
    if (const auto* room = RoomsRecordRules::FindRoom(*_roomsSaveEntryDto, _currentRoomId))
        _analytics->SendRoomItemOwnedCount(_currentRoomId, RoomsRecordRules::BoughtSkins(*room));
}

void RoomScreenController::OnDestroy()
{
    // Drops the callbacks that capture this, so no later event or arrow tap reaches a destroyed
    // screen.
    _subscriptions.clear();
    _arrowClicks.clear();
}

} // namespace ZembraClicker
