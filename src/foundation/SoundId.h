#pragma once
// Ids of the game's music and sound effects. AudioConfig.json maps each id to a clip by its number
// (or member name), so the numbers are fixed; 6 and 15 are deliberately unused.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

enum class SoundId
{
    Unknown = 0,
    MainTheme = 1,
    SpeedBoostTheme = 2,
    CoinsFinishCashOut = 3,
    ClickCloseWindow = 4,
    ClickBasic = 5,
    LootBoxOpen = 7,
    Merge = 8,
    BonusSpawned = 9,
    Bonus5xStart = 10,
    LevelUp = 11,
    HardCurrencyGained = 12,
    Purchase = 13,
    SpeedBoostStart = 14,
    NewGameItemMaxLevelReached = 16
};

// Every id that stands for a sound (all but Unknown), in number order.
inline constexpr std::array<SoundId, 14> PlayableSoundIds = {SoundId::MainTheme,
                                                             SoundId::SpeedBoostTheme,
                                                             SoundId::CoinsFinishCashOut,
                                                             SoundId::ClickCloseWindow,
                                                             SoundId::ClickBasic,
                                                             SoundId::LootBoxOpen,
                                                             SoundId::Merge,
                                                             SoundId::BonusSpawned,
                                                             SoundId::Bonus5xStart,
                                                             SoundId::LevelUp,
                                                             SoundId::HardCurrencyGained,
                                                             SoundId::Purchase,
                                                             SoundId::SpeedBoostStart,
                                                             SoundId::NewGameItemMaxLevelReached};

// The member name; empty for a number that names no member.
constexpr std::string_view SoundIdName(SoundId id)
{
    switch (id)
    {
    case SoundId::Unknown:
        return "Unknown";
    case SoundId::MainTheme:
        return "MainTheme";
    case SoundId::SpeedBoostTheme:
        return "SpeedBoostTheme";
    case SoundId::CoinsFinishCashOut:
        return "CoinsFinishCashOut";
    case SoundId::ClickCloseWindow:
        return "ClickCloseWindow";
    case SoundId::ClickBasic:
        return "ClickBasic";
    case SoundId::LootBoxOpen:
        return "LootBoxOpen";
    case SoundId::Merge:
        return "Merge";
    case SoundId::BonusSpawned:
        return "BonusSpawned";
    case SoundId::Bonus5xStart:
        return "Bonus5xStart";
    case SoundId::LevelUp:
        return "LevelUp";
    case SoundId::HardCurrencyGained:
        return "HardCurrencyGained";
    case SoundId::Purchase:
        return "Purchase";
    case SoundId::SpeedBoostStart:
        return "SpeedBoostStart";
    case SoundId::NewGameItemMaxLevelReached:
        return "NewGameItemMaxLevelReached";
    }
    return {};
}

// How an id reads in log messages: its member name, or its number when it names no member.
inline std::string SoundIdText(SoundId id)
{
    const auto name = SoundIdName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

constexpr std::optional<SoundId> ParseSoundIdName(std::string_view name)
{
    if (name == SoundIdName(SoundId::Unknown))
        return SoundId::Unknown;
    for (auto id : PlayableSoundIds)
        if (SoundIdName(id) == name)
            return id;
    return std::nullopt;
}

} // namespace ZembraClicker
