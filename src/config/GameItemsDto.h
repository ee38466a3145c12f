#pragma once
// The records of GameItems.json: one entry per item level, in level order (entry i is level i + 1).
#include "foundation/BigInt.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ZembraClicker
{

struct GameItemDto
{
    std::string Name;
    int Level = 0;
    // Laps per second at speed multiplier 1.
    float Speed = 1.0f;
    // Money paid per lap before income multipliers.
    BigInt Earnings;
    std::string AnimationName;
    // Initial soft-currency price in the shop.
    BigInt Price;
    int PriceHardCurrency = 500;
    int ExperienceForMerging = 0;

    GameItemDto() = default;
    // Configuration records are copied whole, money included.
    GameItemDto(const GameItemDto& other);
    GameItemDto& operator=(const GameItemDto& other);
    GameItemDto(GameItemDto&&) noexcept = default;
    GameItemDto& operator=(GameItemDto&&) noexcept = default;
    ~GameItemDto() = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("Name", self.Name);
        field("Level", self.Level);
        field("Speed", self.Speed);
        field("Earnings", self.Earnings);
        field("AnimationName", self.AnimationName);
        field("Price", self.Price);
        field("PriceHardCurrency", self.PriceHardCurrency);
        field("ExperienceForMerging", self.ExperienceForMerging);
    }
};

struct GameItemsDto
{
    std::vector<GameItemDto> GameItems;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("GameItems", self.GameItems);
    }

    // Throws ConfigFormatError naming the member at fault.
    static GameItemsDto FromJson(const nlohmann::json& node, const std::string& path);
};

void to_json(nlohmann::json& node, const GameItemsDto& value);

} // namespace ZembraClicker
