#include "ui/MainScreenTopPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

namespace ZembraClicker
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

namespace
{
constexpr Vec2 TopCentre{0.5f, 1.0f};
constexpr Vec2 TopLeft{0.0f, 1.0f};
constexpr Vec2 TopRight{1.0f, 1.0f};
// The balances' row and the rows under it, from the panel's top edge.
constexpr float BalancesY = -85.0f;
constexpr float MultipliersY = -240.0f;
constexpr float NextLevelY = -320.0f;
constexpr Vec2 MultiplierSize{200.0f, 60.0f};
constexpr float MultiplierX = 110.0f;
constexpr float NextLevelBadgeX = 360.0f;
constexpr Vec2 RowIconSize{56.0f, 56.0f};
// Money and income share one column between the coin and the gem; every amount shrinks to it
// (down to half its size) rather than run into the icons beside it.
constexpr float MoneyColumnX = -25.0f;
constexpr float MoneyColumnWidth = 390.0f;
constexpr float IncomeY = -178.0f;
constexpr float CoinX = -290.0f;
// The gem count reads from the gem to the screen's margin: ten digits fit at half size.
constexpr float GemIconX = 230.0f;
constexpr Vec2 GemIconSize{88.0f, 88.0f};
constexpr float GemTextFromRight = -149.0f;
constexpr Vec2 GemTextSize{218.0f, 90.0f};
constexpr Color ShadeColor = Color::FromRgb(0x1c1030).WithAlpha(0.55f);
constexpr Color ExperienceColor = Color::FromRgb(0x8ee86b);
constexpr Color NextLevelColor = Color::FromRgb(0xffb13b);

// An icon with a value beside it, as the multipliers and the tournament rank show.
Engine::Text& IconRow(const UiBuilder& ui, GameObject& row, std::string_view icon, float iconX,
                      const std::string& textName, const std::string& text, float textX)
{
    ui.Image(row, "Icon", icon, {0.0f, 0.5f}, {iconX, 0.0f}, RowIconSize);
    return UiBuilder::Label(row, textName, text, 40.0f, {0.0f, 0.5f}, {textX, 0.0f}, {140.0f, 56.0f},
                            Engine::TextAlignment::MiddleLeft);
}

Engine::Slider& Bar(const UiBuilder& ui, GameObject& parent, const std::string& name, Vec2 anchor,
                    Vec2 position, Vec2 size, Color fill)
{
    auto bar = ui.ProgressBar(parent, name, anchor, position, size, fill);
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    return slider;
}
} // namespace

MainScreenTopPanel::Parts MainScreenTopPanel::Build(const UiBuilder& ui, GameObject& safeArea,
                                                    MainUiCanvasHandler::Widgets& w)
{
    GameObject& panel = UiBuilder::EdgeStrip(safeArea, "TopPanel", 1.0f, Height).Object();
    w.TopPanelUiRoot = panel.GetHandle();
    ui.Image(panel, "TopShade", "PanelInner", TopCentre, {0.0f, -120.0f}, {1040.0f, 220.0f}, ShadeColor);

    auto& coin =
        ui.Image(panel, "SoftCurrencyIcon", "IconCoin", TopCentre, {CoinX, BalancesY}, {116.0f, 116.0f});
    w.SoftCurrencyIcon = coin.Object().GetHandle();
    w.CoinSprite = ui.Sprite("IconCoin");
    w.GemSprite = ui.Sprite("IconGem");
    auto& money = UiBuilder::Label(panel, "MoneyText", "0", 92.0f, TopCentre, {MoneyColumnX, BalancesY},
                                   {MoneyColumnWidth, 120.0f});
    w.MoneyText = money.GetHandle<Engine::Text>();
    w.IncomeText =
        UiBuilder::Label(panel, "IncomeText", "0/sec", 46.0f, TopCentre, {MoneyColumnX, IncomeY},
                         {MoneyColumnWidth, 64.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();

    // The plain star: the experience icon carries a plus that would run through the number.
    auto& star = ui.Image(panel, "PlayerLevel", "IconStar", TopLeft, {90.0f, -72.0f}, {130.0f, 130.0f});
    w.PlayerLevelText = UiBuilder::Label(star.Object(), "PlayerLevelText", "1", 58.0f, {0.5f, 0.5f},
                                         {0.0f, -4.0f}, {110.0f, 80.0f})
                            .GetHandle<Engine::Text>();
    w.PlayerExperience =
        Bar(ui, panel, "PlayerExperience", TopLeft, {90.0f, -152.0f}, {150.0f, 26.0f}, ExperienceColor)
            .GetHandle<Engine::Slider>();

    auto& gem = ui.Image(panel, "HardCurrencyIcon", "IconGem", TopCentre, {GemIconX, BalancesY}, GemIconSize);
    w.HardCurrencyIcon = gem.Object().GetHandle();
    w.HardCurrencyText =
        UiBuilder::Label(panel, "HardCurrencyText", "0", 62.0f, TopRight, {GemTextFromRight, BalancesY},
                         GemTextSize, Engine::TextAlignment::MiddleLeft)
            .GetHandle<Engine::Text>();
    // The tournament place: a round button (it opens the standings) with the place under its cup.
    auto& tournament = ui.IconButton(panel, "TournamentButton", "IconTournament", "", TopLeft,
                                     TournamentCentreFromTopLeft, TournamentDiameter);
    // The place reads beside the cup: under it would run into the board's first creature.
    auto& placeBand = ui.Image(tournament.Object(), "PlaceBand", "PanelInner", {1.0f, 0.5f}, {54.0f, 0.0f},
                               {124.0f, 62.0f}, ShadeColor);
    w.PlayerTourneyRankText = UiBuilder::Label(placeBand.Object(), "PlayerTourneyRankText", "", 38.0f,
                                               {0.5f, 0.5f}, {0.0f, 0.0f}, {116.0f, 50.0f})
                                  .GetHandle<Engine::Text>();

    // Multipliers under the income.
    auto& incomeMultiplier =
        UiBuilder::Rect(panel, "IncomeMultiplier", TopCentre, {-MultiplierX, MultipliersY}, MultiplierSize);
    w.IncomeMultiplierText = IconRow(ui, incomeMultiplier.Object(), "IconIncomeBoost", 26.0f,
                                     "IncomeMultiplierText", "x1.30", 125.0f)
                                 .GetHandle<Engine::Text>();
    auto& particles = ui.Image(incomeMultiplier.Object(), "IncomeBoostParticlesObject", "EffectStar",
                               {0.0f, 0.5f}, {26.0f, 0.0f}, {90.0f, 90.0f}, UiBuilder::Gold.WithAlpha(0.8f));
    particles.Object().SetActive(false);
    w.IncomeBoostParticlesObject = particles.Object().GetHandle();
    auto& speedMultiplier =
        UiBuilder::Rect(panel, "SpeedMultiplier", TopCentre, {MultiplierX, MultipliersY}, MultiplierSize);
    w.SpeedMultiplierText =
        IconRow(ui, speedMultiplier.Object(), "IconSpeedBoost", 26.0f, "SpeedMultiplierText", "x1.50", 125.0f)
            .GetHandle<Engine::Text>();

    // Progress toward the next creature level, between the two levels' badges.
    auto& next = Bar(ui, panel, "NextGameItemProgressBar", TopCentre, {0.0f, NextLevelY}, {600.0f, 60.0f},
                     NextLevelColor);
    w.NextGameItemProgressBar = next.GetHandle<Engine::Slider>();
    w.NextGameItemProgressBarPercentageText =
        UiBuilder::Label(next.Object(), "NextGameItemProgressBarPercentageText", "", 38.0f, {0.5f, 0.5f},
                         {0.0f, 2.0f}, {300.0f, 50.0f})
            .GetHandle<Engine::Text>();
    auto levelBadge = [&](const std::string& name, float x)
    {
        auto& shape = ui.Image(panel, name + "Badge", "PlaygroundWindowPlatformPillowLevelShape", TopCentre,
                               {x, NextLevelY}, {96.0f, 82.0f});
        return UiBuilder::Label(shape.Object(), name, "", 44.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 60.0f})
            .GetHandle<Engine::Text>();
    };
    w.NextGameItemProgressBarLeftText = levelBadge("NextGameItemProgressBarLeftText", -NextLevelBadgeX);
    w.NextGameItemProgressBarRightText = levelBadge("NextGameItemProgressBarRightText", NextLevelBadgeX);

    auto& menu = ui.IconButton(panel, "MenuButton", "IconSettings", "", TopRight, MenuCentreFromTopRight,
                               MenuDiameter);
    auto& questBadge = ui.Badge(menu.Object(), "QuestBadge", "BadgeAttention");
    // A waiting quest reward shows on the left corner; the timed rewards' indicators put the spin's
    // badge on the right one. Both stand out on the corners, so the gear stays readable under them.
    Engine::RectTransform::Of(questBadge).Place({0.0f, 1.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {58.0f, 58.0f});
    w.NewQuestRewardClaimableIndicator = questBadge.GetHandle();
    return {menu, tournament, money};
}

} // namespace ZembraClicker
