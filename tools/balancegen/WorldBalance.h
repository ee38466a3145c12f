#pragma once
// The tunable curves of one world and the documents they make. Every number of the shipped
// GameItems.json, Balance.json and Rooms.json comes from here; docs/balance.md explains them.
#include "config/BalanceConfigDto.h"
#include "config/GameItemsDto.h"
#include "config/RoomsConfigDto.h"
#include "foundation/GameEnvironment.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ZembraClicker::BalanceGen
{

struct WorldParameters
{
    GameEnvironment Environment = GameEnvironment::Dragons;
    std::string_view BundleName;
    std::string_view AnimationPrefix;
    std::array<std::string_view, 30> ItemNames{};
    std::array<std::string_view, 6> RoomNames{};
    // Later worlds climb a little steeper, so their numbers grow bigger at about the same pace.
    double IncomeGrowthPerLevel = 2.25;
    double PriceGrowthPerLevel = 3.0;
};

class WorldBalance
{
public:
    static constexpr int ItemLevels = 30;
    static constexpr int PlayerMaxLevel = 50;
    static constexpr int RoomItemsPerRoom = 10;
    static constexpr int SkinsPerRoomItem = 4;

    explicit WorldBalance(GameEnvironment environment);

    const WorldParameters& Parameters() const { return _parameters; }

    // The curves, as plain numbers (the simulator reads them too).
    static double Speed(int level);
    double IncomePerSecond(int level) const;
    double Price(int level) const;
    static int PriceHardCurrency(int level);
    static int ExperienceForMerging(int level);
    static int ExperienceToNextLevel(int playerLevel);
    static int HardCurrencyRewardForLevel(int playerLevel);
    double MoneyRewardForLevel(int playerLevel) const;
    double SkinPrice(int roomId, int roomItemId, int skinId) const;

    GameItemsDto MakeGameItems() const;
    BalanceConfigDto MakeBalance() const;
    RoomsConfigDto MakeRooms() const;
    // Rooms.json as written: the records plus names for the artists (readers ignore them).
    nlohmann::json MakeRoomsJson() const;

    // A money amount rounded to three significant digits, so every shipped value reads cleanly.
    static BigInt RoundMoney(double value);

private:
    WorldParameters _parameters;
};

} // namespace ZembraClicker::BalanceGen
