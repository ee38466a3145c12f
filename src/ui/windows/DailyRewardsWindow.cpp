/*
 * Shows the reward calendar and passes claims on to it, keeping no reward state of its own.
 * Opening the window fills the tiles and buttons from the calendar, and Update keeps the timer
 * current. Both collect buttons end in ClaimReward, the video one only from its callback, and then
 * refresh the buttons. Build must be followed by Construct, since without a calendar there is
 * nothing to fill or claim.
 */
#include "ui/windows/DailyRewardsWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/DailyRewardsCalendar.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{960.0f, 1300.0f};
// Tiles are 196 wide, so this step leaves 16 between neighbours.
constexpr float TileStep = 212.0f;
constexpr float FirstRowY = -330.0f;
// The rows are 290 apart and the tiles 270 high, which leaves 20 between them.
constexpr float SecondRowY = -620.0f;
constexpr Engine::Vec2 ButtonSize{380.0f, 140.0f};
constexpr float ButtonX = 205.0f;
constexpr float ButtonsY = 90.0f;
constexpr float TimerX = 190.0f;
} // namespace

DailyRewardsWindow& DailyRewardsWindow::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "DailyRewardsWindow", "DailyRewardsWindow_Title", PanelSize,
                           "DailyRewardsCloseButton");
    auto& window = parts.root.AddComponent<DailyRewardsWindow>();
    Engine::GameObject& content = parts.content;
    auto& text =
        UiBuilder::Label(content, "Text", "", 44.0f, {0.5f, 1.0f}, {0.0f, -110.0f}, {820.0f, 110.0f});
    text.SetWrap(true);
    UiBuilder::Localize(text, "DailyRewardsWindow_Text");
    // Four days on the first row, three on the second.
    for (int i = 0; i < DailyRewardsCalendar::DaysRewardedTotal; ++i)
    {
        // Each row is centred on its own: days 1 to 4 land at x -318, -106, 106 and 318, days 5 to
        // 7 at -212, 0 and 212.
        const bool first = i < 4;
        const float x =
            first ? (static_cast<float>(i) - 1.5f) * TileStep : (static_cast<float>(i - 4) - 1.0f) * TileStep;
        auto& tile = DailyRewardPanelHandler::Build(ui, content, i + 1, {x, first ? FirstRowY : SecondRowY});
        // The order matters: index i holds the tile of day i + 1, and both FillPanels and
        // ClaimReward look tiles up by that index.
        window._dailyRewardPanels.push_back(tile.GetHandle<DailyRewardPanelHandler>());
    }
    auto& nextIn = UiBuilder::Label(content, "NextIn", "", 42.0f, {0.5f, 0.0f}, {-150.0f, 250.0f},
                                    {440.0f, 60.0f}, Engine::TextAlignment::MiddleRight);
    UiBuilder::Localize(nextIn, "DailyRewards_NextIn");
    window._nextInCaption = nextIn.Object().GetHandle();
    // "NOW" is only a starting text; Update replaces it once there is a calendar.
    window._timerText =
        UiBuilder::Label(content, "TimerText", "NOW", 50.0f, {0.5f, 0.0f}, {TimerX, 250.0f}, {240.0f, 64.0f},
                         Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    auto& collect = ui.TermButton(content, "DailyRewardsCollectButton", "ButtonGreen", "DailyRewards_Claim",
                                  {0.5f, 0.0f}, {-ButtonX, ButtonsY}, ButtonSize);
    auto& forAds = ui.Button(content, "DailyRewardsDoubleButton", "ButtonOrange", "x2", {0.5f, 0.0f},
                             {ButtonX, ButtonsY}, ButtonSize);
    ui.Image(forAds.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {70.0f, 4.0f}, {90.0f, 90.0f});
    window._collectButton = collect.GetHandle<Engine::Button>();
    // The sprites are fetched once here so that RefreshButtons can swap them without needing the
    // builder.
    window._collectSprite = ui.Sprite("ButtonGreen");
    window._collectForAdsSprite = ui.Sprite("ButtonOrange");
    window._disabledSprite = ui.Sprite("ButtonGrey");
    window._collectForAdsButton = forAds.GetHandle<Engine::Button>();
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(collect.onClick, [&window] { window.Collect(); });
    window._clicks.emplace_back(forAds.onClick, [&window] { window.CollectForAds(); });
    return window;
}

void DailyRewardsWindow::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                   DailyRewardsCalendar& calendar, AdsManager* adsManager,
                                   InfoMessageWindowHandler* infoMessageWindowHandler)
{
    ConstructWindow(mainUi, sounds);
    _calendar = &calendar;
    _adsManager = adsManager;
    _infoMessageWindowHandler = infoMessageWindowHandler;
}

void DailyRewardsWindow::OnOpening()
{
    // Done before the tiles are read, so the tiles and buttons show the calendar as it stands
    // after the correction.
    if (_calendar)
        _calendar->CorrectFarFutureTime();
    FillPanels();
}

void DailyRewardsWindow::FillPanels()
{
    // The loop below pairs tiles and panels by index, so the counts must match. On a mismatch
    // nothing is filled and the buttons are not refreshed either.
    if (_dailyRewardPanels.size() != DailyRewardsCalendar::DaysRewardedTotal)
    {
        Engine::Log::Error("There are less or more Daily rewards panels({0}) than days to reward({1}).",
                           _dailyRewardPanels.size(), DailyRewardsCalendar::DaysRewardedTotal);
        return;
    }
    if (!_calendar)
        return;
    const auto tiles = _calendar->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (auto* panel = _dailyRewardPanels[i].Get())
            panel->Init(tiles[i].DayNumber, tiles[i].State, tiles[i].RewardAmount, tiles[i].IsToday);
    RefreshButtons();
}

void DailyRewardsWindow::RefreshButtons()
{
    // A missing calendar counts as nothing to collect, which leaves both buttons grey and
    // disabled.
    const bool canCollect = _calendar && _calendar->CanCollect();
    // Greyed while nothing can be collected, so the buttons never look usable when they are not.
    auto refresh = [this, canCollect](Engine::Button* button, const Engine::Sprite& usable)
    {
        if (!button)
            return;
        button->SetInteractable(canCollect);
        if (auto* image = button->Object().GetComponent<Engine::Image>())
            image->SetSprite(canCollect ? usable : _disabledSprite);
    };
    refresh(_collectButton.Get(), _collectSprite);
    refresh(_collectForAdsButton.Get(), _collectForAdsSprite);
    // Raised on each refresh that has a calendar, whether or not the answer has changed since the
    // last one.
    if (_calendar)
        _calendar->CanCollectUpdate.Raise();
}

void DailyRewardsWindow::Update(float)
{
    auto* text = _timerText.Get();
    if (!text || !_calendar)
        return;
    text->SetText(_calendar->TimerText());
    // "NOW" stands alone in the middle; a countdown follows its caption.
    const bool now = _calendar->CanCollect();
    if (auto* caption = _nextInCaption.Get())
        caption->SetActive(!now);
    auto& rect = Engine::RectTransform::Of(text->Object());
    // Only x moves, between 0 and 190; y is read back so the height set in Build is kept.
    rect.SetAnchoredPosition({now ? 0.0f : TimerX, rect.AnchoredPosition().y});
}

void DailyRewardsWindow::ClaimReward(bool isDoubleReward)
{
    if (!_calendar)
        return;
    // Read before the claim, so the animated tile is the one that was current when the player
    // collected, even if claiming moves the calendar on.
    const int day = _calendar->CurrentDayOfRewards();
    // Zero means nothing was paid, so neither the tick nor the flying gems may play.
    if (_calendar->ClaimReward(isDoubleReward) == 0)
        return;
    // The day counts from 0, so day 0 picks the tile of day 1. A negative day turns into a huge
    // unsigned number, fails the size test and gives no tile instead of a bad access.
    auto* panel = _dailyRewardPanels.size() > static_cast<std::size_t>(day)
                      ? _dailyRewardPanels[static_cast<std::size_t>(day)].Get()
                      : nullptr;
    if (panel)
        panel->ClaimAnimation();
    // The gems start from the claimed tile, or from a default position when there is no tile; the
    // reward has been paid by then either way.
    if (auto* mainUi = MainUi())
        mainUi->AnimateFlyingHardCurrency(panel ? panel->Object().WorldPosition().XY() : Engine::Vec2{},
                                          false);
}

void DailyRewardsWindow::Collect()
{
    PlaySound(SoundId::ClickBasic);
    ClaimReward(false);
    // Runs even when the claim paid nothing, which brings the buttons back in line with the
    // calendar.
    RefreshButtons();
}

void DailyRewardsWindow::CollectForAds()
{
    PlaySound(SoundId::ClickBasic);
    // The claim waits for the callback, so the calendar decides at that moment whether there is
    // still something to pay. The callback works on the window it is handed and captures nothing.
    RewardedVideoRequest::ShowFor<DailyRewardsWindow>(*this, _adsManager, _infoMessageWindowHandler,
                                                      DailyRewardsCalendar::RewardSource,
                                                      [](DailyRewardsWindow& window)
                                                      {
                                                          window.ClaimReward(true);
                                                          window.RefreshButtons();
                                                      });
}

void DailyRewardsWindow::CloseWindow()
{
    // Checked before anything else, so closing a window that is not open logs an error without
    // hiding it or playing the sound.
    if (!IsOpen())
    {
        Engine::Log::Error("Trying to close " + std::string(TypeName) + ", but it is not opened.");
        return;
    }
    Hide();
    PlaySound(SoundId::ClickCloseWindow);
}

} // namespace ZembraClicker
