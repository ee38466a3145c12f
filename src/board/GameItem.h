#pragma once
// One creature on the board. It arrives as a closed loot box that drops in and opens on a tap
// (or by itself after a while), then earns: each lap is a progress value advanced every frame,
// paid once when it passes the middle. The player drags its visual (the item itself stays on
// its platform until the drop decides): onto a free platform to move, onto an item of the same
// level to merge both into the next level, onto another item to swap, onto the trash can to sell.
// Laps and payments are in GameItemIncome.cpp.
#include "board/GridController.h"
#include "board/PaymentTextPacer.h"
#include "board/WorldBounds.h"
#include "economy/LootBoxTier.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/BigInt.h"

#include <optional>
#include <string>

namespace ZembraClicker
{

class IncomeTriggerHandler;
class ISoundPlayer;
class LootBoxPopEffect;
class ParkingPlatform;
class PlayerInfoController;
class TutorialManager;

class GameItem : public Engine::Component,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IPointerClickHandler
{
public:
    static constexpr float FlyAnimationDuration = 0.15f;
    static constexpr float FlyAnimationDistance = 1.0f;
    static constexpr float AnimationSpeedDefault = 1.0f;
    static constexpr float AnimationSpeedBoost = 2.75f;
    static constexpr float CashOutPoint = 0.49f;
    // The most laps one frame pays (BigInt multiplies by at most a million at once).
    static constexpr int MaxPaymentsAFrame = 1000000;
    static constexpr float DraggedVisualOffsetY = 0.75f;
    static constexpr float AutomaticOpeningSeconds = 9.5f;
    static constexpr float MergeEffectSeconds = 1.0f;
    static constexpr float GlideSeconds = 0.15f;
    static constexpr float DragFollowSeconds = 0.016f;
    static constexpr float LootBoxDropHeight = 3.5f;
    static constexpr float SellPriceShare = 0.01f;
    // The box falls, then squashes and springs back twice, each bounce quicker.
    static constexpr float LootBoxDropSeconds = 0.5f;
    static constexpr float LootBoxSquashWidth = 1.16f;
    static constexpr float LootBoxSquashHeight = 0.85f;
    static constexpr float LootBoxBounceSeconds[] = {0.09f, 0.08f, 0.05f, 0.03f};
    // The creature's pop when its box opens.
    static constexpr float OpenPunchShare = 0.3f;
    static constexpr float OpenPunchSeconds = 0.3f;
    static constexpr int OpenPunchVibrato = 10;
    static constexpr float OpenPunchElasticity = 1.0f;
    // The new creature's pop when a merge makes it.
    static constexpr float MergePunchScale = 0.8f;
    static constexpr float MergePunchSeconds = 0.23f;

    // From the item configuration (set by the generator).
    int Level = 0;
    // The saved level when the configuration has no such level (the item plays as Level); such an
    // item is written back with it unchanged and never merges, so nothing of it is lost.
    std::optional<int> KeptLevel;
    int SavedLevel() const { return KeptLevel.value_or(Level); }
    std::string Name;
    float Speed = 1.0f;
    BigInt Earnings;
    int ExperienceForMerging = 0;

    // The template's parts.
    Engine::Handle<Engine::SkeletonAnimation> SkeletonAnimation;
    Engine::Handle<Engine::SpriteRenderer> LootBoxSprite;
    Engine::Handle<Engine::SpriteRenderer> LootBoxShadow;
    Engine::Handle<Engine::BoxCollider2D> CurrentCollider;
    std::string LootBoxSpriteTier1 = "LootBoxTier1";
    std::string LootBoxSpriteTier2 = "LootBoxTier2";
    std::string LootBoxSpriteTier3 = "LootBoxTier3";
    Engine::Handle<Engine::GameObject> MergeAnimationParent;
    Engine::Handle<LootBoxPopEffect> LootBoxPop;
    Engine::Handle<Engine::GameObject> IncomeFxParent;

    // sprites may be empty (no atlas): the box then keeps its picture as it is.
    void Construct(GridController& grid, PlayerInfoController& player, TutorialManager& tutorial,
                   ISoundPlayer& sounds, Engine::Handle<IncomeTriggerHandler> incomeFx,
                   GridController::SpriteLookup sprites);

    // The player asked for less motion: no punches, no turning rays.
    bool ReducedMotion() const;
    ParkingPlatform* CurrentParkingPlatform() const { return _currentParkingPlatform.Get(); }
    // The first placement also applies the current speed state.
    void SetCurrentParkingPlatform(ParkingPlatform* platform);
    bool IsLootBoxOpened() const { return _isLootBoxOpened; }
    // Merging items no longer react to the pointer.
    bool IsMerging() const { return _isMerging; }
    bool IsDragInProgress() const { return _dragInProgress; }
    LootBoxTier CurrentLootBoxTier() const { return _lootBoxTier; }

    void SetLootBoxTier(LootBoxTier tier);
    void OpenLootBox(bool withAnimation, bool playSound, bool afterMerge);
    void ResetLocalPosition(bool instant);
    WorldBounds GetWorldspaceBounds() const;
    void KillAnimationTween();
    void UpdateIncome();

    static void SwapGameItems(GameItem& item1, GameItem& item2);
    // Called on the target with the dragged item.
    void MergeWith(GameItem& dragged);
    // Stops the item, destroys its object at once and frees its platform, which it returns.
    static ParkingPlatform* DeleteGameItem(GameItem& item);

    // Laps and income --------------------------------------------------------------------------
    void StartMakingMoney(bool randomStart);
    void StopMakingMoney();
    void ForceSetProgress(float progress);
    float FinalSpeed() const { return Speed * _speedMultiplier; }
    BigInt GetBaseIncomePerSecond() const;
    void SpeedBoostChanged(float speedTimedBonusMultiplier, bool isActive);
    bool IsMakingMoney() const { return _makingMoney; }
    float CashOutProgress() const { return _cashOutProgress; }
    bool CashedOutThisLap() const { return _cashedOutThisLap; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    // One frame of the lap (what Update does).
    void ProcessIncomeGeneration(float dt);

    // Pointer ----------------------------------------------------------------------------------
    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    bool WantsDrag() const override;
    void OnEndDrag(const Engine::PointerEventData& data) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void PlayLootBoxDrop();
    Engine::Routine OpenAfterDelay();
    void ShowMergeEffect();
    void DestroyMergeEffect();
    void CashOut(const BigInt& amount, int times);
    // Floats the sum of the payments since the last text, when the pacer says it is time.
    void ShowDuePaymentText();
    void Sell();
    void SetVisualSortingOrder(int order);
    void FlyTogether(GameItem& dragged);
    void FinishMerge(GameItem& dragged);

    Engine::Handle<GridController> _grid;
    PlayerInfoController* _player = nullptr;
    TutorialManager* _tutorial = nullptr;
    ISoundPlayer* _sounds = nullptr;
    Engine::Handle<IncomeTriggerHandler> _incomeFx;
    GridController::SpriteLookup _sprites;
    Engine::Handle<ParkingPlatform> _currentParkingPlatform;
    Engine::Vec3 _animationPosition{};
    Engine::Vec3 _gameItemPosition{};
    Engine::Tween _animationTween;
    Engine::Sequence _mergeSequence;
    Engine::Subscription _speedBoostSubscription;
    LootBoxTier _lootBoxTier = LootBoxTier::None;
    bool _isLootBoxOpened = false;
    bool _lootBoxShown = false;
    bool _dragInProgress = false;
    bool _isMerging = false;
    bool _mergeEffectUsed = false;

    PaymentTextPacer _paymentTexts;
    float _cashOutProgress = 0.0f;
    bool _cashedOutThisLap = false;
    float _speedMultiplier = 1.0f;
    bool _makingMoney = false;
};

} // namespace ZembraClicker
