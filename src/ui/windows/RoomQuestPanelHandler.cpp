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
constexpr const char* RewardIcons[] = {"IconIncomeBoost", "IconSpeedBoost", "IconCoin"};

int Percent(float value)
{
    return static_cast<int>(std::nearbyint(value * 100.0f));
}
} // namespace

RoomQuestPanelHandler& RoomQuestPanelHandler::Build(const UiBuilder& ui, Engine::GameObject& parent,
                                                    int roomId, Engine::Vec2 position, Engine::Vec2 size)
{
    auto& row = ui.Image(parent, "RoomQuestPanel_" + std::to_string(roomId), "PanelRow", {0.5f, 1.0f},
                         position, size);
    auto& panel = row.Object().AddComponent<RoomQuestPanelHandler>();
    panel._linkedRoomId = roomId;
    auto& name = UiBuilder::Label(row.Object(), "RoomName", "", 40.0f, {0.0f, 1.0f}, {150.0f, -42.0f},
                                  {250.0f, 56.0f}, Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(name, "RoomName_" + std::to_string(roomId));
    for (int i = 0; i < 3; ++i)
        panel._stars[static_cast<std::size_t>(i)] =
            ui.Image(row.Object(), "Star" + std::to_string(i + 1), "IconStar", {0.0f, 0.0f},
                     {60.0f + 62.0f * static_cast<float>(i), 56.0f}, {64.0f, 64.0f})
                .GetHandle<Engine::Image>();

    auto& opened = UiBuilder::Rect(row.Object(), "Quest", {0.0f, 0.5f}, {530.0f, 0.0f}, {360.0f, size.y});
    panel._openedPanel = opened.Object().GetHandle();
    auto& quest = UiBuilder::Label(opened.Object(), "QuestText", "", 34.0f, {0.5f, 1.0f}, {0.0f, -42.0f},
                                   {360.0f, 56.0f});
    panel._questText = UiBuilder::Localize(quest, "RoomQuest_BuySkins").GetHandle<Engine::LocalizedText>();
    auto bar = ui.ProgressBar(opened.Object(), "ProgressBar", {0.5f, 0.0f}, {0.0f, 58.0f}, {340.0f, 56.0f},
                              ProgressColor);
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    panel._progressBar = slider.GetHandle<Engine::Slider>();
    panel._progressBarText = UiBuilder::Label(bar.frame.Object(), "ProgressText", "", 36.0f, {0.5f, 0.5f},
                                              {0.0f, 2.0f}, {300.0f, 50.0f})
                                 .GetHandle<Engine::Text>();
    for (int i = 0; i < 3; ++i)
        panel._rewardSprites[i] = ui.Sprite(RewardIcons[i]);
    panel._rewardIcon =
        ui.Image(opened.Object(), "RewardIcon", RewardIcons[0], {1.0f, 0.5f}, {60.0f, 30.0f}, {80.0f, 80.0f})
            .GetHandle<Engine::Image>();
    panel._rewardText =
        UiBuilder::Label(opened.Object(), "RewardText", "", 38.0f, {1.0f, 0.5f}, {60.0f, -34.0f},
                         {150.0f, 50.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
            .GetHandle<Engine::Text>();
    auto& get = ui.TermButton(row.Object(), "RoomQuestGetButton_" + std::to_string(roomId), "ButtonGreen",
                              "RoomQuest_Get", {1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 130.0f});
    panel._getButton = get.GetHandle<Engine::Button>();
    panel._click = Engine::Subscription(get.onClick, [&panel] { panel.GiveUserCurrentReward(); });
    auto& done = UiBuilder::Label(row.Object(), "CompletedText", "", 44.0f, {1.0f, 0.5f}, {-300.0f, 0.0f},
                                  {560.0f, 80.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    UiBuilder::Localize(done, "RoomQuest_Completed");
    panel._completedText = done.Object().GetHandle();
    done.Object().SetActive(false);
    return panel;
}

void RoomQuestPanelHandler::Construct(PlayerInfoController& player, ConfigsManager& configs,
                                      RoomScreenController& rooms, ISoundPlayer* sounds)
{
    _player = &player;
    _configs = &configs;
    _rooms = rooms.GetHandle<RoomScreenController>();
    _sounds = sounds;
}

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
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get())
            star->SetColor(type > static_cast<int>(i) + 1 ? StarLit : StarDim);
    if (auto* bar = _progressBar.Get())
    {
        bar->SetRange(0.0f, static_cast<float>(stage->Target));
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
        get->Object().SetActive(stage->Type != RoomRewardType::None);
    }
    if (auto* opened = _openedPanel.Get())
        opened->SetActive(stage->Type != RoomRewardType::None);
    if (auto* done = _completedText.Get())
        done->SetActive(stage->Type == RoomRewardType::None);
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

void RoomQuestPanelHandler::GiveUserCurrentReward()
{
    RoomScreenController* rooms = _rooms.Get();
    RoomsSaveEntryDto* record = rooms ? rooms->GetRoomsInfo() : nullptr;
    if (!record || !_player || !RoomQuestRules::Claim(*record, _linkedRoomId, *_player))
        return;
    Init();
    if (_sounds)
        _sounds->PlaySound(SoundId::Purchase);
    rooms->RoomQuestRewardClaimed.Raise();
}

} // namespace ZembraClicker
