#pragma once
// One cell of the board. It holds at most one item, shows that item's level on a small
// indicator and the selected platform skin. Its hit area is on exactly while it is free, so a
// pointer over an occupied cell reaches the item standing on it.
#include "board/GridController.h"
#include "board/WorldBounds.h"
#include "engine/base/Handle.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class GameItem;

class ParkingPlatform : public Engine::Component
{
public:
    // The template's parts.
    Engine::Handle<Engine::SpriteRenderer> SpriteRendererPart;
    Engine::Handle<Engine::Text> LevelText;
    Engine::Handle<Engine::SpriteRenderer> SpriteRendererForLevel;
    // Shown or hidden as a whole; the level number is inside it.
    Engine::Handle<Engine::GameObject> LevelIndicatorObject;

    // sprites may be empty (no atlas): the platform then keeps its picture as it is.
    void Construct(GridController& grid, GridController::WorldLookup currentWorld,
                   GridController::SpriteLookup sprites);

    // No item, or its object is gone.
    bool IsFree() const;
    GameItem* ParkedItem() const { return _parkedItem.Get(); }
    // False (with a warning) when the platform is busy.
    bool PlaceItem(GameItem& item);
    // Forgets the item; the caller has already moved or destroyed the item's object.
    void ClearPlatform();
    void UpdateLevelIndicator();
    // While the parked creature is dragged away; UpdateLevelIndicator shows it again.
    void HideLevelIndicator();
    void ApplySkin(int skinId);
    int CurrentSkinId() const { return _currentSkinId; }
    WorldBounds GetWorldspaceBounds() const;
    Engine::BoxCollider2D* Collider() const { return _collider.Get(); }

protected:
    void Awake() override;

private:
    Engine::Handle<GridController> _grid;
    GridController::WorldLookup _currentWorld;
    GridController::SpriteLookup _sprites;
    Engine::Handle<Engine::BoxCollider2D> _collider;
    Engine::Handle<GameItem> _parkedItem;
    int _currentSkinId = 1;
};

} // namespace ZembraClicker
