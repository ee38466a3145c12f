/*
 * Keeps one board cell consistent as an item comes and goes: the parked handle, the level
 * indicator, the collider and the item's link back to its platform. Construct supplies the lookups
 * and Awake finds the collider. A move is driven by the target's PlaceItem, which takes the item
 * over and then has the previous platform clear itself. Parts that are not set are skipped.
 */
#include "board/ParkingPlatform.h"

#include "board/BoardSkinTables.h"
#include "board/GameItem.h"
#include "board/GridController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace ZembraClicker
{

void ParkingPlatform::Construct(GridController& grid, GridController::WorldLookup currentWorld,
                                GridController::SpriteLookup sprites)
{
    _grid = grid.GetHandle<GridController>();
    _currentWorld = std::move(currentWorld);
    _sprites = std::move(sprites);
}

void ParkingPlatform::Awake()
{
    if (auto* collider = Object().GetComponent<Engine::BoxCollider2D>())
        _collider = collider->GetHandle<Engine::BoxCollider2D>();
    // An item can be parked before this runs, when no collider handle exists yet, so the state is
    // derived here rather than assumed free.
    if (_collider)
        _collider->SetEnabled(IsFree());
}

bool ParkingPlatform::IsFree() const
{
    return !_parkedItem.IsAlive() || _parkedItem->Object().IsDestroyed();
}

bool ParkingPlatform::PlaceItem(GameItem& item)
{
    if (!IsFree())
    {
        Engine::Log::Warning("Trying to place something on a busy platform: {0}", Object().Name());
        return false;
    }
    _parkedItem = item.GetHandle<GameItem>();
    UpdateLevelIndicator();
    ParkingPlatform* previous = item.CurrentParkingPlatform();
    // Keep the world position so the item glides over from where it stood.
    item.Object().SetParent(&Object(), true);
    item.ResetLocalPosition(false);
    item.SetCurrentParkingPlatform(this);
    // Comes after the reparenting, so the old platform no longer counts the item among its
    // children. The same platform is skipped: clearing it would drop the handle stored above.
    if (previous && previous != this)
        previous->ClearPlatform();
    if (_grid)
        _grid->UpdateIncome();
    if (_collider)
        _collider->SetEnabled(false);
    return true;
}

void ParkingPlatform::ClearPlatform()
{
    _parkedItem = {};
    UpdateLevelIndicator();
    if (_collider)
        _collider->SetEnabled(true);
    if (Object().ChildCount() > 2)
        Engine::Log::Error("Platform child count > 2 after calling Clear. Should be only Two (Visuals and "
                           "LevelIndicator) transform.");
}

void ParkingPlatform::HideLevelIndicator()
{
    if (LevelIndicatorObject)
        LevelIndicatorObject->SetActive(false);
}

void ParkingPlatform::UpdateLevelIndicator()
{
    Engine::GameObject* indicator = LevelIndicatorObject.Get();
    GameItem* item = IsFree() ? nullptr : _parkedItem.Get();
    if (!item)
    {
        if (LevelText)
            LevelText->SetText("0");
        if (indicator)
            indicator->SetActive(false);
        return;
    }
    // An unopened loot box leaves the indicator as it was, so this has to run again once the box
    // is open.
    if (!item->IsLootBoxOpened())
        return;
    if (LevelText)
        LevelText->SetText(std::to_string(item->Level));
    if (indicator)
        indicator->SetActive(true);
}

void ParkingPlatform::ApplySkin(int skinId)
{
    GameEnvironment world = GameEnvironment::Dragons;
    if (_currentWorld)
        world = _currentWorld();
    const PlatformSkin* skin = BoardSkinTables::FindPlatformSkin(world, skinId);
    if (!skin)
    {
        Engine::Log::Error("Can not find a platform skin with Id ({0}).", skinId);
        return;
    }
    // Kept even without a renderer; an unknown id has returned above and leaves the old one.
    _currentSkinId = skinId;
    if (!SpriteRendererPart)
        return;
    if (_sprites)
        SpriteRendererPart->SetSprite(_sprites(skin->SpriteName));
    SpriteRendererPart->Object().SetLocalPosition({skin->Offset.x, skin->Offset.y, 0.0f});
}

WorldBounds ParkingPlatform::GetWorldspaceBounds() const
{
    // A free cell answers with its hit area, or a zero box when it has no collider.
    if (GameItem* item = ParkedItem(); item && !IsFree())
        return item->GetWorldspaceBounds();
    return _collider ? WorldBounds::Of(_collider->Bounds()) : WorldBounds{};
}

} // namespace ZembraClicker
