/*
 * Keeps a buy button in step with the player's state: which level it offers, its price, its
 * picture and whether it can be pressed. Construct has to come first, as it supplies the player
 * that OnEnable subscribes to. Start then runs a routine that waits for the game to load and fills
 * the button in. From there on the player's events drive the updates, and a press only asks the
 * player to buy the offered level.
 */
#include "board/MainScreenBuyGameItemButtonHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <string>

namespace ZembraClicker
{

// The gap to the highest level widens in steps and the offer never drops as m grows: 6 gives 2, 7
// and 8 give 3, 9 and 10 give 4, 11 and 12 give 5, 13 gives 6. Below 6 the subtraction goes under
// 1 and the floor makes it 1.
int MainScreenBuyGameItemButtonHandler::GetCurrentGameItemLevel(int m)
{
    int offered = m - 7;
    if (m == 6 || m == 7)
        offered = m - 4;
    else if (m == 8 || m == 9)
        offered = m - 5;
    else if (m == 10 || m == 11)
        offered = m - 6;
    return std::max(offered, 1);
}

void MainScreenBuyGameItemButtonHandler::Construct(PlayerInfoController& player, ArtLookup art,
                                                   std::function<bool()> isGameLoaded,
                                                   DisplayOptions* display)
{
    // Player and display are kept as plain pointers, so both must outlive this component's use of
    // them.
    _player = &player;
    _display = display;
    if (display)
        _displayChanged = Engine::Subscription(display->Changed, [this] { UpdatePrice(); });
    _art = std::move(art);
    _isGameLoaded = std::move(isGameLoaded);
}

void MainScreenBuyGameItemButtonHandler::Start()
{
    if (ThisButton)
        _click = Engine::Subscription(ThisButton->onClick, [this] { BuyGameItem(); });
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, WaitForGame());
}

Engine::Routine MainScreenBuyGameItemButtonHandler::WaitForGame()
{
    // A missing load check counts as not loaded, so the routine keeps waiting until one is set.
    while (!_isGameLoaded || !_isGameLoaded())
        co_await Engine::NextFrame();
    if (!_player)
        co_return;
    _currentGameItemLevel = GetCurrentGameItemLevel(_player->MaxGameItemLevelReached());
    UpdatePrice();
    UpdateItem();
    // Must be set before the check below, which does nothing until the button is filled in.
    _isInited = true;
    CheckIfCanBuyCurrentGameItem();
}

void MainScreenBuyGameItemButtonHandler::OnEnable()
{
    // Without a player nothing is subscribed, and that is not made up for until the component is
    // enabled again.
    if (!_player)
        return;
    _discount = Engine::Subscription(_player->OnShopDiscountUpgradeChanged, [this](float) { UpdatePrice(); });
    _price = Engine::Subscription(_player->OnGameItemPriceChanged,
                                  [this](int level, const BigInt& price)
                                  {
                                      if (level <= 0)
                                      {
                                          Engine::Log::Error(
                                              "gameItemLevel <= 0 when trying to update the price.");
                                          return;
                                      }
                                      if (level == _currentGameItemLevel && PriceText)
                                          PriceText->SetText(PriceTextOf(price));
                                  });
    _maxLevel = Engine::Subscription(_player->OnMaxGameItemLevelReachedChanged,
                                     [this](int level)
                                     {
                                         _currentGameItemLevel = GetCurrentGameItemLevel(level);
                                         UpdateItem();
                                     });
    _money = Engine::Subscription(_player->OnMoneyChanged,
                                  [this](const BigInt&) { CheckIfCanBuyCurrentGameItem(); });
}

void MainScreenBuyGameItemButtonHandler::OnDisable()
{
    // Only what OnEnable subscribed is dropped here. The click and display subscriptions come from
    // Start and Construct, so dropping them too would lose them after a disable and enable.
    _discount.Reset();
    _price.Reset();
    _maxLevel.Reset();
    _money.Reset();
}

// The button lives on the same object and may go first; let go of it while both still exist.
void MainScreenBuyGameItemButtonHandler::OnDestroy()
{
    OnDisable();
    _click.Reset();
    _displayChanged.Reset();
    _fade.Kill();
}

void MainScreenBuyGameItemButtonHandler::BuyGameItem()
{
    if (_player)
        _player->BuyGameItem(_currentGameItemLevel);
}

void MainScreenBuyGameItemButtonHandler::UpdatePrice()
{
    if (_player && PriceText)
        PriceText->SetText(PriceTextOf(_player->GetCurrentGameItemPriceForLevel(_currentGameItemLevel)));
}

std::string MainScreenBuyGameItemButtonHandler::PriceTextOf(const BigInt& price) const
{
    return _display ? _display->Amount(price) : price.ToString();
}

void MainScreenBuyGameItemButtonHandler::UpdateItem()
{
    UpdatePrice();
    if (ItemSkeletonView && _art)
    {
        ItemArt art = _art(_currentGameItemLevel);
        // A level without a skeleton leaves the previous creature showing, while the price and
        // level text still change.
        if (art.Skeleton)
        {
            ItemSkeletonView->SetSkeletonData(art.Skeleton, art.Atlas);
            ItemSkeletonView->SetAnimation(0, "idle", true);
        }
    }
    if (LevelTextLocalization)
        LevelTextLocalization->SetParameterValue("LEVEL", std::to_string(_currentGameItemLevel));
}

void MainScreenBuyGameItemButtonHandler::CheckIfCanBuyCurrentGameItem()
{
    if (!_isInited || !_player)
        return;
    const bool affordable = _player->HasEnoughMoneyToBuyGameItem(_currentGameItemLevel);
    _affordableShown = affordable;
    if (ThisButton)
        ThisButton->SetInteractable(affordable);
    if (ThisButtonFake)
        ThisButtonFake->SetActive(!affordable);
    if (affordable)
    {
        FadePicture(Engine::Color::White());
        if (ItemSkeletonView)
            ItemSkeletonView->SetTimeScale(1.0f);
        return;
    }
    Engine::Color white = Engine::Color::White();
    // Each channel goes FadeShare of the way from white to FadeoutColor: with black that is 1 + (0
    // - 1) * 0.6 = 0.4, a dark grey tint.
    Engine::Color faded{white.r + (FadeoutColor.r - white.r) * FadeShare,
                        white.g + (FadeoutColor.g - white.g) * FadeShare,
                        white.b + (FadeoutColor.b - white.b) * FadeShare, 1.0f};
    FadePicture(faded);
    if (ItemSkeletonView)
    {
        // The track is rewound and refreshed before time stops, so the creature freezes at the
        // start of its animation and not in whatever pose it had reached.
        if (Engine::AnimationState* state = ItemSkeletonView->State())
            if (Engine::TrackEntry* track = state->GetCurrent(0))
                track->SetTrackTime(track->AnimationStart());
        ItemSkeletonView->Refresh();
        ItemSkeletonView->SetTimeScale(0.0f);
    }
}

void MainScreenBuyGameItemButtonHandler::FadePicture(Engine::Color to)
{
    if (!ItemSkeletonView)
        return;
    // Money can change again in the middle of a fade; the old tween is ended so that two do not
    // pull the colour different ways. The new one sets out from the current colour, keeps the
    // current alpha and runs on even when game time is slowed or stopped.
    _fade.Kill();
    float alpha = ItemSkeletonView->GetColor().a;
    to.a = alpha;
    _fade = Engine::Tweens::ColorTo(*ItemSkeletonView.Get(), to, FadeSeconds).SetIgnoreTimeScale(true);
}

} // namespace ZembraClicker
