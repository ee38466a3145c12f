/*
 * Builds one row of a tournament list and refills it on demand. Build creates the widgets once,
 * keeps handles to them and sets the colours and sprites of both looks; Init then writes the
 * texts, picks medal or number, and applies the look for the given state. A row may be filled many
 * times with different players, so each state branch sets every property that the other one
 * changes. A widget whose handle gives null is skipped and the rest are still updated.
 */
#include "ui/windows/TournamentPlayerPanelHandler.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Color SelfGold = Engine::Color::FromRgb(0xffe08a);
constexpr Engine::Color OpponentMoneyShade = Engine::Color::FromRgb(0x3b2a5c).WithAlpha(0.55f);
constexpr Engine::Color SelfMoneyShade = Engine::Color::FromRgb(0x7a3d12).WithAlpha(0.7f);
constexpr Engine::Color SelfRowTint = Engine::Color::FromRgb(0xffc45c);
// The place's column, inside the row's frame and clear of the avatar.
constexpr float PlaceX = 78.0f;
// Centred at 78, the column spans 26 to 130 units from the row's left edge. The avatar, 88 wide at
// 185, starts at 141, so a width above 126 would make the two overlap.
constexpr float PlaceWidth = 104.0f;
constexpr float AvatarX = 185.0f;
// Left edge of the name. Build adds half the label's 300 units, so the text runs from 250 to 550
// and stops short of the money plate, which starts at 850 - 145 - 135 = 570.
constexpr float NameX = 250.0f;
constexpr float MoneyX = -145.0f;
} // namespace

TournamentPlayerPanelHandler& TournamentPlayerPanelHandler::Build(const UiBuilder& ui,
                                                                  Engine::GameObject& parent,
                                                                  const std::string& name,
                                                                  Engine::Vec2 anchor, Engine::Vec2 position)
{
    auto& background = ui.Image(parent, name, "PanelRow", anchor, position, Size);
    auto& row = background.Object().AddComponent<TournamentPlayerPanelHandler>();
    row._backgroundImage = background.GetHandle<Engine::Image>();
    Engine::GameObject& o = background.Object();
    row._placeText =
        UiBuilder::Label(o, "Place", "", 40.0f, {0.0f, 0.5f}, {PlaceX, 0.0f}, {PlaceWidth, 64.0f})
            .GetHandle<Engine::Text>();
    auto& medal = ui.Image(o, "PlaceImage", "MedalGold", {0.0f, 0.5f}, {PlaceX, 0.0f}, {92.0f, 92.0f});
    row._placeImage = medal.GetHandle<Engine::Image>();
    // The order matters: Init uses the place minus one as the index, so gold must come first.
    row._placeIcons = {ui.Sprite("MedalGold"), ui.Sprite("MedalSilver"), ui.Sprite("MedalBronze")};
    auto& avatar =
        ui.Image(o, "AvatarBackground", "ButtonRound", {0.0f, 0.5f}, {AvatarX, 0.0f}, {88.0f, 88.0f});
    row._avatarBackgroundImage = avatar.GetHandle<Engine::Image>();
    ui.Image(avatar.Object(), "Avatar", "IconTournament", {0.5f, 0.5f}, {0.0f, 2.0f}, {58.0f, 58.0f});
    row._playerName = UiBuilder::Label(o, "PlayerName", "", 42.0f, {0.0f, 0.5f}, {NameX + 150.0f, 0.0f},
                                       {300.0f, 70.0f}, Engine::TextAlignment::MiddleLeft)
                          .GetHandle<Engine::Text>();
    auto& moneyBackground =
        ui.Image(o, "MoneyBackground", "PanelInner", {1.0f, 0.5f}, {MoneyX, 0.0f}, {270.0f, 80.0f});
    row._moneyBackgroundImage = moneyBackground.GetHandle<Engine::Image>();
    row._money = UiBuilder::Label(moneyBackground.Object(), "Money", "", 40.0f, {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {250.0f, 66.0f})
                     .GetHandle<Engine::Text>();
    row.OpponentTextColor = UiBuilder::Cream;
    row.SelfTextColor = SelfGold;
    row.OpponentMoneyBackgroundColor = OpponentMoneyShade;
    row.SelfMoneyBackgroundColor = SelfMoneyShade;
    // Both looks share their sprites here, which leaves the row tint and the text and money plate
    // colours to tell them apart.
    row.OpponentBackgroundSprite = ui.Sprite("PanelRow");
    row.SelfBackgroundSprite = ui.Sprite("PanelRow");
    row.OpponentAvatarBackgroundSprite = ui.Sprite("ButtonRound");
    row.SelfAvatarBackgroundSprite = ui.Sprite("ButtonRound");
    return row;
}

void TournamentPlayerPanelHandler::Init(const std::string& place, const std::string& playerName,
                                        const std::string& money, TournamentPlayerPanelState state)
{
    _place = place;
    _state = state;
    auto* placeText = _placeText.Get();
    auto* name = _playerName.Get();
    auto* moneyText = _money.Get();
    if (placeText)
        placeText->SetText(place);
    if (name)
        name->SetText(playerName);
    if (moneyText)
        moneyText->SetText(money);
    // The match is on the exact text: "2" gives index 1, while "4", "11" or an empty place gives
    // -1 and no medal.
    const int medal = place == "1" ? 0 : place == "2" ? 1 : place == "3" ? 2 : -1;
    if (auto* image = _placeImage.Get())
    {
        image->Object().SetActive(medal >= 0);
        if (medal >= 0)
            image->SetSprite(_placeIcons[static_cast<std::size_t>(medal)]);
    }
    // Medal and number share the same spot, so exactly one of them is switched on.
    if (placeText)
        placeText->Object().SetActive(medal < 0);

    auto* background = _backgroundImage.Get();
    auto* moneyBackground = _moneyBackgroundImage.Get();
    auto* avatar = _avatarBackgroundImage.Get();
    switch (state)
    {
    case TournamentPlayerPanelState::Self:
        for (auto* text : {placeText, name, moneyText})
            if (text)
                text->SetColor(SelfTextColor);
        if (background)
        {
            background->SetSprite(SelfBackgroundSprite);
            // The player's row must stand out at a glance, not only by its text colour.
            background->SetColor(SelfRowTint);
        }
        if (moneyBackground)
            moneyBackground->SetColor(SelfMoneyBackgroundColor);
        if (avatar)
            avatar->SetSprite(SelfAvatarBackgroundSprite);
        break;
    case TournamentPlayerPanelState::Opponent:
        for (auto* text : {placeText, name})
            if (text)
                text->SetColor(OpponentTextColor);
        // The score is white for opponents, unlike their place and name, which take
        // OpponentTextColor.
        if (moneyText)
            moneyText->SetColor(Engine::Color::White());
        if (background)
        {
            background->SetSprite(OpponentBackgroundSprite);
            // White clears the SelfRowTint left behind when this row last showed the player.
            background->SetColor(Engine::Color::White());
        }
        if (moneyBackground)
            moneyBackground->SetColor(OpponentMoneyBackgroundColor);
        if (avatar)
            avatar->SetSprite(OpponentAvatarBackgroundSprite);
        break;
    default:
        // The texts and the medal are already updated by now; only the colours and background
        // sprites stay as the previous call left them.
        Engine::Log::Error("Unknown TournamentPlayerPanelState: " + std::to_string(static_cast<int>(state)));
        break;
    }
}

} // namespace ZembraClicker
