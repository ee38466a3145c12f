#pragma once
// The save document: the player's whole progress in every world, as one JSON object in
// SaveFile.bin. Every service that keeps state owns a slice of it (see docs/save-format.md).
#include "engine/base/DateTimeOffset.h"
#include "save/DailyRewardsSaveEntryDto.h"
#include "save/GlobalPlayerInfoSaveEntryDto.h"
#include "save/OptionsSaveEntryDto.h"
#include "save/RoomsSaveEntryDto.h"
#include "save/SpeedBoostRewardsSaveEntryDto.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <optional>
#include <vector>

namespace ZembraClicker
{

// Only the version: every stored document is first read through this to pick the upgrade path.
struct GameSaveVersionedDto
{
    int SaveDataVersion = 0;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("SaveDataVersion", self.SaveDataVersion);
    }
};

struct GameSaveDtoV2 : GameSaveVersionedDto
{
    ZembraClicker::GlobalPlayerInfoSaveEntryDto GlobalPlayerInfoSaveEntryDto;
    std::vector<TutorialStepSaveEntryDto> TutorialV2StepsList;
    ZembraClicker::OptionsSaveEntryDto OptionsSaveEntryDto;
    ZembraClicker::DailyRewardsSaveEntryDto DailyRewardsSaveEntryDto;
    ZembraClicker::SpeedBoostRewardsSaveEntryDto SpeedBoostRewardsSaveEntryDto;
    // Nothing until the player first opens the rooms.
    std::optional<ZembraClicker::RoomsSaveEntryDto> RoomsSaveEntryDto;
    std::optional<Engine::DateTimeOffset> TimeOfFirstLunch;
    Engine::DateTimeOffset SaveTime = Engine::DateTimeOffset::MinValue();

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("SaveDataVersion", self.SaveDataVersion);
        field("GlobalPlayerInfoSaveEntryDto", self.GlobalPlayerInfoSaveEntryDto);
        field("TutorialV2StepsList", self.TutorialV2StepsList);
        field("OptionsSaveEntryDto", self.OptionsSaveEntryDto);
        field("DailyRewardsSaveEntryDto", self.DailyRewardsSaveEntryDto);
        field("SpeedBoostRewardsSaveEntryDto", self.SpeedBoostRewardsSaveEntryDto);
        field("RoomsSaveEntryDto", self.RoomsSaveEntryDto);
        field("TimeOfFirstLunch", self.TimeOfFirstLunch);
        field("SaveTime", self.SaveTime);
    }
};

} // namespace ZembraClicker
