/*
 * Takes one item from its closed box through opening and dragging to a merge, a swap or a sale.
 * Construct stores what the item works with, Start drops the box unless the item is already open,
 * and OpenLootBox ends the closed state and starts the earning. A drag moves the visual alone, and
 * OnEndDrag decides by what lies under the pointer. A merge runs through MergeWith, FlyTogether
 * and FinishMerge, chained by tween callbacks, while _isMerging keeps the pointer out. Items are
 * destroyed at once, so those callbacks hold handles and test them before use.
 */
#include "board/GameItem.h"

#include "board/GridController.h"
#include "board/LootBoxPopEffect.h"
#include "board/MergeBurstEffect.h"
#include "board/ParkingPlatform.h"
#include "board/TrashCanHandler.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/GlobalConstants.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

// Records the two rest positions: the visual's inside the item, to which a finished drag glides
// back, and the item's inside its parent, which ResetLocalPosition restores.
void GameItem::Awake()
{
    if (SkeletonAnimation)
        _animationPosition = SkeletonAnimation->Object().LocalPosition();
    _gameItemPosition = Object().LocalPosition();
}

// The grid is held by handle and may vanish first; player, tutorial and sounds are plain pointers,
// so they must outlive the item's use of them.
void GameItem::Construct(GridController& grid, PlayerInfoController& player, TutorialManager& tutorial,
                         ISoundPlayer& sounds, Engine::Handle<IncomeTriggerHandler> incomeFx,
                         GridController::SpriteLookup sprites)
{
    _grid = grid.GetHandle<GridController>();
    _player = &player;
    _tutorial = &tutorial;
    _sounds = &sounds;
    _incomeFx = std::move(incomeFx);
    _sprites = std::move(sprites);
    _speedBoostSubscription =
        Engine::Subscription(player.OnSpeedBoostStatusChanged, [this](float multiplier, bool active)
                             { SpeedBoostChanged(multiplier, active); });
    // The subscription only brings later changes, so the multiplier in force now is read here.
    _speedMultiplier = player.GetFullSpeedMultiplier();
}

void GameItem::OnDestroy()
{
    // The subscribed lambda captures this, so it has to be released before the item is gone.
    _speedBoostSubscription.Reset();
    KillAnimationTween();
    _mergeSequence.Kill();
}

void GameItem::SetCurrentParkingPlatform(ParkingPlatform* platform)
{
    // Taken before the handle is overwritten. Changing straight from one platform to another
    // leaves the speed state alone, but after a null the next placement counts as a first one
    // again.
    bool hadNone = !_currentParkingPlatform.IsAlive();
    _currentParkingPlatform =
        platform ? platform->GetHandle<ParkingPlatform>() : Engine::Handle<ParkingPlatform>();
    if (hadNone && platform && _player)
        SpeedBoostChanged(_player->GetFullSpeedMultiplier(), _player->IsSpeedBoostActive());
}

// ---- Loot box ------------------------------------------------------------------------------------

void GameItem::SetLootBoxTier(LootBoxTier tier)
{
    _lootBoxTier = tier;
    // Without a box the item opens at once, with the creature's punch but no sound. Start then
    // finds it open and skips the drop.
    if (tier == LootBoxTier::None)
    {
        OpenLootBox(true, false, false);
        return;
    }
    const std::string& name = tier == LootBoxTier::Tier2   ? LootBoxSpriteTier2
                              : tier == LootBoxTier::Tier3 ? LootBoxSpriteTier3
                                                           : LootBoxSpriteTier1;
    if (LootBoxSprite && _sprites)
        LootBoxSprite->SetSprite(_sprites(name));
}

void GameItem::Start()
{
    if (!_isLootBoxOpened)
        PlayLootBoxDrop();
}

// Hides the creature, drops the box and starts the wait for the automatic opening.
void GameItem::PlayLootBoxDrop()
{
    if (SkeletonAnimation)
        SkeletonAnimation->Object().SetActive(false);
    if (!LootBoxSprite)
        return;
    Engine::GameObject& box = LootBoxSprite->Object();
    box.SetActive(true);
    // Lets OpenLootBox tell a box that was on show from one that was not; only the former pops.
    _lootBoxShown = true;
    // Position and scale are read before the box is lifted, because the tweens below must end on
    // them. With a scale of 1 the squashed box is 1.16 wide and 0.85 high.
    Engine::Vec3 start = box.LocalPosition();
    Engine::Vec3 startScale = box.LocalScale();
    Engine::Vec3 squashed{startScale.x * LootBoxSquashWidth, startScale.y * LootBoxSquashHeight,
                          startScale.z};
    box.SetLocalPosition({start.x, start.y + LootBoxDropHeight, start.z});

    auto shadow = LootBoxShadow;
    Engine::Sequence drop = Engine::Tweens::CreateSequence(GetRuntime());
    // The fall takes 0.5 s and the four bounces 0.09 + 0.08 + 0.05 + 0.03 = 0.25 s, 0.75 s in all.
    // The shadow appears between them, at the moment of landing.
    drop.Append(Engine::Tweens::LocalMoveY(box, start.y, LootBoxDropSeconds).SetEase(Engine::Ease::InCirc))
        .AppendCallback(
            [shadow]
            {
                if (shadow)
                    shadow->Object().SetActive(true);
            })
        .Append(Engine::Tweens::Scale(box, squashed, LootBoxBounceSeconds[0]))
        .Append(Engine::Tweens::Scale(box, startScale, LootBoxBounceSeconds[1]))
        .Append(Engine::Tweens::Scale(box, squashed, LootBoxBounceSeconds[2]))
        .Append(Engine::Tweens::Scale(box, startScale, LootBoxBounceSeconds[3]))
        .SetEase(Engine::Ease::OutQuad)
        .SetTarget(box.GetHandle());
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, OpenAfterDelay());
}

Engine::Routine GameItem::OpenAfterDelay()
{
    co_await Engine::WaitSeconds(AutomaticOpeningSeconds);
    // The player may have tapped the box during the wait, so the state is checked again after it.
    if (_isLootBoxOpened || !_grid || !_tutorial)
        co_return;
    // Until this tutorial step is finished the box is left for the player to tap. The check is
    // made once; the routine does not wait again.
    if (_tutorial->IsStepFinished(TutorialSteps::FreeLootBoxDropAndTap1))
        OpenLootBox(true, true, false);
}

// A tap or the timer passes true, true, false; a merge passes true, false, true. The closed state
// is not checked here, so callers that may meet an open item test it first.
void GameItem::OpenLootBox(bool withAnimation, bool playSound, bool afterMerge)
{
    if (SkeletonAnimation)
        SkeletonAnimation->Object().SetActive(true);
    if (withAnimation && afterMerge)
        ShowMergeEffect();
    else if (withAnimation)
    {
        if (SkeletonAnimation)
        {
            Engine::GameObject& visual = SkeletonAnimation->Object();
            // The old tween is stopped before the scale is read and the new one stored. The punch
            // is a share of the visual's own scale: 2 gives a punch of 0.6.
            KillAnimationTween();
            Engine::Vec3 scale = visual.LocalScale();
            if (!ReducedMotion())
                _animationTween = Engine::Tweens::PunchScale(visual, scale * OpenPunchShare, OpenPunchSeconds,
                                                             OpenPunchVibrato, OpenPunchElasticity);
        }
        DestroyMergeEffect();
    }
    else
        DestroyMergeEffect();

    if (playSound && _grid && _sounds)
        _sounds->PlaySound(SoundId::LootBoxOpen);

    // Only a box the player could see pops.
    if (withAnimation && !afterMerge && _lootBoxShown && LootBoxPop && LootBoxSprite)
    {
        const Engine::GameObject& box = LootBoxSprite->Object();
        LootBoxPop->Play(LootBoxSprite->GetSprite(), box.LocalPosition(), box.LocalScale());
    }

    if (LootBoxSprite)
        LootBoxSprite->Object().SetActive(false);
    if (LootBoxShadow)
        LootBoxShadow->Object().SetActive(false);
    // Set before the platform updates its indicator, so that code asking IsLootBoxOpened gets the
    // new answer.
    _isLootBoxOpened = true;
    if (ParkingPlatform* platform = CurrentParkingPlatform())
        platform->UpdateLevelIndicator();

    // The lap starts at a random point only when both animation and sound are off; a tap, the
    // timer and a merge all pass false.
    StartMakingMoney(!withAnimation && !playSound);
    if (_grid && _tutorial)
        _tutorial->LootBoxOpened(GetHandle<GameItem>());
}

void GameItem::ShowMergeEffect()
{
    // A second call is logged but still plays if the effect object is alive; once the object is
    // gone, the call ends here.
    if (_mergeEffectUsed)
    {
        Engine::Log::Error("Doing a merge animation on GameItem that has already used animation");
        if (!MergeAnimationParent)
        {
            Engine::Log::Error("Doing a merge animation on GameItem with MergeAnimationParent == null");
            return;
        }
    }
    if (!MergeAnimationParent)
        return;
    _mergeEffectUsed = true;
    _mergeSequence.Kill();
    // Handed over before the object is activated, so the burst already has the motion choice when
    // it becomes active.
    if (auto* burst = MergeAnimationParent->GetComponent<MergeBurstEffect>())
        burst->ReducedMotion = ReducedMotion();
    MergeAnimationParent->SetActive(true);
    // The callback gets its own handle and does not touch this item; an effect destroyed earlier
    // is simply skipped.
    auto effect = MergeAnimationParent;
    _mergeSequence = Engine::Tweens::CreateSequence(GetRuntime());
    _mergeSequence.AppendInterval(MergeEffectSeconds)
        .AppendCallback(
            [effect]
            {
                if (effect)
                    effect->GetRuntime().DestroyImmediate(*effect.Get());
            })
        .SetTarget(GetHandle<GameItem>());
}

void GameItem::DestroyMergeEffect()
{
    if (MergeAnimationParent)
        GetRuntime().DestroyImmediate(*MergeAnimationParent.Get());
}

// ---- Position --------------------------------------------------------------------------------------

void GameItem::ResetLocalPosition(bool instant)
{
    // A glide still running would pull the object away from the position set here.
    Engine::Tweens::KillTweensOf(Object());
    if (instant)
        Object().SetLocalPosition(_gameItemPosition);
    else
        Engine::Tweens::LocalMove(Object(), _gameItemPosition, GlideSeconds);
}

WorldBounds GameItem::GetWorldspaceBounds() const
{
    return CurrentCollider ? WorldBounds::Of(CurrentCollider->Bounds()) : WorldBounds{};
}

void GameItem::KillAnimationTween()
{
    _animationTween.Kill();
}

void GameItem::UpdateIncome()
{
    if (_grid)
        _grid->UpdateIncome();
}

void GameItem::SetVisualSortingOrder(int order)
{
    if (SkeletonAnimation)
        SkeletonAnimation->SetSortingOrder(order);
}

// ---- Pointer ---------------------------------------------------------------------------------------

void GameItem::OnPointerClick(const Engine::PointerEventData&)
{
    if (!_isLootBoxOpened && !_isMerging)
        OpenLootBox(true, true, false);
}

void GameItem::OnBeginDrag(const Engine::PointerEventData&) {}

bool GameItem::WantsDrag() const
{
    return _isLootBoxOpened && !_isMerging;
}

void GameItem::OnDrag(const Engine::PointerEventData& data)
{
    // The visual is needed here because it alone follows the pointer; the item stays with its
    // platform.
    if (!_isLootBoxOpened || _isMerging || !SkeletonAnimation)
        return;
    // The platform's badge goes with its creature; the drop puts it back where it belongs.
    if (!_dragInProgress)
        if (ParkingPlatform* platform = CurrentParkingPlatform())
            platform->HideLevelIndicator();
    // Set on the first movement, not in OnBeginDrag, so a drag that ends without one is ignored by
    // OnEndDrag.
    _dragInProgress = true;
    Engine::GameObject& visual = SkeletonAnimation->Object();
    // The visual hangs 0.75 below the pointer, so a pointer at y 2 puts it at 1.25; its depth is
    // kept.
    Engine::Vec3 target{data.worldPosition.x, data.worldPosition.y - DraggedVisualOffsetY,
                        visual.WorldPosition().z};
    KillAnimationTween();
    _animationTween = Engine::Tweens::Move(visual, target, DragFollowSeconds);
    SetVisualSortingOrder(GlobalConstants::RenderingLayers::DraggedGameItem);
}

// Tries a free platform first, then another open item, then the trash can. Any other drop changes
// nothing on the board, and the visual glides home.
void GameItem::OnEndDrag(const Engine::PointerEventData& data)
{
    if (!_dragInProgress)
        return;
    SetVisualSortingOrder(GlobalConstants::RenderingLayers::GameItems);
    Engine::GameObject* hit = data.pointerCurrentRaycast.Object();
    if (hit)
    {
        ParkingPlatform* platform = hit->GetComponent<ParkingPlatform>();
        GameItem* other = hit->GetComponent<GameItem>();
        if (platform && platform->IsFree())
            platform->PlaceItem(*this);
        else if (other && other != this && other->IsLootBoxOpened() && !other->IsMerging())
        {
            // With a maximum of 20, two items of level 19 merge, while two of level 20 swap.
            // Without a grid or player the maximum is 0, so items of level 0 and up swap too.
            int maxLevel = _grid && _player ? _player->GetMaxGameItemLevelInThisEnvironment() : 0;
            if (other->Level == Level && Level < maxLevel && !KeptLevel && !other->KeptLevel)
            {
                // Leaves before the glide below: MergeWith places the visual itself, and a new
                // tween would move it again.
                _dragInProgress = false;
                other->MergeWith(*this);
                return;
            }
            SwapGameItems(*this, *other);
        }
        else if (hit->GetComponent<TrashCanHandler>())
        {
            // Sell can destroy this item, so no member may be touched after it.
            Sell();
            return;
        }
    }
    // Also reached after a placement or a swap: the item has its new platform by then, and the
    // visual glides from the drop point to its rest position there.
    KillAnimationTween();
    if (SkeletonAnimation)
        _animationTween =
            Engine::Tweens::LocalMove(SkeletonAnimation->Object(), _animationPosition, GlideSeconds);
    if (ParkingPlatform* platform = CurrentParkingPlatform())
        platform->UpdateLevelIndicator();
    _dragInProgress = false;
}

void GameItem::Sell()
{
    if (!_grid)
        return;
    if (_sounds)
        _sounds->PlaySound(SoundId::ClickBasic);
    // The payment is a hundredth of the current price for this level, so a price of 5000 brings
    // about 50. It is worked out before the item is deleted, since Level is gone afterwards.
    if (_player)
        _player->AddMoney(
            BigInt::MultiplyBigInt(_player->GetCurrentGameItemPriceForLevel(Level), SellPriceShare));
    DeleteGameItem(*this);
}

// ---- Swap, merge, delete -----------------------------------------------------------------------------

void GameItem::SwapGameItems(GameItem& item1, GameItem& item2)
{
    // Both platforms are noted first, then both items are detached and both platforms cleared, and
    // only then is anything placed. Placing earlier would put an item on a platform that still
    // holds the other one.
    ParkingPlatform* platform1 = item1.CurrentParkingPlatform();
    ParkingPlatform* platform2 = item2.CurrentParkingPlatform();
    item1.SetCurrentParkingPlatform(nullptr);
    item2.SetCurrentParkingPlatform(nullptr);
    item1.Object().SetParent(nullptr, true);
    item2.Object().SetParent(nullptr, true);
    if (platform1)
        platform1->ClearPlatform();
    if (platform2)
        platform2->ClearPlatform();
    if (platform1)
        platform1->PlaceItem(item2);
    if (platform2)
        platform2->PlaceItem(item1);
    item1.UpdateIncome();
}

void GameItem::MergeWith(GameItem& dragged)
{
    // Checked before anything is changed, so a refused merge leaves both items as they were.
    if (dragged.Level != Level)
    {
        Engine::Log::Error("Trying to merge 2 GameItems with different levels: {0} with {1}", dragged.Name,
                           Name);
        return;
    }
    _isMerging = true;
    dragged._isMerging = true;

    Engine::GameObject& draggedObject = dragged.Object();
    // Only the object leaves its parent; the item's platform handle stays, and FinishMerge needs
    // it to free the platform or to send the item back.
    draggedObject.SetParent(nullptr, true);
    draggedObject.SetWorldPosition(Object().WorldPosition());

    // Stops running motion, takes back the drag offset of the visual and switches the colliders
    // off, so neither item can be hit while they fly.
    for (GameItem* item : {this, &dragged})
    {
        Engine::Tweens::KillTweensOf(item->Object());
        item->KillAnimationTween();
        if (item->SkeletonAnimation)
        {
            item->SkeletonAnimation->Object().SetLocalPosition({});
            item->SetVisualSortingOrder(GlobalConstants::RenderingLayers::GameItems);
        }
        if (item->CurrentCollider)
            item->CurrentCollider->SetEnabled(false);
    }

    Engine::Handle<GameItem> target = GetHandle<GameItem>();
    Engine::Handle<GameItem> other = dragged.GetHandle<GameItem>();
    // The dragged item flies 1 unit right and the target 1 unit left. Only the target's tween
    // carries a callback, so the next stage starts once.
    Engine::Tweens::MoveX(draggedObject, draggedObject.WorldPosition().x + FlyAnimationDistance,
                          FlyAnimationDuration)
        .SetEase(Engine::Ease::OutCirc);
    Engine::Tweens::LocalMoveX(Object(), Object().LocalPosition().x - FlyAnimationDistance,
                               FlyAnimationDuration)
        .SetEase(Engine::Ease::OutCirc)
        .OnComplete(
            [target, other]
            {
                if (target && other)
                    target->FlyTogether(*other.Get());
            });
}

// Undoes the first flight with the same distance and time: an item that went from x 2 to 3 returns
// to 2. Both stages together last 0.3 s.
void GameItem::FlyTogether(GameItem& dragged)
{
    Engine::Handle<GameItem> target = GetHandle<GameItem>();
    Engine::Handle<GameItem> other = dragged.GetHandle<GameItem>();
    Engine::GameObject& draggedObject = dragged.Object();
    Engine::Tweens::MoveX(draggedObject, draggedObject.WorldPosition().x - FlyAnimationDistance,
                          FlyAnimationDuration)
        .SetEase(Engine::Ease::InCirc);
    Engine::Tweens::LocalMoveX(Object(), Object().LocalPosition().x + FlyAnimationDistance,
                               FlyAnimationDuration)
        .SetEase(Engine::Ease::InCirc)
        .OnComplete(
            [target, other]
            {
                if (target && other)
                    target->FinishMerge(*other.Get());
            });
}

void GameItem::FinishMerge(GameItem& dragged)
{
    GridController* grid = _grid.Get();
    if (!grid)
        return;
    // Kept here: this item is gone before the end.
    PlayerInfoController* player = _player;
    ISoundPlayer* sounds = _sounds;
    // Two items of level 3 ask for one of level 4. It is made before the old ones are deleted, so
    // a failure can still give them back.
    GameItem* created = grid->GenerateGameItem(Level + 1);
    if (!created)
    {
        // Without a new item both stay as they were: back on their platforms and usable.
        Engine::Log::Error("gameItem == null");
        for (GameItem* item : {this, &dragged})
        {
            item->_isMerging = false;
            if (item->CurrentCollider)
                item->CurrentCollider->SetEnabled(true);
            if (ParkingPlatform* platform = item->CurrentParkingPlatform())
            {
                // Attached again before ResetLocalPosition, because the rest position is relative
                // to the parent.
                item->Object().SetParent(&platform->Object(), true);
                platform->UpdateLevelIndicator();
            }
            item->ResetLocalPosition(false);
        }
        return;
    }
    GameItem& newItem = *created;
    // OpenLootBox plays no punch after a merge, so the new creature's pop is started here.
    if (newItem.SkeletonAnimation && !newItem.ReducedMotion())
        Engine::Tweens::PunchScale(newItem.SkeletonAnimation->Object(),
                                   {MergePunchScale, MergePunchScale, MergePunchScale}, MergePunchSeconds, 0,
                                   0.0f)
            .SetEase(Engine::Ease::InCirc);

    // The dragged item's platform just becomes free; the target's, returned below, receives the
    // new item.
    DeleteGameItem(dragged);
    if (player)
        player->AddExperience(newItem.ExperienceForMerging);
    // This item is gone after the next line: nothing of it is touched afterwards.
    ParkingPlatform* platform = DeleteGameItem(*this);
    if (platform)
    {
        platform->PlaceItem(newItem);
        newItem.ResetLocalPosition(true);
    }
    // Opened after the placement, so that the platform is there to have its level indicator
    // updated.
    newItem.OpenLootBox(true, false, true);
    if (sounds)
        sounds->PlaySound(SoundId::Merge);
    // Reported last, when the new item is open and the old two are gone.
    if (player)
        player->GameItemMerged(newItem.GetHandle<GameItem>(), newItem.Level);
}

ParkingPlatform* GameItem::DeleteGameItem(GameItem& item)
{
    // Platform and grid are copied out first, because item is invalid once its object is
    // destroyed. The income is updated last, after the item has stopped earning and its platform
    // is cleared.
    ParkingPlatform* platform = item.CurrentParkingPlatform();
    Engine::Handle<GridController> grid = item._grid;
    item.StopMakingMoney();
    item.GetRuntime().DestroyImmediate(item.Object());
    if (platform)
        platform->ClearPlatform();
    if (grid)
        grid->UpdateIncome();
    return platform;
}

bool GameItem::ReducedMotion() const
{
    const GridController* grid = _grid.Get();
    // Without a grid the answer is false, which means full motion.
    return grid && grid->ReducedMotion();
}

} // namespace ZembraClicker
