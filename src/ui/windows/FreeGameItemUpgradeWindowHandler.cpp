/*
 * Builds the offer window and settles an offer through one of two callbacks that the caller hands
 * to OpenWidow. Construct supplies the services first; OpenWidow then stores the level, count and
 * callbacks and fills the widgets. Both ways to pay end in GiveUpgrade, which runs the success
 * callback, while CloseWindow runs the failure callback when nothing was taken. These paths share
 * _rewardHasBeenGiven, which is raised before either callback runs, so one offer cannot be settled
 * twice.
 */
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"

#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/RotatingSpriteEffect.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

namespace ZembraClicker
{

// Makes the widgets and wires the buttons, but leaves the count, name and skeleton empty, because
// they depend on the offer and OpenWidow fills them. The widgets are kept as handles whose Get()
// is tested for null at every use, so a widget that is gone is skipped.
FreeGameItemUpgradeWindowHandler& FreeGameItemUpgradeWindowHandler::Build(const UiBuilder& ui,
                                                                          Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "FreeUpgradeWindow", "FreeUpgradeWindow_Title", {940.0f, 1180.0f},
                           "FreeUpgradeCloseButton");
    auto& window = parts.root.AddComponent<FreeGameItemUpgradeWindowHandler>();
    Engine::GameObject& content = parts.content;
    auto& description = UiBuilder::Label(content, "DescriptionText", "", 44.0f, {0.5f, 1.0f}, {0.0f, -60.0f},
                                         {800.0f, 110.0f});
    description.SetWrap(true);
    window.DescriptionLocalizedParam =
        UiBuilder::Localize(description, "FreeUpgradeWindow_Description").GetHandle<Engine::LocalizedText>();
    ui.Image(content, "Glow", "EffectRays", {0.5f, 0.5f}, {0.0f, 90.0f}, {620.0f, 620.0f},
             Engine::Color::FromRgb(0xfff1b8).WithAlpha(0.7f))
        .Object()
        .AddComponent<RotatingSpriteEffect>();
    auto& result =
        UiBuilder::Rect(content, "RootGameItemResult", {0.5f, 0.5f}, {0.0f, 90.0f}, {380.0f, 380.0f})
            .Object()
            .AddComponent<Engine::SkeletonGraphic>();
    result.SetFitToRect(true);
    window.SkeletonGraphicResult = result.GetHandle<Engine::SkeletonGraphic>();
    window.CountText =
        UiBuilder::Label(content, "CountText", "", 90.0f, {0.5f, 0.5f}, {230.0f, -40.0f}, {220.0f, 120.0f},
                         Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    window.ResultNameText =
        UiBuilder::Label(content, "ResultNameText", "", 52.0f, {0.5f, 0.5f}, {0.0f, -150.0f}, {760.0f, 70.0f})
            .GetHandle<Engine::Text>();
    auto& level = UiBuilder::Label(content, "ResultLevel", "", 40.0f, {0.5f, 0.5f}, {0.0f, -210.0f},
                                   {600.0f, 56.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    window.ResultLevelLocalizedParam =
        UiBuilder::Localize(level, "FreeUpgradeWindow_Level").GetHandle<Engine::LocalizedText>();
    auto& forAds = ui.TermButton(content, "FreeUpgradeAdButton", "ButtonOrange", "FreeUpgradeWindow_Watch",
                                 {0.5f, 0.0f}, {-200.0f, 100.0f}, {360.0f, 140.0f});
    ui.Image(forAds.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {10.0f, 60.0f}, {90.0f, 90.0f});
    // The caption is made from the same constant that BuyUpgradeForHardCurrency charges, so the
    // price shown and the price taken change together.
    auto& forGems =
        ui.Button(content, "FreeUpgradeGemsButton", "ButtonPurple", std::to_string(HardCurrencyPrice),
                  {0.5f, 0.0f}, {200.0f, 100.0f}, {360.0f, 140.0f});
    ui.Image(forGems.Object(), "Icon", "IconGem", {0.0f, 0.5f}, {90.0f, 6.0f}, {80.0f, 80.0f});
    // The lambdas hold a plain reference to the window, so their subscriptions are stored in the
    // window's own _clicks.
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(forAds.onClick, [&window] { window.BuyUpgradeForAds(); });
    window._clicks.emplace_back(forGems.onClick, [&window] { window.BuyUpgradeForHardCurrency(); });
    return window;
}

void FreeGameItemUpgradeWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                                 ConfigsManager& configsManager,
                                                 PlayerInfoController& playerInfoController,
                                                 AdsManager* adsManager,
                                                 InfoMessageWindowHandler* infoMessageWindowHandler,
                                                 ItemArtSource art)
{
    ConstructWindow(mainUi, sounds);
    // Plain pointers are kept to both managers, so they must outlive the window.
    _configsManager = &configsManager;
    _player = &playerInfoController;
    _adsManager = adsManager;
    _infoMessageWindowHandler = infoMessageWindowHandler;
    _art = std::move(art);
}

void FreeGameItemUpgradeWindowHandler::OpenWidow(int gameItemLevelBought, int countToGive,
                                                 SuccessCallback upgradeSuccessCallback,
                                                 FailedCallback upgradeFailedCallback)
{
    // An offer still open is settled first, so its bought item is never lost.
    if (IsOpen() && !_rewardHasBeenGiven && _upgradeFailedCallback)
    {
        // Raised before the call, so a callback that reaches back into this window finds the offer
        // settled. The call has to come here, while _gameItemLevelBought and the callback still
        // belong to the old offer; the lines below overwrite them.
        _rewardHasBeenGiven = true;
        _upgradeFailedCallback(_gameItemLevelBought);
    }
    _upgradeSuccessCallback = std::move(upgradeSuccessCallback);
    _upgradeFailedCallback = std::move(upgradeFailedCallback);
    _gameItemLevelBought = gameItemLevelBought;
    _countToGive = countToGive;
    ++_opening;
    if (auto* count = CountText.Get())
        count->SetText("x" + std::to_string(countToGive));
    // The count label names all the copies, the description only those beyond the one bought: with
    // countToGive 3 they get "x3" and 2.
    if (auto* description = DescriptionLocalizedParam.Get())
        description->SetParameterValue("NUMBER", std::to_string(countToGive - 1));
    // A level without a config leaves the name and picture as they were; the count and the level
    // number are still written.
    if (const GameItemDto* item =
            _configsManager ? _configsManager->GetGameItemConfigByLevel(gameItemLevelBought) : nullptr)
    {
        if (auto* name = ResultNameText.Get())
            name->SetText(item->Name);
        if (auto* picture = SkeletonGraphicResult.Get(); picture && _art)
        {
            auto [skeleton, atlas] = _art(*item);
            picture->SetSkeletonData(skeleton, atlas);
            picture->PlayLooping("idle");
        }
    }
    if (auto* level = ResultLevelLocalizedParam.Get())
        level->SetParameterValue("LEVEL", std::to_string(gameItemLevelBought));
    // The hold against early closing starts anew with each offer, even when the window is already
    // open and is merely refilled.
    _timeOpened = GetRuntime().GetClock().GameTime();
    _rewardHasBeenGiven = false;
    if (!IsOpen())
        OpenWindow();
}

void FreeGameItemUpgradeWindowHandler::GiveUpgrade(int level, int count)
{
    // A video answer can arrive after the offer was closed or paid with gems; the raised flag
    // turns it away here.
    if (_rewardHasBeenGiven)
        return;
    _rewardHasBeenGiven = true;
    if (_upgradeSuccessCallback)
        _upgradeSuccessCallback(level, count);
    // Zero switches off the early-close hold in CloseWindow. Without it, an offer paid for with
    // gems within 1.4 seconds would be delivered but leave the window standing.
    _timeOpened = 0.0;
    CloseWindow();
}

void FreeGameItemUpgradeWindowHandler::BuyUpgradeForAds()
{
    if (_rewardHasBeenGiven)
        return;
    // The answer comes later, so the offer's values are copied now and the video pays for the
    // offer it was started on. The opening number tells a refilled window apart: a video started
    // under opening 4 compares 4 with 5 after the next OpenWidow, and the check fails.
    const unsigned opening = _opening;
    const int level = _gameItemLevelBought;
    const int count = _countToGive;
    RewardedVideoRequest::ShowFor<FreeGameItemUpgradeWindowHandler>(
        *this, _adsManager, _infoMessageWindowHandler, RewardName,
        [level, count](FreeGameItemUpgradeWindowHandler& window) { window.GiveUpgrade(level, count); },
        [opening](FreeGameItemUpgradeWindowHandler& window) { return window._opening == opening; });
}

void FreeGameItemUpgradeWindowHandler::BuyUpgradeForHardCurrency()
{
    // Tested before the gems are taken, so a second tap on a settled offer costs nothing.
    if (_rewardHasBeenGiven || !_player)
        return;
    if (!_player->TryRemoveHardCurrency(HardCurrencyPrice, RewardName))
    {
        // With too few gems the offer stays unsettled and open, so the video can still be chosen.
        if (auto* mainUi = MainUi())
            mainUi->ShowWarningMessage(WarningMessages::NotEnoughHardCurrency);
        return;
    }
    GiveUpgrade(_gameItemLevelBought, _countToGive);
}

void FreeGameItemUpgradeWindowHandler::CloseWindow()
{
    if (!IsOpen())
        return;
    // For a window opened at 100.0 seconds, a close at 101.0 is dropped and one at 102.0 goes
    // through. A dropped close leaves the flag alone, so the offer can still be taken.
    if (_timeOpened > 0.0 && GetRuntime().GetClock().GameTime() - _timeOpened <= MinimumOpenSeconds)
        return;
    // After GiveUpgrade the flag is already up, so this block is skipped and just the base close
    // runs. Otherwise the offer was declined and the failure callback gets the bought level.
    if (!_rewardHasBeenGiven)
    {
        _rewardHasBeenGiven = true;
        if (_upgradeFailedCallback)
            _upgradeFailedCallback(_gameItemLevelBought);
    }
    GameWindow::CloseWindow();
}

} // namespace ZembraClicker
