/*
 * Shows a returning player the coins an absence earned and sells one boost on them. The player
 * controller's event feeds each amount to OpenWindowPrecalculated, which keeps it in
 * _currentMoneyToAdd and opens the window, either at once or through a routine that waits briefly
 * for a video. Opening replays a staged pop-in from the scales that Init recorded, so Init has to
 * come first. Both offers end in ApplyBoost, which uses _boosted and the amount the player saw to
 * decide whether to pay. Closing plays the coin effects and clears the amount for the next
 * absence.
 */
#include "ui/windows/OfflineEarningsWindow.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "foundation/RoutineRunner.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/UiAnimations.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{940.0f, 1160.0f};
constexpr Engine::Vec2 OfferButtonSize{370.0f, 140.0f};
constexpr float OfferButtonsY = 260.0f;
// The offers sit at minus and plus 200, so their centres are 400 apart and the 370 wide buttons
// leave a gap of 30. Widening OfferButtonSize past 400 makes them overlap.
constexpr float OfferButtonX = 200.0f;
constexpr float SparkleX = 330.0f;
constexpr float SparkleY = 230.0f;
constexpr Engine::Vec2 SparkleSize{90.0f, 90.0f};
} // namespace

OfflineEarningsWindow& OfflineEarningsWindow::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "OfflineEarningsWindow", "OfflineEarningsWindow_Title", PanelSize,
                           "OfflineCloseButton");
    auto& window = parts.root.AddComponent<OfflineEarningsWindow>();
    Engine::GameObject& content = parts.content;

    // Seven groups that appear one after another.
    auto& object1 =
        UiBuilder::Label(content, "Object1", "", 44.0f, {0.5f, 1.0f}, {0.0f, -70.0f}, {780.0f, 120.0f});
    object1.SetWrap(true);
    UiBuilder::Localize(object1, "OfflineEarningsWindow_Text");
    auto& object2 = ui.Image(content, "Object2", "EffectRays", {0.5f, 0.5f}, {0.0f, 110.0f}, {520.0f, 520.0f},
                             UiBuilder::Gold.WithAlpha(0.6f));
    auto& object3 = UiBuilder::Rect(content, "Object3", {0.5f, 0.5f}, {0.0f, 110.0f}, {760.0f, 300.0f});
    ui.Image(object3.Object(), "Coins", "IconFreeGold", {0.5f, 0.5f}, {0.0f, 40.0f}, {220.0f, 220.0f});
    auto& amount =
        UiBuilder::Label(object3.Object(), "OfflineEarningsText", "+0", 96.0f, {0.5f, 0.5f}, {0.0f, -110.0f},
                         {760.0f, 120.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto& object4 =
        ui.Image(content, "Object4", "EffectStar", {0.5f, 0.5f}, {-SparkleX, SparkleY}, SparkleSize);
    auto& object5 =
        ui.Image(content, "Object5", "EffectStar", {0.5f, 0.5f}, {SparkleX, SparkleY}, SparkleSize);
    auto& doubleButton =
        ui.TermButton(content, "OfflineDoubleButton", "ButtonOrange", "OfflineEarningsWindow_Double",
                      {0.5f, 0.0f}, {-OfferButtonX, OfferButtonsY}, OfferButtonSize);
    ui.Image(doubleButton.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {10.0f, 60.0f}, {90.0f, 90.0f});
    // The x3 caption is fixed text, so it must be changed by hand together with
    // HardCurrencyMultiplier. The price label below reads the same constant that is charged, and
    // follows it by itself.
    auto& tripleButton = ui.Button(content, "OfflineTripleButton", "ButtonPurple", "x3", {0.5f, 0.0f},
                                   {OfferButtonX, OfferButtonsY}, OfferButtonSize);
    auto& tripleGem =
        ui.Image(tripleButton.Object(), "Price", "IconGem", {0.0f, 0.5f}, {70.0f, 6.0f}, {70.0f, 70.0f});
    UiBuilder::Label(tripleGem.Object(), "Amount", std::to_string(HardCurrencyEarningsBoostPrice), 36.0f,
                     {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 50.0f});
    auto& collect =
        ui.TermButton(content, "OfflineCollectButton", "ButtonGreen", "OfflineEarningsWindow_Collect",
                      {0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 140.0f});
    // The double and triple offers come in as the sixth and seventh groups.
    window.Init(amount,
                {&object1.Object(), &object2.Object(), &object3.Object(), &object4.Object(),
                 &object5.Object(), &doubleButton.Object(), &tripleButton.Object()},
                collect.Object(), amount.Object());

    // The lambdas capture the window by reference. Their subscriptions are stored in the window's
    // own _clicks, which ties them to the lifetime of the object they use.
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(collect.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(doubleButton.onClick, [&window] { window.BuyOfflineEarningsBoostForAds(); });
    window._clicks.emplace_back(tripleButton.onClick,
                                [&window] { window.BuyOfflineEarningsBoostForHardCurrency(); });
    return window;
}

void OfflineEarningsWindow::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                      PlayerInfoController& playerInfoController, AdsManager* adsManager,
                                      InfoMessageWindowHandler* infoMessageWindowHandler,
                                      RoutineRunner& routineRunner)
{
    ConstructWindow(mainUi, sounds);
    _player = &playerInfoController;
    _adsManager = adsManager;
    _infoMessageWindowHandler = infoMessageWindowHandler;
    _routineRunner = routineRunner.GetHandle<RoutineRunner>();
    // From here on a reported absence can open the window without any other caller, so Init should
    // have supplied the widgets by the time the event fires.
    _windowShow = Engine::Subscription(playerInfoController.OnOfflineEarningsWindowShow,
                                       [this](const BigInt& amount) { OpenWindowPrecalculated(amount); });
}

void OfflineEarningsWindow::Init(Engine::Text& offlineEarningsText,
                                 const std::array<Engine::GameObject*, 7>& objects,
                                 Engine::GameObject& bonusObjects, Engine::GameObject& coinFlySource)
{
    OfflineEarningsText = offlineEarningsText.GetHandle<Engine::Text>();
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        // A null group is accepted: it gets an empty handle and unit scale, and OnOpened skips it.
        // The scale is recorded now, before any pop-in has changed it, as the resting size to
        // return to.
        _objects[i] = objects[i] ? objects[i]->GetHandle() : Engine::Handle<Engine::GameObject>();
        _objectScales[i] = objects[i] ? objects[i]->LocalScale() : Engine::Vec3::One();
    }
    BonusObjects = bonusObjects.GetHandle();
    CoinFlySource = coinFlySource.GetHandle();
}

void OfflineEarningsWindow::SetAmount(const BigInt& amount)
{
    _currentMoneyToAdd = amount.Clone();
    if (auto* text = OfflineEarningsText.Get())
        text->SetText("+" + Amount(_currentMoneyToAdd));
}

void OfflineEarningsWindow::OpenWindowPrecalculated(const BigInt& amount)
{
    // A second absence while this one is still on show (or about to be) adds up: both are paid.
    if (IsOpen() || _waitingToOpen)
    {
        // Works on a clone, because Add changes its object in place. With 1000 shown and 500
        // reported, the total becomes 1500 and SetAmount refreshes both the stored value and the
        // label.
        BigInt total = _currentMoneyToAdd.Clone();
        total.Add(amount);
        SetAmount(total);
        // The new part has not been boosted yet, so the offer stands again for the whole.
        _boosted = false;
        return;
    }
    SetAmount(amount);
    _boosted = false;
    if (_adsManager && _adsManager->IsReadyAdRewarded())
    {
        OpenWindow();
        return;
    }
    // Raised before the routine starts, since the routine opens the window only while this flag is
    // set. It also makes an absence reported during the wait join the pending amount instead of
    // starting a second routine.
    _waitingToOpen = true;
    if (auto* runner = _routineRunner.Get())
        runner->StartRoutine(OpenWhenAdReady(GetHandle<OfflineEarningsWindow>()));
    else
    {
        // With no runner left nothing could end the wait, so the flag is dropped and the window
        // opens without a video being ready.
        _waitingToOpen = false;
        OpenWindow();
    }
}

// Static and given a handle, because the window may be destroyed while the routine sleeps; the
// handle is tested again after each wait. With AdWaitSeconds at 3 the video is checked at about 0,
// 1 and 2 seconds, and the window opens at about 3 even if none was ready.
Engine::Routine OfflineEarningsWindow::OpenWhenAdReady(Engine::Handle<OfflineEarningsWindow> self)
{
    for (int waited = 0; waited < AdWaitSeconds; ++waited)
    {
        if (!self)
            co_return;
        if (self->_adsManager && self->_adsManager->IsReadyAdRewarded())
            break;
        co_await Engine::WaitSeconds(1.0f);
    }
    if (!self || !self->_waitingToOpen)
        co_return;
    self->_waitingToOpen = false;
    if (!self->IsOpen())
        self->OpenWindow();
}

void OfflineEarningsWindow::OnOpened()
{
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (auto* object = _objects[i].Get())
        {
            // Closing in the middle of a pop-in can leave a tween running and a group part-scaled.
            // The tween is killed first, as it could otherwise overwrite the restored scale.
            // Groups 0 to 2 start visible; the stars and the offers stay hidden until their step.
            Engine::Tweens::KillTweensOf(*object);
            object->SetLocalScale(_objectScales[i]);
            object->SetActive(i < 3);
        }
    auto object = [this](std::size_t i) { return _objects[i].Get(); };
    Engine::Sequence sequence = Engine::Tweens::CreateSequence(GetRuntime());
    sequence.SetTarget(GetHandle<OfflineEarningsWindow>());
    bool first = true;
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* o = object(i))
        {
            // The first group that exists opens the step and the others join it. Testing a flag
            // rather than index 0 keeps this right when the first group is missing.
            if (first)
                UiAnimations::AddPopInElementToSequence(PopInSeconds, sequence, *o);
            else
                UiAnimations::JoinPopInElementToSequence(PopInSeconds, sequence, *o);
            first = false;
        }
    // Each later pair appears only when its turn comes, then pops in together.
    for (std::size_t pair = 3; pair < 7; pair += 2)
    {
        // Pairs are 3 with 4, the stars, and 5 with 6, the two offers. The callback runs later, so
        // it copies the handles and looks each object up again at that moment.
        std::array<Engine::Handle<Engine::GameObject>, 2> both = {_objects[pair], _objects[pair + 1]};
        sequence.AppendCallback(
            [both]
            {
                for (const auto& handle : both)
                    if (auto* o = handle.Get())
                        o->SetActive(true);
            });
        bool appended = false;
        for (const auto& handle : both)
            if (auto* o = handle.Get())
            {
                if (!appended)
                    UiAnimations::AddPopInElementToSequence(PopInSeconds, sequence, *o);
                else
                    UiAnimations::JoinPopInElementToSequence(PopInSeconds, sequence, *o);
                appended = true;
            }
    }
    // Build passes the collect button here. It is shown outside the sequence, so the player can
    // collect without waiting for the offers.
    if (auto* bonus = BonusObjects.Get())
        bonus->SetActive(true);
}

void OfflineEarningsWindow::BuyOfflineEarningsBoostForAds()
{
    // The amount the player saw when asking; the answer may come after the window has gone.
    auto seen = std::make_shared<BigInt>(_currentMoneyToAdd.Clone());
    RewardedVideoRequest::ShowFor<OfflineEarningsWindow>(
        *this, _adsManager, _infoMessageWindowHandler, BoostSource,
        [seen](OfflineEarningsWindow& window) { window.ApplyBoost(*seen, AdsMultiplier); });
}

void OfflineEarningsWindow::BuyOfflineEarningsBoostForHardCurrency()
{
    // Checked before charging: ApplyBoost refuses a second boost on the same amount, and by then
    // the hard currency would already be spent.
    if (!_player || _boosted)
        return;
    if (!_player->TryRemoveHardCurrency(HardCurrencyEarningsBoostPrice, BoostSource))
    {
        if (auto* mainUi = MainUi())
            mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
        return;
    }
    // A copy, because ApplyBoost takes a reference and rewrites _currentMoneyToAdd while it works.
    BigInt seen = _currentMoneyToAdd.Clone();
    ApplyBoost(seen, HardCurrencyMultiplier);
}

void OfflineEarningsWindow::ApplyBoost(const BigInt& paidAmount, float multiplier)
{
    if (!_player)
        return;
    // Tells whether the boost belongs to the amount now held. If the player asked at 1000 and the
    // total has since grown to 1500, or was cleared by closing, the boost is still paid on 1000,
    // but the held amount and _boosted stay as they are.
    const bool sameAmount = paidAmount == _currentMoneyToAdd;
    if (_boosted && sameAmount)
        return;
    _player->PayOfflineEarningsBoost(paidAmount, multiplier);
    if (sameAmount)
    {
        _boosted = true;
        // The label takes the boosted figure, so 1000 tripled reads as 3000.
        SetAmount(BigInt::MultiplyBigInt(paidAmount, multiplier));
    }
    // A video answer can arrive after the window has closed; calling CloseWindow then would only
    // log an error.
    if (IsOpen())
        CloseWindow();
}

void OfflineEarningsWindow::CloseWindow()
{
    // Stops a repeated close from playing the sound and coin effects again.
    if (!IsOpen())
    {
        Engine::Log::Error("Trying to close Offline earnings window, but it is not opened.");
        return;
    }
    PlaySound(SoundId::ClickCloseWindow);
    Object().SetActive(false);
    // The money itself was paid when the absence was counted; the coins show it arriving.
    if (auto* mainUi = MainUi())
    {
        if (auto* source = CoinFlySource.Get())
            mainUi->AnimateFlyingSoftCurrency(source->WorldPosition().XY(), false);
        mainUi->ShowBonusSplash(GameRewardType::SoftCurrency);
        mainUi->ChangeWindowState(false, *this);
    }
    // Cleared so that the next absence starts afresh. A late answer for the old amount no longer
    // matches this zero, so it pays without marking anything as boosted.
    _currentMoneyToAdd = BigInt();
    _boosted = false;
}

} // namespace ZembraClicker
