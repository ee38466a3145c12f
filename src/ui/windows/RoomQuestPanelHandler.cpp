/*
 * Lays out one room's quest row once, then redraws it from the rooms record whenever it is enabled
 * or a reward is claimed. Build creates the widgets and keeps handles to them, Construct supplies
 * the services, and Init asks RoomQuestRules for the room's stage and shows it. A tap on the claim
 * button goes to GiveUserCurrentReward, which lets the rules change the record and then runs Init
 * again. The row stores no progress count of its own; it is read from the record each time.
 */
#include "ui/windows/RoomQuestPanelHandler.h"

#include "config/ConfigsManager.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "meta/RoomScreenController.h"

#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
constexpr Engine::Color StarLit = Engine::Color::White();
constexpr Engine::Color StarDim = Engine::Color::FromRgb(0x3a2a4a).WithAlpha(0.6f);
constexpr Engine::Color ProgressColor = Engine::Color::FromRgb(0x8ee86b);
// In the order of the reward types' values: Init picks the icon with the type's value minus one,
// so reordering either side shows the wrong picture.
constexpr const char* RewardIcons[] = {"IconIncomeBoost", "IconSpeedBoost", "IconCoin"};
// Row layout (a row is 900 x 210): the two text lines' centres from the top and the bottom edge.
constexpr float TopLineY = 48.0f;
// The room's name sits a little lower than the other columns' top lines, under the row's lip.
constexpr float NameDrop = 8.0f;
constexpr float BottomLineY = 62.0f;
// In a 900 wide row the room column runs from 30 to 300 and the quest column from 330 to 660.
// Widening the quest column pushes the reward towards the row's right edge.
constexpr float RoomColumnX = 30.0f;
constexpr float RoomColumnWidth = 270.0f;
constexpr float QuestColumnX = 330.0f;
constexpr float QuestColumnWidth = 330.0f;
// The reward column, measured from the quest column's right edge.
constexpr float RewardIconX = 40.0f;
constexpr float RewardTextX = 150.0f;
constexpr float RewardTextWidth = 140.0f;
constexpr Engine::Vec2 GetButtonSize{190.0f, 110.0f};

// Rounds instead of cutting off, because float multipliers can fall just short of the decimal
// value: 1.15f - 1.0f times 100 is about 14.999998, which a plain cast would turn into 14 rather
// than 15.
int Percent(float value)
{
    return static_cast<int>(std::nearbyint(value * 100.0f));
}
} // namespace

RoomQuestPanelHandler& RoomQuestPanelHandler::Build(const UiBuilder& ui, Engine::GameObject& parent,
                                                    int roomId, Engine::Vec2 position, Engine::Vec2 size)
{
    // Three columns, left to right: the room (name over its stars), the quest (text over the
    // progress bar), the reward (what the stage pays over the button that claims it).
    auto& row = ui.Image(parent, "RoomQuestPanel_" + std::to_string(roomId), "PanelRow", {0.5f, 1.0f},
                         position, size);
    auto& panel = row.Object().AddComponent<RoomQuestPanelHandler>();
    panel._linkedRoomId = roomId;
    auto& name = UiBuilder::Label(row.Object(), "RoomName", "", 42.0f, {0.0f, 1.0f},
                                  {RoomColumnX + RoomColumnWidth * 0.5f, -TopLineY - NameDrop},
                                  {RoomColumnWidth, 60.0f}, Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(name, "RoomName_" + std::to_string(roomId));
    for (int i = 0; i < 3; ++i)
        panel._stars[static_cast<std::size_t>(i)] =
            ui.Image(row.Object(), "Star" + std::to_string(i + 1), "IconStar", {0.0f, 0.0f},
                     {RoomColumnX + 32.0f + 70.0f * static_cast<float>(i), BottomLineY}, {66.0f, 66.0f})
                .GetHandle<Engine::Image>();

    // Holds the quest text, the bar and the reward, so Init can hide them together once no stage
    // is left. The claim button hangs on the row itself and is switched separately.
    auto& opened =
        UiBuilder::Rect(row.Object(), "Quest", {0.0f, 0.5f}, {QuestColumnX + QuestColumnWidth * 0.5f, 0.0f},
                        {QuestColumnWidth, size.y});
    panel._openedPanel = opened.Object().GetHandle();
    auto& quest = UiBuilder::Label(opened.Object(), "QuestText", "", 34.0f, {0.5f, 1.0f}, {0.0f, -TopLineY},
                                   {QuestColumnWidth, 56.0f});
    panel._questText = UiBuilder::Localize(quest, "RoomQuest_BuySkins").GetHandle<Engine::LocalizedText>();
    auto bar = ui.ProgressBar(opened.Object(), "ProgressBar", {0.5f, 0.0f}, {0.0f, BottomLineY},
                              {QuestColumnWidth, 56.0f}, ProgressColor);
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    panel._progressBar = slider.GetHandle<Engine::Slider>();
    panel._progressBarText = UiBuilder::Label(bar.frame.Object(), "ProgressText", "", 36.0f, {0.5f, 0.5f},
                                              {0.0f, 2.0f}, {QuestColumnWidth - 40.0f, 50.0f})
                                 .GetHandle<Engine::Text>();
    for (int i = 0; i < 3; ++i)
        panel._rewardSprites[i] = ui.Sprite(RewardIcons[i]);
    panel._rewardIcon = ui.Image(opened.Object(), "RewardIcon", RewardIcons[0], {1.0f, 1.0f},
                                 {RewardIconX, -TopLineY}, {60.0f, 60.0f})
                            .GetHandle<Engine::Image>();
    panel._rewardText =
        UiBuilder::Label(opened.Object(), "RewardText", "", 38.0f, {1.0f, 1.0f}, {RewardTextX, -TopLineY},
                         {RewardTextWidth, 56.0f}, Engine::TextAlignment::MiddleLeft, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    auto& get = ui.TermButton(row.Object(), "RoomQuestGetButton_" + std::to_string(roomId), "ButtonGreen",
                              "RoomQuest_Get", {1.0f, 0.0f},
                              {-GetButtonSize.x * 0.5f - 30.0f, BottomLineY + 4.0f}, GetButtonSize);
    panel._getButton = get.GetHandle<Engine::Button>();
    panel._getReadySprite = ui.Sprite("ButtonGreen");
    panel._getWaitingSprite = ui.Sprite("ButtonGrey");
    panel._click = Engine::Subscription(get.onClick, [&panel] { panel.GiveUserCurrentReward(); });
    auto& done = UiBuilder::Label(row.Object(), "CompletedText", "", 44.0f, {1.0f, 0.5f}, {-300.0f, 0.0f},
                                  {560.0f, 80.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    UiBuilder::Localize(done, "RoomQuest_Completed");
    panel._completedText = done.Object().GetHandle();
    done.Object().SetActive(false);
    return panel;
}

// Player, configs and sounds are kept as plain pointers and must outlive the row; the room screen
// is held by handle and looked up again at each use. Nothing is redrawn here.
void RoomQuestPanelHandler::Construct(PlayerInfoController& player, ConfigsManager& configs,
                                      RoomScreenController& rooms, ISoundPlayer* sounds)
{
    _player = &player;
    _configs = &configs;
    _rooms = rooms.GetHandle<RoomScreenController>();
    _sounds = sounds;
}

// Redraws the whole row from the current stage. Without a room screen, a record or a stage for
// this room it logs an error and leaves the row as it was.
void RoomQuestPanelHandler::Init()
{
    RoomScreenController* rooms = _rooms.Get();
    RoomsSaveEntryDto* record = rooms ? rooms->GetRoomsInfo() : nullptr;
    const std::optional<RoomQuestRules::Stage> stage =
        record ? RoomQuestRules::StageOf(*record, _linkedRoomId) : std::nullopt;
    if (!stage)
    {
        Engine::Log::Error(
            fmt::format("Can not find liked room({0}) in {1}", _linkedRoomId, "RoomQuestPanelHandler"));
        return;
    }
    CurentRewardType = stage->Type;
    const int type = static_cast<int>(stage->Type);
    // The type's value stands one above the number of lit stars: value 1 lights none, value 3
    // lights the first two, and anything above 3 lights all three.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get())
            star->SetColor(type > static_cast<int>(i) + 1 ? StarLit : StarDim);
    if (auto* bar = _progressBar.Get())
    {
        bar->SetRange(0.0f, static_cast<float>(stage->Target));
        // The bar is capped at the target while the text below keeps the real count: 7 skins for a
        // target of 5 fill the bar and read 7/5.
        bar->SetValueWithoutNotify(static_cast<float>(std::min(stage->Progress, stage->Target)));
    }
    if (auto* text = _progressBarText.Get())
        text->SetText(fmt::format("{0}/{1}", stage->Progress, stage->Target));
    if (auto* quest = _questText.Get())
        quest->SetParameterValue("COUNT", std::to_string(stage->Target));
    RewardAvailable = stage->RewardAvailable;
    if (auto* get = _getButton.Get())
    {
        get->SetInteractable(RewardAvailable);
        // Grey until it can be claimed: a green button that does nothing reads as broken.
        if (auto* image = get->Object().GetComponent<Engine::Image>())
            image->SetSprite(RewardAvailable ? _getReadySprite : _getWaitingSprite);
        get->Object().SetActive(stage->Type != RoomRewardType::None);
    }
    if (auto* opened = _openedPanel.Get())
        opened->SetActive(stage->Type != RoomRewardType::None);
    if (auto* done = _completedText.Get())
        done->SetActive(stage->Type == RoomRewardType::None);
    // None has no reward icon, so it must leave before the index below is taken.
    if (stage->Type == RoomRewardType::None || !_configs)
        return;
    const std::size_t index = static_cast<std::size_t>(type - 1);
    std::string reward;
    switch (stage->Type)
    {
    case RoomRewardType::Income:
        reward = fmt::format("+{0}%",
                             Percent(_configs->GetIncomeMultiplierFromUpgradeLevel(_linkedRoomId) - 1.0f));
        break;
    case RoomRewardType::Speed:
        reward =
            fmt::format("+{0}%", Percent(_configs->GetSpeedMultiplierFromUpgradeLevel(_linkedRoomId) - 1.0f));
        break;
    case RoomRewardType::ShopDiscount:
        // The discount is counted down from one: a multiplier of 0.9 reads as -10%. The two boosts
        // above go the other way, 1.25 reading as +25%.
        reward = fmt::format(
            "-{0}%", Percent(1.0f - _configs->GetShopDiscountMultiplierFromUpgradeLevel(_linkedRoomId)));
        break;
    case RoomRewardType::None:
        break;
    }
    if (auto* icon = _rewardIcon.Get())
        icon->SetSprite(_rewardSprites[index]);
    if (auto* text = _rewardText.Get())
        text->SetText(reward);
}

// Claim decides whether the stage can be claimed; when it refuses, the row, the sound and the
// event are all left alone. Without a room screen there is no record either, so past this test the
// screen is there for the event below.
void RoomQuestPanelHandler::GiveUserCurrentReward()
{
    RoomScreenController* rooms = _rooms.Get();
    RoomsSaveEntryDto* record = rooms ? rooms->GetRoomsInfo() : nullptr;
    if (!record || !_player || !RoomQuestRules::Claim(*record, _linkedRoomId, *_player))
        return;
    Init();
    if (_sounds)
        _sounds->PlaySound(SoundId::Purchase);
    // Raised last, when the record and this row already show the claim.
    rooms->RoomQuestRewardClaimed.Raise();
}

} // namespace ZembraClicker
