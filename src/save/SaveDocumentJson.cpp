#include "save/SaveDocumentJson.h"

#include <array>
#include <concepts>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace ZembraClicker
{

using nlohmann::json;

namespace
{

// ---- Reading scalars ------------------------------------------------------------------------

[[noreturn]] void Bad(std::string_view what, const json& node)
{
    throw SaveFormatError(fmt::format("{0}: unexpected {1}", what, node.type_name()));
}

void RequireObject(const json& node, std::string_view what)
{
    if (!node.is_object())
        Bad(what, node);
}

void Read(const json& node, int& target, std::string_view what)
{
    if (node.is_number_integer())
    {
        auto number = node.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX)
        {
            target = static_cast<int>(number);
            return;
        }
    }
    Bad(what, node);
}

void Read(const json& node, bool& target, std::string_view what)
{
    if (!node.is_boolean())
        Bad(what, node);
    target = node.get<bool>();
}

// Both the exact digits written now and the older two-group text form ("1,234K") read.
void Read(const json& node, BigInt& target, std::string_view what)
{
    if (node.is_null())
        target = BigInt();
    else if (node.is_string())
        target = BigInt::Parse(node.get_ref<const std::string&>());
    else if (node.is_number_unsigned())
        target = BigInt::Parse(std::to_string(node.get<std::uint64_t>()));
    else
        Bad(what, node);
}

void Read(const json& node, Engine::DateTimeOffset& target, std::string_view what)
{
    if (!node.is_string())
        Bad(what, node);
    auto parsed = Engine::DateTimeOffset::Parse(node.get_ref<const std::string&>());
    if (!parsed)
        throw SaveFormatError(
            fmt::format("{0}: not a date-time: {1}", what, node.get_ref<const std::string&>()));
    target = *parsed;
}

// Enums read as a member name or as a number.
void Read(const json& node, GameEnvironment& target, std::string_view what)
{
    if (node.is_string())
    {
        if (auto parsed = ParseGameEnvironment(node.get_ref<const std::string&>()))
        {
            target = *parsed;
            return;
        }
    }
    else if (node.is_number_integer())
    {
        auto number = node.get<std::int64_t>();
        // A world that does not exist would leave the player with no board at all.
        if (number >= 0 && number < static_cast<std::int64_t>(AllGameEnvironments.size()))
        {
            target = static_cast<GameEnvironment>(number);
            return;
        }
    }
    Bad(what, node);
}

void Read(const json& node, TutorialSteps& target, std::string_view what)
{
    if (node.is_string())
    {
        if (auto parsed = ParseTutorialStep(node.get_ref<const std::string&>()))
        {
            target = *parsed;
            return;
        }
        Bad(what, node);
    }
    // Steps are stored by number; a retired number is kept as it is and never matches a step.
    int number = 0;
    Read(node, number, what);
    target = static_cast<TutorialSteps>(number);
}

// ---- The members of each record ------------------------------------------------------------

// One list per record serves reading and writing, so the two can never disagree on a member.
// Each is called with the record, const or not, and names every member to field(name, member).
template <typename Self, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<Self>, Record>;

template <RecordOf<GameSaveVersionedDto> R, typename F> void Fields(R& record, F&& field)
{
    field("SaveDataVersion", record.SaveDataVersion);
}

template <RecordOf<NotificationsStatus> R, typename F> void Fields(R& record, F&& field)
{
    field("OpenedAchievementsWindow", record.OpenedAchievementsWindow);
    field("OpenedLuckySpinWindow", record.OpenedLuckySpinWindow);
    field("OpenedTimeWarpsWindow", record.OpenedTimeWarpsWindow);
    field("OpenedCrossPromoWindow", record.OpenedCrossPromoWindow);
    field("OpenedSkinsWindow", record.OpenedSkinsWindow);
    field("OpenedMapWindow", record.OpenedMapWindow);
    field("OpenedRoomWindow", record.OpenedRoomWindow);
}

template <RecordOf<GameEnvironmentOptionsV2> R, typename F> void Fields(R& record, F&& field)
{
    field("PlatformSkinId", record.PlatformSkinId);
    field("PlatformSkinsBought", record.PlatformSkinsBought);
    field("BackgroundSkinId", record.BackgroundSkinId);
    field("BackgroundSkinsBought", record.BackgroundSkinsBought);
}

template <RecordOf<GameItemSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("Level", record.Level);
}

template <RecordOf<ParkingPlatformSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("ParkedItem", record.ParkedItem);
}

template <RecordOf<GameItemSpawnQueueSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("Level", record.Level);
    field("Tier", record.Tier);
}

template <RecordOf<PlayerQuestInfo> R, typename F> void Fields(R& record, F&& field)
{
    field("QuestId", record.QuestId);
    field("QuestProgress", record.QuestProgress);
    field("QuestRewardClaimed", record.QuestRewardClaimed);
    field("NextQuestAvailableTime", record.NextQuestAvailableTime);
}

template <RecordOf<PlayerInfoSaveEntryDtoV2> R, typename F> void Fields(R& record, F&& field)
{
    field("GameEnvironment", record.GameEnvironment);
    field("Level", record.Level);
    field("Experience", record.Experience);
    field("MaxGameItemLevelReached", record.MaxGameItemLevelReached);
    field("Money", record.Money);
    field("MoneyEarnedAllTime", record.MoneyEarnedAllTime);
    field("Income", record.Income);
    field("IncomeUpgradeLevel", record.IncomeUpgradeLevel);
    field("ShopDiscountUpgradeLevel", record.ShopDiscountUpgradeLevel);
    field("SpeedUpgradeLevel", record.SpeedUpgradeLevel);
    field("IncomeTimedBonusFinishTime", record.IncomeTimedBonusFinishTime);
    field("SpeedTimedBonusFinishTime", record.SpeedTimedBonusFinishTime);
    field("TimeWhenGameItemForAdsAvailable", record.TimeWhenGameItemForAdsAvailable);
    field("TimeWhenGameItemUpgradeAvailable", record.TimeWhenGameItemUpgradeAvailable);
    field("CurrentGameItemsPrices", record.CurrentGameItemsPrices);
    field("SpinAttemptsAvailabilityTimes", record.SpinAttemptsAvailabilityTimes);
    field("FreeLuckySpinAvailabilityTime", record.FreeLuckySpinAvailabilityTime);
    field("QuestsProgress", record.QuestsProgress);
    field("GameEnvironmentOptions", record.GameEnvironmentOptions);
    field("PlatformInfoDtos", record.PlatformInfoDtos);
    field("GameItemsSpawnQueue", record.GameItemsSpawnQueue);
    field("RoomsSaveEntryDto", record.RoomsSaveEntryDto);
    field("SaveTime", record.SaveTime);
}

template <RecordOf<GlobalPlayerInfoSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("HardCurrency", record.HardCurrency);
    field("MoneyEarnedAllTimeGlobal", record.MoneyEarnedAllTimeGlobal);
    field("RateUsCompleted", record.RateUsCompleted);
    field("NextDailyBonusAvailableTime", record.NextDailyBonusAvailableTime);
    field("NextFreeGoldAvailableTime", record.NextFreeGoldAvailableTime);
    field("NotificationsStatuses", record.NotificationsStatuses);
    field("PlayerInfoSaveEntrysList", record.PlayerInfoSaveEntrysList);
}

template <RecordOf<TutorialStepSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("StepOrder", record.StepOrder);
    field("TutorialStep", record.TutorialStep);
    field("Completed", record.Completed);
}

template <RecordOf<OptionsSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("MusicOn", record.MusicOn);
    field("SfxOn", record.SfxOn);
}

template <RecordOf<DailyRewardsSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("CurrentDayOfRewards", record.CurrentDayOfRewards);
    field("NextDailyRewardAvailableTime", record.NextDailyRewardAvailableTime);
}

template <RecordOf<SpeedBoostRewardsSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("Reward1NextAvailableTime", record.Reward1NextAvailableTime);
    field("Reward2NextAvailableTime", record.Reward2NextAvailableTime);
    field("Reward3NextAvailableTime", record.Reward3NextAvailableTime);
}

// The configuration's own reader keeps prices in the display form; here they are money the
// player owns a record of, so they take the exact path like every other amount.
template <RecordOf<RoomItemSkinInfoConfigDto> R, typename F> void Fields(R& record, F&& field)
{
    field("SkinId", record.SkinId);
    field("Price", record.Price);
    field("Owned", record.Owned);
    field("Selected", record.Selected);
}

template <RecordOf<RoomItemInfoSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("RoomItemId", record.RoomItemId);
    field("RoomItemSkinsList", record.RoomItemSkinsList);
}

template <RecordOf<RoomInfoSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("RoomId", record.RoomId);
    field("RoomItemsInfoList", record.RoomItemsInfoList);
}

template <RecordOf<RoomsSaveEntryDto> R, typename F> void Fields(R& record, F&& field)
{
    field("StartingRoomId", record.StartingRoomId);
    field("RoomsInfo", record.RoomsInfo);
    field("RoomRewardsClaimed", record.RoomRewardsClaimed);
}

template <RecordOf<GameSaveDtoV2> R, typename F> void Fields(R& record, F&& field)
{
    field("SaveDataVersion", record.SaveDataVersion);
    field("GlobalPlayerInfoSaveEntryDto", record.GlobalPlayerInfoSaveEntryDto);
    field("TutorialV2StepsList", record.TutorialV2StepsList);
    field("OptionsSaveEntryDto", record.OptionsSaveEntryDto);
    field("DailyRewardsSaveEntryDto", record.DailyRewardsSaveEntryDto);
    field("SpeedBoostRewardsSaveEntryDto", record.SpeedBoostRewardsSaveEntryDto);
    field("RoomsSaveEntryDto", record.RoomsSaveEntryDto);
    field("TimeOfFirstLunch", record.TimeOfFirstLunch);
    field("SaveTime", record.SaveTime);
}

struct AnyField
{
    template <typename T> void operator()(const char*, T&) const {}
};

template <typename T>
concept SavedRecord = requires(T& record)
{
    Fields(record, AnyField{});
};

// Containers and records refer to one another, so every template is declared before any is defined.
template <typename T> void Read(const json& node, std::vector<T>& target, std::string_view what);
template <std::size_t N> void Read(const json& node, std::array<int, N>& target, std::string_view what);
void Read(const json& node, std::set<int>& target, std::string_view what);
template <SavedRecord T> void Read(const json& node, T& target, std::string_view what);

json Write(int value);
json Write(bool value);
json Write(const BigInt& value);
json Write(const Engine::DateTimeOffset& value);
json Write(GameEnvironment value);
json Write(TutorialSteps value);
json Write(const std::set<int>& values);
template <typename T> json Write(const std::optional<T>& value);
template <typename T> json Write(const std::vector<T>& values);
template <std::size_t N> json Write(const std::array<int, N>& values);
template <SavedRecord T> json Write(const T& value);

// ---- Reading members and lists --------------------------------------------------------------

// A null element reads as a default-constructed one (an empty platform, a zero price).
template <typename T> void Read(const json& node, std::vector<T>& target, std::string_view what)
{
    if (!node.is_array())
        Bad(what, node);
    target.clear();
    target.reserve(node.size());
    for (const json& element : node)
    {
        T value{};
        if (!element.is_null())
            Read(element, value, what);
        target.push_back(std::move(value));
    }
}

void Read(const json& node, std::set<int>& target, std::string_view what)
{
    std::vector<int> numbers;
    Read(node, numbers, what);
    target = std::set<int>(numbers.begin(), numbers.end());
}

// A fixed count (one per room): a shorter list leaves the rest at zero, a longer one is cut.
template <std::size_t N> void Read(const json& node, std::array<int, N>& target, std::string_view what)
{
    std::vector<int> numbers;
    Read(node, numbers, what);
    target.fill(0);
    for (std::size_t i = 0; i < numbers.size() && i < N; ++i)
        target[i] = numbers[i];
}

// Reads the member when present; absent or null keeps the target's default.
template <typename T> void Member(const json& object, const char* name, T& target)
{
    auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return;
    Read(*it, target, name);
}

// Nullable members: null clears them.
template <typename T> void Member(const json& object, const char* name, std::optional<T>& target)
{
    auto it = object.find(name);
    if (it == object.end())
        return;
    if (it->is_null())
    {
        target.reset();
        return;
    }
    T value{};
    Read(*it, value, name);
    target = std::move(value);
}

template <SavedRecord T> void Read(const json& node, T& target, std::string_view what)
{
    RequireObject(node, what);
    Fields(target, [&node](const char* name, auto& member) { Member(node, name, member); });
}

// ---- Writing --------------------------------------------------------------------------------

json Write(int value)
{
    return value;
}
json Write(bool value)
{
    return value;
}
json Write(const BigInt& value)
{
    return value.ToDecimalString();
}
json Write(const Engine::DateTimeOffset& value)
{
    return value.ToString();
}
json Write(GameEnvironment value)
{
    return std::string(GameEnvironmentName(value));
}

json Write(TutorialSteps value)
{
    if (auto name = TutorialStepName(value))
        return std::string(*name);
    return static_cast<int>(value);
}

json Write(const std::set<int>& values)
{
    json list = json::array();
    for (int value : values)
        list.push_back(value);
    return list;
}

template <typename T> json Write(const std::optional<T>& value)
{
    return value ? Write(*value) : json(nullptr);
}

template <typename T> json Write(const std::vector<T>& values)
{
    json list = json::array();
    for (const T& value : values)
        list.push_back(Write(value));
    return list;
}

template <std::size_t N> json Write(const std::array<int, N>& values)
{
    json list = json::array();
    for (int value : values)
        list.push_back(value);
    return list;
}

template <SavedRecord T> json Write(const T& value)
{
    json node = json::object();
    Fields(value, [&node](const char* name, const auto& member) { node[name] = Write(member); });
    return node;
}

} // namespace

void to_json(json& node, const GameSaveVersionedDto& value)
{
    node = Write(value);
}

void from_json(const json& node, GameSaveVersionedDto& value)
{
    Read(node, value, "GameSaveVersionedDto");
}

void to_json(json& node, const GameSaveDtoV2& value)
{
    node = Write(value);
}
void from_json(const json& node, GameSaveDtoV2& value)
{
    Read(node, value, "GameSaveDtoV2");
}

void to_json(json& node, const GlobalPlayerInfoSaveEntryDto& value)
{
    node = Write(value);
}
void from_json(const json& node, GlobalPlayerInfoSaveEntryDto& value)
{
    Read(node, value, "GlobalPlayerInfoSaveEntryDto");
}

void to_json(json& node, const PlayerInfoSaveEntryDtoV2& value)
{
    node = Write(value);
}
void from_json(const json& node, PlayerInfoSaveEntryDtoV2& value)
{
    Read(node, value, "PlayerInfoSaveEntryDtoV2");
}

void to_json(json& node, const RoomsSaveEntryDto& value)
{
    node = Write(value);
}
void from_json(const json& node, RoomsSaveEntryDto& value)
{
    Read(node, value, "RoomsSaveEntryDto");
}

} // namespace ZembraClicker
