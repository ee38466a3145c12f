/*
 * Offers one bonus per opening and pays it for free, for a video or for gems. OnOpening asks
 * FlyingBonusRewards for the offer and shows only the picture and buttons that fit it. The three
 * payment paths meet in PayEffectsAndClose, which reports the claim, plays the effects, clears the
 * offer and closes the window. _currentRewardType ties these steps together: Unknown means there
 * is nothing to pay, either because no offer was chosen or because it has been spent. Construct
 * has to run before the first opening, or no offer can be chosen.
 */
#include "ui/windows/FlyingBonusUfoWindow.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RotatingSpriteEffect.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{920.0f, 1120.0f};
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 OfferButtonSize{370.0f, 150.0f};
// The buttons are 390 apart and 370 wide, which leaves a gap of 20.
constexpr float OfferButtonX = 195.0f;
constexpr float ButtonsY = 130.0f;
constexpr float PictureY = 150.0f;

Engine::Handle<Engine::GameObject> HandleOf(Engine::GameObject* object)
{
    // A null widget becomes an empty handle, so Init accepts a Widgets with some parts left out.
    return object ? object->GetHandle() : Engine::Handle<Engine::GameObject>();
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active)
{
    // An empty handle, or one whose object is gone, is skipped.
    if (auto* o = object.Get())
        o->SetActive(active);
}
} // namespace

FlyingBonusUfoWindow& FlyingBonusUfoWindow::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "FlyingBonusUfoWindow", "FlyingBonusWindow_Title", PanelSize,
                           "FlyingBonusCloseButton");
    auto& window = parts.root.AddComponent<FlyingBonusUfoWindow>();
    Engine::GameObject& content = parts.content;
    Widgets w;

    ui.Image(content, "Rays", "EffectRays", Centre, {0.0f, PictureY}, {600.0f, 600.0f},
             UiBuilder::Gold.WithAlpha(0.5f))
        .Object()
        .AddComponent<RotatingSpriteEffect>();
    ui.Image(content, "Ufo", "FlyingBonusUfo", {0.5f, 1.0f}, {-250.0f, -90.0f}, {240.0f, 170.0f});
    // One picture and caption per offer.
    auto picture = [&](const std::string& name, std::string_view icon, const std::string& term)
    {
        // The three groups share this spot and overlap, so no more than one may be active at a
        // time.
        auto& group = UiBuilder::Rect(content, name, Centre, {0.0f, PictureY - 40.0f}, {760.0f, 460.0f});
        ui.Image(group.Object(), "Icon", icon, Centre, {0.0f, 60.0f}, {300.0f, 300.0f});
        auto& caption =
            UiBuilder::Label(group.Object(), "Caption", "", 60.0f, Centre, {0.0f, -160.0f}, {760.0f, 100.0f},
                             Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
        auto& localized = UiBuilder::Localize(caption, term);
        // The text comes back along with the group because the gold caption needs its amount
        // filled in at each opening; the other two offers use only the group.
        return std::pair<Engine::GameObject*, Engine::LocalizedText*>{&group.Object(), &localized};
    };
    w.rewardLootBoxesParentObject =
        picture("RewardLootBoxes", "IconLootBox", "FlyingBonusWindow_LootBoxes").first;
    w.rewardIncomeBoostParentObject =
        picture("RewardIncomeBoost", "IconIncomeBoost", "FlyingBonusWindow_IncomeBoost").first;
    auto gold = picture("RewardFreeGold", "IconFreeGold", "FlyingBonusWindow_FreeGold");
    w.rewardFreeGoldParentObject = gold.first;
    w.rewardFreeGoldText = gold.second;

    auto& free = ui.TermButton(content, "FlyingBonusFreeButton", "ButtonGreen", "FlyingBonusWindow_Collect",
                               {0.5f, 0.0f}, {0.0f, ButtonsY}, {480.0f, 150.0f});
    w.freeCollectButton = &free.Object();
    // Takes the same place as the free button; OnOpening shows one or the other.
    auto& buy =
        UiBuilder::Rect(content, "BuyCollectButtons", {0.5f, 0.0f}, {0.0f, ButtonsY}, {800.0f, 160.0f});
    w.buyCollectButtonsParent = &buy.Object();
    auto& ads = ui.TermButton(buy.Object(), "FlyingBonusAdButton", "ButtonOrange",
                              "FlyingBonusWindow_Collect", Centre, {-OfferButtonX, 0.0f}, OfferButtonSize);
    // The label moves 40 to the right to make room for the video icon at the button's left edge.
    if (auto* label = ads.Object().FindChild("Label"))
        Engine::RectTransform::Of(*label).SetAnchoredPosition({40.0f, 6.0f});
    ui.Image(ads.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {62.0f, 6.0f}, {90.0f, 90.0f});
    auto& gems = ui.Button(buy.Object(), "FlyingBonusGemsButton", "ButtonPurple", "", Centre,
                           {OfferButtonX, 0.0f}, OfferButtonSize);
    auto& gem = ui.Image(gems.Object(), "Price", "IconGem", Centre, {-40.0f, 6.0f}, {90.0f, 90.0f});
    UiBuilder::Label(gems.Object(), "Amount", std::to_string(FlyingBonusRewards::HardCurrencyPrice), 60.0f,
                     Centre, {50.0f, 6.0f}, {90.0f, 90.0f});
    (void)gem;
    // The raw pointers in w serve only during Build; Init turns them into handles, which is what
    // the window keeps.
    window.Init(w);

    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(free.onClick, [&window] { window.CollectRewardForFree(); });
    window._clicks.emplace_back(ads.onClick, [&window] { window.BuyRewardForAds(); });
    window._clicks.emplace_back(gems.onClick, [&window] { window.BuyRewardForHardCurrency(); });
    return window;
}

void FlyingBonusUfoWindow::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                     FlyingBonusRewards& rewards, AdsManager* adsManager,
                                     InfoMessageWindowHandler* info,
                                     std::function<bool()> tutorialFinishedWithBonus)
{
    ConstructWindow(mainUi, sounds);
    _rewards = &rewards;
    _adsManager = adsManager;
    _info = info;
    _tutorialFinishedWithBonus = std::move(tutorialFinishedWithBonus);
}

void FlyingBonusUfoWindow::Init(const Widgets& widgets)
{
    _lootBoxes = HandleOf(widgets.rewardLootBoxesParentObject);
    _incomeBoost = HandleOf(widgets.rewardIncomeBoostParentObject);
    _freeGold = HandleOf(widgets.rewardFreeGoldParentObject);
    if (widgets.rewardFreeGoldText)
        _freeGoldText = widgets.rewardFreeGoldText->GetHandle<Engine::LocalizedText>();
    _freeButton = HandleOf(widgets.freeCollectButton);
    _buyButtons = HandleOf(widgets.buyCollectButtonsParent);
}

void FlyingBonusUfoWindow::OnOpening()
{
    // Cleared at each opening, so whoever wants to waive the video has to set it after the window
    // has opened.
    DontShowAdsGiveFreeReward = false;
    // With no function supplied, the tutorial counts as finished.
    const bool tutorialDone = !_tutorialFinishedWithBonus || _tutorialFinishedWithBonus();
    _currentRewardType = _rewards ? _rewards->Choose(tutorialDone) : FlyingBonusUfoWindowRewardType::Unknown;
    // Everything is hidden first, so nothing remains of the previous offer, and an unknown reward
    // leaves no picture or collect button on screen.
    for (const auto* group : {&_lootBoxes, &_incomeBoost, &_freeGold, &_freeButton, &_buyButtons})
        SetActive(*group, false);
    switch (_currentRewardType)
    {
    // _rewards needs no check in this case: without it the type is Unknown and control goes to the
    // default branch.
    case FlyingBonusUfoWindowRewardType::FreeGold:
        if (auto* text = _freeGoldText.Get())
            text->SetParameterValue("GOLD", _rewards->FreeGoldAmount().ToString());
        SetActive(_freeButton, true);
        SetActive(_freeGold, true);
        break;
    case FlyingBonusUfoWindowRewardType::IncomeBoost:
    case FlyingBonusUfoWindowRewardType::LootBoxes:
        // Both paid offers use the same pair of buttons and differ only in the picture.
        SetActive(_buyButtons, true);
        SetActive(_currentRewardType == FlyingBonusUfoWindowRewardType::LootBoxes ? _lootBoxes : _incomeBoost,
                  true);
        break;
    default:
        Engine::Log::Error("Trying to open flying bonus window with unknown reward.");
        break;
    }
}

void FlyingBonusUfoWindow::OnOpened()
{
    // An opening without an offer is not reported, but listeners still get the event, so each
    // opened event can be paired with a closed one.
    if (_analytics && _currentRewardType != FlyingBonusUfoWindowRewardType::Unknown)
        _analytics->SendUfoWindowOpened(std::string(FlyingBonusRewards::TypeName(_currentRewardType)));
    OnWindowOpened.Raise();
}

void FlyingBonusUfoWindow::OnClosed()
{
    OnWindowClosed.Raise();
}

void FlyingBonusUfoWindow::CollectRewardForFree()
{
    // Only gold is free by this button. The test also stops a second tap, as the type is Unknown
    // once the gold has been paid.
    if (_currentRewardType != FlyingBonusUfoWindowRewardType::FreeGold)
        return;
    GiveRewardAndCloseWindow("free");
}

void FlyingBonusUfoWindow::BuyRewardForAds()
{
    // The video is skipped but the payment takes the usual route, and analytics sees it as "free".
    if (DontShowAdsGiveFreeReward)
    {
        GiveRewardAndCloseWindow("free");
        return;
    }
    // Remembered for when the video ends. If the player asks for loot boxes and then pays with
    // gems while the video is pending, the type has become Unknown, no longer equals this one, and
    // the callback pays nothing.
    const FlyingBonusUfoWindowRewardType asked = _currentRewardType;
    RewardedVideoRequest::ShowFor<FlyingBonusUfoWindow>(
        *this, _adsManager, _info, FlyingBonusRewards::AdRewardName(_currentRewardType),
        [asked](FlyingBonusUfoWindow& window)
        {
            // One payment per opening: a video that ends after the window moved on pays nothing more.
            if (window.IsOpen() && window._currentRewardType == asked)
                window.GiveRewardAndCloseWindow("ads");
        });
}

void FlyingBonusUfoWindow::BuyRewardForHardCurrency()
{
    if (!_rewards || !IsOpen())
        return;
    // When this fails the window stays open with the offer intact, so the player can still choose
    // the video.
    if (!_rewards->PayForHardCurrency(_currentRewardType))
    {
        if (auto* mainUi = MainUi())
            mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
        return;
    }
    PayEffectsAndClose("hard_currency");
}

void FlyingBonusUfoWindow::GiveRewardAndCloseWindow(std::string_view currency)
{
    // Used by the free and video paths, which charge no gems; the currency is only a label for
    // analytics.
    if (!_rewards || !IsOpen())
        return;
    // A refused payment leaves the window open and the offer unspent, with no report and no
    // effects.
    if (!_rewards->Pay(_currentRewardType))
        return;
    PayEffectsAndClose(currency);
}

void FlyingBonusUfoWindow::PayEffectsAndClose(std::string_view currency)
{
    // Has to come before the type is cleared below, since the report takes the reward's name from
    // it.
    if (_analytics)
        _analytics->SendUfoRewardClaimed(std::string(FlyingBonusRewards::TypeName(_currentRewardType)),
                                         std::string(currency));
    // Only gold gets flying coins and the splash from here; the other rewards go straight to
    // closing.
    if (_currentRewardType == FlyingBonusUfoWindowRewardType::FreeGold)
        if (auto* mainUi = MainUi())
        {
            mainUi->AnimateFlyingSoftCurrency({0.0f, 0.0f}, true);
            mainUi->ShowBonusSplash(GameRewardType::SoftCurrency);
        }
    // Cleared before closing, so the offer is already spent by the time the window starts to
    // close, and a late tap on the free button or a late video finds nothing to pay.
    _currentRewardType = FlyingBonusUfoWindowRewardType::Unknown;
    CloseWindow();
}

} // namespace ZembraClicker
