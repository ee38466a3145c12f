#include "board/GameItem.h"

#include "board/BoardServices.h"
#include "board/GameItemGenerator.h"
#include "board/GridController.h"
#include "board/LootBoxPopEffect.h"
#include "board/ParkingPlatform.h"
#include "board/TrashCanHandler.h"
#include "foundation/GlobalConstants.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "engine/motion/Tweens.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

void GameItem::Awake()
{
    if (SkeletonAnimation)
        _animationPosition = SkeletonAnimation->Object().LocalPosition();
    _gameItemPosition = Object().LocalPosition();
}

void GameItem::Construct(GridController& grid)
{
    _grid = grid.GetHandle<GridController>();
    if (PlayerInfoController* player = grid.Services().Player)
    {
        _speedBoostSubscription =
            Engine::Subscription(player->OnSpeedBoostStatusChanged, [this](float multiplier, bool active)
                                 { SpeedBoostChanged(multiplier, active); });
        _speedMultiplier = player->GetFullSpeedMultiplier();
    }
}

void GameItem::OnDestroy()
{
    try
    {
        _speedBoostSubscription.Reset();
    }
    catch (const std::exception& exception)
    {
        Engine::Log::Error("Exception in GameItem: {0}", exception.what());
    }
    KillAnimationTween();
    _mergeSequence.Kill();
}

void GameItem::SetCurrentParkingPlatform(ParkingPlatform* platform)
{
    bool hadNone = !_currentParkingPlatform.IsAlive();
    _currentParkingPlatform =
        platform ? platform->GetHandle<ParkingPlatform>() : Engine::Handle<ParkingPlatform>();
    if (hadNone && platform && _grid && _grid->Services().Player)
    {
        PlayerInfoController& player = *_grid->Services().Player;
        SpeedBoostChanged(player.GetFullSpeedMultiplier(), player.IsSpeedBoostActive());
    }
}

// ---- Loot box ------------------------------------------------------------------------------------

void GameItem::SetLootBoxTier(LootBoxTier tier)
{
    _lootBoxTier = tier;
    if (tier == LootBoxTier::None)
    {
        OpenLootBox(true, false, false);
        return;
    }
    const std::string& name = tier == LootBoxTier::Tier2   ? LootBoxSpriteTier2
                              : tier == LootBoxTier::Tier3 ? LootBoxSpriteTier3
                                                           : LootBoxSpriteTier1;
    if (LootBoxSprite && _grid && _grid->Services().GetSpriteByName)
        LootBoxSprite->SetSprite(_grid->Services().GetSpriteByName(name));
}

void GameItem::Start()
{
    if (!_isLootBoxOpened)
        PlayLootBoxDrop();
}

void GameItem::PlayLootBoxDrop()
{
    if (SkeletonAnimation)
        SkeletonAnimation->Object().SetActive(false);
    if (!LootBoxSprite)
        return;
    Engine::GameObject& box = LootBoxSprite->Object();
    box.SetActive(true);
    _lootBoxShown = true;
    Engine::Vec3 start = box.LocalPosition();
    Engine::Vec3 startScale = box.LocalScale();
    Engine::Vec3 squashed{startScale.x * 1.16f, startScale.y * 0.85f, startScale.z};
    box.SetLocalPosition({start.x, start.y + LootBoxDropHeight, start.z});

    auto shadow = LootBoxShadow;
    Engine::Sequence drop = Engine::Tweens::CreateSequence(GetRuntime());
    drop.Append(Engine::Tweens::LocalMoveY(box, start.y, 0.5f).SetEase(Engine::Ease::InCirc))
        .AppendCallback(
            [shadow]
            {
                if (shadow)
                    shadow->Object().SetActive(true);
            })
        .Append(Engine::Tweens::Scale(box, squashed, 0.09f))
        .Append(Engine::Tweens::Scale(box, startScale, 0.08f))
        .Append(Engine::Tweens::Scale(box, squashed, 0.05f))
        .Append(Engine::Tweens::Scale(box, startScale, 0.03f))
        .SetEase(Engine::Ease::OutQuad)
        .SetTarget(box.GetHandle());
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, OpenAfterDelay());
}

Engine::Routine GameItem::OpenAfterDelay()
{
    co_await Engine::WaitSeconds(AutomaticOpeningSeconds);
    if (_isLootBoxOpened || !_grid || !_grid->Services().Tutorial)
        co_return;
    if (_grid->Services().Tutorial->IsStepFinished(TutorialSteps::FreeLootBoxDropAndTap1))
        OpenLootBox(true, true, false);
}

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
            KillAnimationTween();
            Engine::Vec3 scale = visual.LocalScale();
            _animationTween = Engine::Tweens::PunchScale(visual, scale * 0.3f, 0.3f, 10, 1.0f);
        }
        DestroyMergeEffect();
    }
    else
        DestroyMergeEffect();

    if (playSound && _grid && _grid->Services().Sounds)
        _grid->Services().Sounds->PlaySound(SoundId::LootBoxOpen);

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
    _isLootBoxOpened = true;
    if (ParkingPlatform* platform = CurrentParkingPlatform())
        platform->UpdateLevelIndicator();

    StartMakingMoney(!withAnimation && !playSound);
    if (_grid && _grid->Services().Tutorial)
        _grid->Services().Tutorial->LootBoxOpened(GetHandle<GameItem>());
}

void GameItem::ShowMergeEffect()
{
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
    MergeAnimationParent->SetActive(true);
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
    Engine::Tweens::KillTweensOf(Object());
    if (instant)
        Object().SetLocalPosition(_gameItemPosition);
    else
        Engine::Tweens::LocalMove(Object(), _gameItemPosition, GlideSeconds);
}

WorldBounds GameItem::GetWorldspaceBounds() const
{
    WorldBounds bounds;
    if (!CurrentCollider)
        return bounds;
    Engine::Rect rect = CurrentCollider->Bounds();
    bounds.Min = {rect.x, rect.y, 0.0f};
    bounds.Max = {rect.x + rect.width, rect.y + rect.height, 0.0f};
    bounds.Center = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f};
    return bounds;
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
    if (!_isLootBoxOpened || _isMerging || !SkeletonAnimation)
        return;
    // The platform's badge goes with its creature; the drop puts it back where it belongs.
    if (!_dragInProgress)
        if (ParkingPlatform* platform = CurrentParkingPlatform())
            platform->HideLevelIndicator();
    _dragInProgress = true;
    Engine::GameObject& visual = SkeletonAnimation->Object();
    Engine::Vec3 target{data.worldPosition.x, data.worldPosition.y - DraggedVisualOffsetY,
                        visual.WorldPosition().z};
    KillAnimationTween();
    _animationTween = Engine::Tweens::Move(visual, target, DragFollowSeconds);
    SetVisualSortingOrder(GlobalConstants::RenderingLayers::DraggedGameItem);
}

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
            PlayerInfoController* player = _grid ? _grid->Services().Player : nullptr;
            int maxLevel = player ? player->GetMaxGameItemLevelInThisEnvironment() : 0;
            if (other->Level == Level && Level < maxLevel)
            {
                _dragInProgress = false;
                other->MergeWith(*this);
                return;
            }
            SwapGameItems(*this, *other);
        }
        else if (hit->GetComponent<TrashCanHandler>())
        {
            Sell();
            return;
        }
    }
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
    GridController* grid = _grid.Get();
    if (!grid)
        return;
    const BoardServices& services = grid->Services();
    if (services.Sounds)
        services.Sounds->PlaySound(SoundId::ClickBasic);
    if (services.Player)
        services.Player->AddMoney(
            BigInt::MultiplyBigInt(services.Player->GetCurrentGameItemPriceForLevel(Level), SellPriceShare));
    DeleteGameItem(*this);
}

// ---- Swap, merge, delete -----------------------------------------------------------------------------

void GameItem::SwapGameItems(GameItem& item1, GameItem& item2)
{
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
    if (dragged.Level != Level)
    {
        Engine::Log::Error("Trying to merge 2 GameItems with different levels: {0} with {1}", dragged.Name,
                           Name);
        return;
    }
    _isMerging = true;
    dragged._isMerging = true;

    Engine::GameObject& draggedObject = dragged.Object();
    draggedObject.SetParent(nullptr, true);
    draggedObject.SetWorldPosition(Object().WorldPosition());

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
    if (!grid || !grid->Services().Items)
        return;
    const BoardServices& services = grid->Services();
    GameItem* created = services.Items->GenerateGameItemWithLevel(Level + 1, true);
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
                item->Object().SetParent(&platform->Object(), true);
                platform->UpdateLevelIndicator();
            }
            item->ResetLocalPosition(false);
        }
        return;
    }
    GameItem& newItem = *created;
    if (newItem.SkeletonAnimation)
        Engine::Tweens::PunchScale(newItem.SkeletonAnimation->Object(), {0.8f, 0.8f, 0.8f}, 0.23f, 0, 0.0f)
            .SetEase(Engine::Ease::InCirc);

    DeleteGameItem(dragged);
    if (services.Player)
        services.Player->AddExperience(newItem.ExperienceForMerging);
    // This item is gone after the next line: nothing of it is touched afterwards.
    ParkingPlatform* platform = DeleteGameItem(*this);
    if (platform)
    {
        platform->PlaceItem(newItem);
        newItem.ResetLocalPosition(true);
    }
    newItem.OpenLootBox(true, false, true);
    if (services.Sounds)
        services.Sounds->PlaySound(SoundId::Merge);
    if (services.Player)
        services.Player->GameItemMerged(newItem.GetHandle<GameItem>(), newItem.Level);
}

ParkingPlatform* GameItem::DeleteGameItem(GameItem& item)
{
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

} // namespace ZembraClicker
