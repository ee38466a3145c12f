/*
 * Converts the player's save document to and from JSON, with checks on the type of what it reads.
 * A family of Read overloads fills records in place and a matching family of Write overloads
 * builds the nodes; the to_json and from_json hooks at the end connect both to nlohmann. Records
 * look members up by name through Member or NullableMember, which pick the Read for the member's
 * type, so control descends from the root to the scalars. Absent members keep their defaults and
 * unknown ones are ignored, while a value of the wrong kind throws SaveFormatError.
 */
#include "core/SaveDocumentJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

namespace ZembraClicker
{

using nlohmann::json;

namespace
{

// ---- Reading scalars ------------------------------------------------------------------------

[[noreturn]] void Bad(std::string_view what, const json& node)
{
    // Names the member and the JSON type found. A number that is merely out of range is reported
    // by type too: "Level": 3000000000 gives "Level: unexpected number".
    throw SaveFormatError(fmt::format("{0}: unexpected {1}", what, node.type_name()));
}

// Needed before any member lookup: nlohmann's find returns end() on a node that is not an object,
// so without this test a string or a list in place of a record would quietly read as a record full
// of defaults.
void RequireObject(const json& node, std::string_view what)
{
    if (!node.is_object())
        Bad(what, node);
}

void Read(const json& node, int& target, std::string_view what)
{
    // Floats are refused even when whole, so 5.0 ends in Bad while 5 is read.
    if (node.is_number_integer())
    {
        // Fetched at 64 bits so the range test sees the value before it is narrowed. 2147483648 is
        // one past INT32_MAX and falls through to Bad, where a direct cast to int would turn it
        // negative.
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
    // Numbers do not stand in for flags: 0 and 1 are refused.
    if (!node.is_boolean())
        Bad(what, node);
    target = node.get<bool>();
}

// Both the exact digits written now and the older two-group text form ("1,234K") read.
void Read(const json& node, BigInt& target, std::string_view what)
{
    // Parsed JSON holds non-negative integers as unsigned, so -5 and 1.5 both end in Bad. A bare
    // number above 18446744073709551615 is parsed as a float and is refused as well; larger
    // amounts have to come as strings. The list and member helpers below handle null before they
    // call Read, so the null branch serves direct calls.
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
    // Text of the right type can still be malformed. That case gets its own message quoting the
    // text, since Bad would say just "unexpected string".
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
        // An unknown name leaves this branch without returning and reaches the Bad call at the
        // end, so it fails instead of falling back to a default world.
        if (auto parsed = ParseGameEnvironment(node.get_ref<const std::string&>()))
        {
            target = *parsed;
            return;
        }
    }
    else if (node.is_number_integer())
    {
        // The bound works because a number is accepted if it is below the count of worlds, which
        // relies on the enum counting up from 0 without gaps.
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

// Names and numbers are treated differently here: an unknown name fails, while an unknown number
// is accepted and kept.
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
    // Goes through the int reader, so its type and range checks apply to step numbers too.
    Read(node, number, what);
    target = static_cast<TutorialSteps>(number);
}

// Records refer to one another, and the list templates below call them by name.
void Read(const json& node, NotificationsStatus& target, std::string_view what);
// These declarations must stay ahead of the templates. Overloads in an unnamed namespace are not
// found by argument-dependent lookup, so a template sees just those declared before its own
// definition. A new record type that is to be read through Member, NullableMember or a vector has
// to be added to this list.
void Read(const json& node, GameEnvironmentOptionsV2& target, std::string_view what);
void Read(const json& node, GameItemSaveEntryDto& target, std::string_view what);
void Read(const json& node, ParkingPlatformSaveEntryDto& target, std::string_view what);
void Read(const json& node, GameItemSpawnQueueSaveEntryDto& target, std::string_view what);
void Read(const json& node, PlayerQuestInfo& target, std::string_view what);
void Read(const json& node, PlayerInfoSaveEntryDtoV2& target, std::string_view what);
void Read(const json& node, TutorialStepSaveEntryDto& target, std::string_view what);
void Read(const json& node, RoomItemSkinInfoConfigDto& target, std::string_view what);
void Read(const json& node, RoomItemInfoSaveEntryDto& target, std::string_view what);
void Read(const json& node, RoomInfoSaveEntryDto& target, std::string_view what);
void Read(const json& node, GlobalPlayerInfoSaveEntryDto& target, std::string_view what);
void Read(const json& node, OptionsSaveEntryDto& target, std::string_view what);
void Read(const json& node, DailyRewardsSaveEntryDto& target, std::string_view what);
void Read(const json& node, SpeedBoostRewardsSaveEntryDto& target, std::string_view what);
void Read(const json& node, RoomsSaveEntryDto& target, std::string_view what);
void Read(const json& node, std::set<int>& target, std::string_view what);
template <typename T> void Read(const json& node, std::vector<T>& target, std::string_view what);
// The Write templates for optional and vector have the same need, so the types they hold are
// declared here. Records written by a direct call from a later function can do without.
json Write(const RoomsSaveEntryDto& value);
json Write(const GameEnvironmentOptionsV2& value);
json Write(const GameItemSaveEntryDto& value);
json Write(const ParkingPlatformSaveEntryDto& value);
json Write(const GameItemSpawnQueueSaveEntryDto& value);
json Write(const PlayerQuestInfo& value);
json Write(const PlayerInfoSaveEntryDtoV2& value);
json Write(const TutorialStepSaveEntryDto& value);
json Write(const RoomItemSkinInfoConfigDto& value);
json Write(const RoomItemInfoSaveEntryDto& value);
json Write(const RoomInfoSaveEntryDto& value);
json Write(const BigInt& value);
json Write(const Engine::DateTimeOffset& value);

// ---- Reading members and lists --------------------------------------------------------------

// A null element reads as a default-constructed one (an empty platform, a zero price).
template <typename T> void Read(const json& node, std::vector<T>& target, std::string_view what)
{
    if (!node.is_array())
        Bad(what, node);
    // Drops what the target held, so the stored list replaces a default list rather than being
    // appended to it.
    target.clear();
    target.reserve(node.size());
    for (const json& element : node)
    {
        // A fresh element for each entry keeps members missing from one entry from inheriting
        // values of the one before. Errors inside a scalar element carry the list's name, not the
        // position.
        T value{};
        if (!element.is_null())
            Read(element, value, what);
        target.push_back(std::move(value));
    }
}

void Read(const json& node, std::set<int>& target, std::string_view what)
{
    // Going through a vector reuses its array test and the int checks. Duplicates then collapse
    // and null counts as 0: [4, null, 4] becomes {0, 4}. The target changes only after the whole
    // list has been read.
    std::vector<int> numbers;
    Read(node, numbers, what);
    target = std::set<int>(numbers.begin(), numbers.end());
}

// Reads the member when present; absent or null keeps the target's default.
template <typename T> void Member(const json& object, const char* name, T& target)
{
    // Reads straight into the target, so a nested record keeps its existing value for members that
    // the document leaves out. This is what lets a document written before a member existed still
    // load.
    auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return;
    // The member's own name becomes the error label, so a message says "Level", not the path that
    // led there.
    Read(*it, target, name);
}

// Nullable members: null clears them.
template <typename T> void NullableMember(const json& object, const char* name, std::optional<T>& target)
{
    // Absent and null differ here: an absent member leaves the optional as it was, while null
    // empties it.
    auto it = object.find(name);
    if (it == object.end())
        return;
    if (it->is_null())
    {
        target.reset();
        return;
    }
    // Read into a separate value so that a failure leaves the old optional alone, and so that a
    // record starts from its defaults instead of mixing with what the optional held before.
    T value{};
    Read(*it, value, name);
    target = std::move(value);
}

// ---- Records --------------------------------------------------------------------------------

void Read(const json& node, NotificationsStatus& target, std::string_view what)
{
    RequireObject(node, what);
    // The flags are independent: a document that lacks one of these windows leaves that flag at
    // its default and still reads the others.
    Member(node, "OpenedAchievementsWindow", target.OpenedAchievementsWindow);
    Member(node, "OpenedLuckySpinWindow", target.OpenedLuckySpinWindow);
    Member(node, "OpenedTimeWarpsWindow", target.OpenedTimeWarpsWindow);
    Member(node, "OpenedCrossPromoWindow", target.OpenedCrossPromoWindow);
    Member(node, "OpenedSkinsWindow", target.OpenedSkinsWindow);
    Member(node, "OpenedMapWindow", target.OpenedMapWindow);
    Member(node, "OpenedRoomWindow", target.OpenedRoomWindow);
}

void Read(const json& node, GameEnvironmentOptionsV2& target, std::string_view what)
{
    RequireObject(node, what);
    // The current skin id and the bought list are read separately; nothing here requires the one
    // to be contained in the other.
    Member(node, "PlatformSkinId", target.PlatformSkinId);
    Member(node, "PlatformSkinsBought", target.PlatformSkinsBought);
    Member(node, "BackgroundSkinId", target.BackgroundSkinId);
    Member(node, "BackgroundSkinsBought", target.BackgroundSkinsBought);
}

void Read(const json& node, GameItemSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "Level", target.Level);
}

void Read(const json& node, ParkingPlatformSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    // Null means that nothing is parked: {"ParkedItem": null} clears the platform, and
    // {"ParkedItem": {"Level": 3}} puts an item of level 3 on it.
    NullableMember(node, "ParkedItem", target.ParkedItem);
}

void Read(const json& node, GameItemSpawnQueueSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "Level", target.Level);
    Member(node, "Tier", target.Tier);
}

void Read(const json& node, PlayerQuestInfo& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "QuestId", target.QuestId);
    Member(node, "QuestProgress", target.QuestProgress);
    Member(node, "QuestRewardClaimed", target.QuestRewardClaimed);
    // Optional because a quest may have no waiting time; null in the document clears it.
    NullableMember(node, "NextQuestAvailableTime", target.NextQuestAvailableTime);
}

void Read(const json& node, PlayerInfoSaveEntryDtoV2& target, std::string_view what)
{
    RequireObject(node, what);
    // The key names the member, whose type then selects the overload, so this one takes a world
    // name or a number. An entry without the key keeps the default world.
    Member(node, "GameEnvironment", target.GameEnvironment);
    Member(node, "Level", target.Level);
    Member(node, "Experience", target.Experience);
    Member(node, "MaxGameItemLevelReached", target.MaxGameItemLevelReached);
    Member(node, "Money", target.Money);
    Member(node, "MoneyEarnedAllTime", target.MoneyEarnedAllTime);
    Member(node, "Income", target.Income);
    Member(node, "IncomeUpgradeLevel", target.IncomeUpgradeLevel);
    Member(node, "ShopDiscountUpgradeLevel", target.ShopDiscountUpgradeLevel);
    Member(node, "SpeedUpgradeLevel", target.SpeedUpgradeLevel);
    Member(node, "IncomeTimedBonusFinishTime", target.IncomeTimedBonusFinishTime);
    Member(node, "SpeedTimedBonusFinishTime", target.SpeedTimedBonusFinishTime);
    Member(node, "TimeWhenGameItemForAdsAvailable", target.TimeWhenGameItemForAdsAvailable);
    Member(node, "TimeWhenGameItemUpgradeAvailable", target.TimeWhenGameItemUpgradeAvailable);
    // A null price in the list still takes up a place, so the prices after it keep their index.
    Member(node, "CurrentGameItemsPrices", target.CurrentGameItemsPrices);
    Member(node, "SpinAttemptsAvailabilityTimes", target.SpinAttemptsAvailabilityTimes);
    Member(node, "FreeLuckySpinAvailabilityTime", target.FreeLuckySpinAvailabilityTime);
    Member(node, "QuestsProgress", target.QuestsProgress);
    // Read as nullable, so null removes the options altogether. The lists around it use Member,
    // where null leaves the current contents in place.
    NullableMember(node, "GameEnvironmentOptions", target.GameEnvironmentOptions);
    Member(node, "PlatformInfoDtos", target.PlatformInfoDtos);
    Member(node, "GameItemsSpawnQueue", target.GameItemsSpawnQueue);
    Member(node, "SaveTime", target.SaveTime);
}

void Read(const json& node, GlobalPlayerInfoSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "HardCurrency", target.HardCurrency);
    Member(node, "MoneyEarnedAllTimeGlobal", target.MoneyEarnedAllTimeGlobal);
    Member(node, "RateUsCompleted", target.RateUsCompleted);
    NullableMember(node, "NextDailyBonusAvailableTime", target.NextDailyBonusAvailableTime);
    Member(node, "NextFreeGoldAvailableTime", target.NextFreeGoldAvailableTime);
    Member(node, "NotificationsStatuses", target.NotificationsStatuses);
    // The key's spelling is part of the stored format. Changing it would make the lookup miss in
    // existing documents, and the entries would be left out without an error.
    Member(node, "PlayerInfoSaveEntrysList", target.PlayerInfoSaveEntrysList);
}

void Read(const json& node, TutorialStepSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "StepOrder", target.StepOrder);
    // Accepts either form of a step, as a name or as a number, so entries with a retired number
    // stay in the list.
    Member(node, "TutorialStep", target.TutorialStep);
    Member(node, "Completed", target.Completed);
}

void Read(const json& node, OptionsSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "MusicOn", target.MusicOn);
    Member(node, "SfxOn", target.SfxOn);
}

void Read(const json& node, DailyRewardsSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "CurrentDayOfRewards", target.CurrentDayOfRewards);
    // This is a plain time, not an optional one: null is treated as absent and keeps the default.
    Member(node, "NextDailyRewardAvailableTime", target.NextDailyRewardAvailableTime);
}

void Read(const json& node, SpeedBoostRewardsSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    // Each reward has its own timer under its own key, so one missing timer does not disturb the
    // other two.
    Member(node, "Reward1NextAvailableTime", target.Reward1NextAvailableTime);
    Member(node, "Reward2NextAvailableTime", target.Reward2NextAvailableTime);
    Member(node, "Reward3NextAvailableTime", target.Reward3NextAvailableTime);
}

// The configuration's own reader keeps prices in the display form; here they are money the
// player owns a record of, so they take the exact path like every other amount.
void Read(const json& node, RoomItemSkinInfoConfigDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "SkinId", target.SkinId);
    Member(node, "Price", target.Price);
    Member(node, "Owned", target.Owned);
    Member(node, "Selected", target.Selected);
}

void Read(const json& node, RoomItemInfoSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "RoomItemId", target.RoomItemId);
    // The list reader calls the skin overload above for each element, not the configuration's
    // from_json, and so prices take the save format's path.
    Member(node, "RoomItemSkinsList", target.RoomItemSkinsList);
}

void Read(const json& node, RoomInfoSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "RoomId", target.RoomId);
    Member(node, "RoomItemsInfoList", target.RoomItemsInfoList);
}

void Read(const json& node, RoomsSaveEntryDto& target, std::string_view what)
{
    RequireObject(node, what);
    Member(node, "StartingRoomId", target.StartingRoomId);
    Member(node, "RoomsInfo", target.RoomsInfo);
    // Looked up by hand because the target is a fixed-size array, for which there is no Read
    // overload.
    auto it = node.find("RoomRewardsClaimed");
    if (it != node.end() && !it->is_null())
    {
        // Always six rooms: a shorter list leaves the rest unclaimed, a longer one is cut.
        std::vector<int> claimed;
        // Read into a vector first: a malformed list throws here, before the array has been
        // touched.
        Read(*it, claimed, "RoomRewardsClaimed");
        // Without this reset, places beyond a short list would keep what the target held. A stored
        // [1, 1] gives 1, 1, 0, 0, 0, 0.
        target.RoomRewardsClaimed.fill(0);
        for (std::size_t i = 0; i < claimed.size() && i < target.RoomRewardsClaimed.size(); ++i)
            target.RoomRewardsClaimed[i] = claimed[i];
    }
}

void Read(const json& node, GameSaveDtoV2& target, std::string_view what)
{
    RequireObject(node, what);
    // The version is copied without being compared with anything. GameSaveVersionedDto below reads
    // this same key alone, which lets a caller look at the version before choosing a type to read.
    Member(node, "SaveDataVersion", target.SaveDataVersion);
    Member(node, "GlobalPlayerInfoSaveEntryDto", target.GlobalPlayerInfoSaveEntryDto);
    Member(node, "TutorialV2StepsList", target.TutorialV2StepsList);
    Member(node, "OptionsSaveEntryDto", target.OptionsSaveEntryDto);
    Member(node, "DailyRewardsSaveEntryDto", target.DailyRewardsSaveEntryDto);
    Member(node, "SpeedBoostRewardsSaveEntryDto", target.SpeedBoostRewardsSaveEntryDto);
    // Null stands for a save without room data, which differs from a record with empty lists.
    NullableMember(node, "RoomsSaveEntryDto", target.RoomsSaveEntryDto);
    // The key is spelled this way in stored documents, so it has to keep this spelling here and in
    // Write.
    NullableMember(node, "TimeOfFirstLunch", target.TimeOfFirstLunch);
    Member(node, "SaveTime", target.SaveTime);
}

// ---- Writing --------------------------------------------------------------------------------

json Write(const BigInt& value)
{
    // Written as a string of digits, since a JSON number cannot carry an arbitrarily large amount
    // exactly. The BigInt reader takes the same string back through Parse.
    return value.ToDecimalString();
}
json Write(const Engine::DateTimeOffset& value)
{
    // The text must be in a form that DateTimeOffset::Parse accepts, because Read throws on a
    // string it cannot parse.
    return value.ToString();
}
json Write(GameEnvironment value)
{
    // Saved by name, so reordering the worlds in the enum does not change the meaning of saves
    // that hold names.
    return std::string(GameEnvironmentName(value));
}

json Write(TutorialSteps value)
{
    // Steps with a name are written by name, and the rest by number. If 99 names no step, it is
    // read as 99, held as that enum value and written as 99 again.
    if (auto name = TutorialStepName(value))
        return std::string(*name);
    return static_cast<int>(value);
}

template <typename T> json Write(const std::optional<T>& value)
{
    // Writes null instead of leaving the key out, because NullableMember clears its target on null
    // but leaves it alone when the key is absent.
    return value ? Write(*value) : json(nullptr);
}

template <typename T> json Write(const std::vector<T>& values)
{
    // An explicit array makes an empty list come out as []. A default json value would be null,
    // which Member treats as absent, so a list emptied during play could come back with its
    // default contents.
    json list = json::array();
    for (const T& value : values)
        list.push_back(Write(value));
    return list;
}

json Write(const std::set<int>& values)
{
    // As with vectors, the explicit array keeps an empty set as []. A set iterates in ascending
    // order, so equal sets give equal output.
    json list = json::array();
    for (int value : values)
        list.push_back(value);
    return list;
}

json Write(const NotificationsStatus& value)
{
    // nlohmann::json sorts object members by key, so the order of the lines here has no effect on
    // the document.
    return json{
        {"OpenedAchievementsWindow", value.OpenedAchievementsWindow},
        {"OpenedLuckySpinWindow", value.OpenedLuckySpinWindow},
        {"OpenedTimeWarpsWindow", value.OpenedTimeWarpsWindow},
        {"OpenedCrossPromoWindow", value.OpenedCrossPromoWindow},
        {"OpenedSkinsWindow", value.OpenedSkinsWindow},
        {"OpenedMapWindow", value.OpenedMapWindow},
        {"OpenedRoomWindow", value.OpenedRoomWindow},
    };
}

json Write(const GameEnvironmentOptionsV2& value)
{
    // The two bought lists need an explicit Write, while the ids convert directly as plain values.
    return json{
        {"PlatformSkinId", value.PlatformSkinId},
        {"PlatformSkinsBought", Write(value.PlatformSkinsBought)},
        {"BackgroundSkinId", value.BackgroundSkinId},
        {"BackgroundSkinsBought", Write(value.BackgroundSkinsBought)},
    };
}

json Write(const GameItemSaveEntryDto& value)
{
    // The double braces matter: the inner pair makes this the object {"Level": 3}, whereas
    // json{"Level", 3} would be the array ["Level", 3].
    return json{{"Level", value.Level}};
}

json Write(const ParkingPlatformSaveEntryDto& value)
{
    // An empty platform is written as {"ParkedItem": null}, which NullableMember reads as empty
    // again.
    return json{{"ParkedItem", Write(value.ParkedItem)}};
}

json Write(const GameItemSpawnQueueSaveEntryDto& value)
{
    return json{{"Level", value.Level}, {"Tier", value.Tier}};
}

json Write(const PlayerQuestInfo& value)
{
    // Without a waiting time the last member becomes null, which the reader turns back into an
    // empty optional.
    return json{
        {"QuestId", value.QuestId},
        {"QuestProgress", value.QuestProgress},
        {"QuestRewardClaimed", value.QuestRewardClaimed},
        {"NextQuestAvailableTime", Write(value.NextQuestAvailableTime)},
    };
}

// The keys must match those in the corresponding Read letter for letter. A mismatch raises no
// error: the reader would not find the member and would keep the default, losing that part of the
// player's progress. A new member therefore needs a line in both functions.
json Write(const PlayerInfoSaveEntryDtoV2& value)
{
    return json{
        {"GameEnvironment", Write(value.GameEnvironment)},
        {"Level", value.Level},
        {"Experience", value.Experience},
        {"MaxGameItemLevelReached", value.MaxGameItemLevelReached},
        {"Money", Write(value.Money)},
        {"MoneyEarnedAllTime", Write(value.MoneyEarnedAllTime)},
        {"Income", Write(value.Income)},
        {"IncomeUpgradeLevel", value.IncomeUpgradeLevel},
        {"ShopDiscountUpgradeLevel", value.ShopDiscountUpgradeLevel},
        {"SpeedUpgradeLevel", value.SpeedUpgradeLevel},
        {"IncomeTimedBonusFinishTime", Write(value.IncomeTimedBonusFinishTime)},
        {"SpeedTimedBonusFinishTime", Write(value.SpeedTimedBonusFinishTime)},
        {"TimeWhenGameItemForAdsAvailable", Write(value.TimeWhenGameItemForAdsAvailable)},
        {"TimeWhenGameItemUpgradeAvailable", Write(value.TimeWhenGameItemUpgradeAvailable)},
        {"CurrentGameItemsPrices", Write(value.CurrentGameItemsPrices)},
        {"SpinAttemptsAvailabilityTimes", Write(value.SpinAttemptsAvailabilityTimes)},
        {"FreeLuckySpinAvailabilityTime", Write(value.FreeLuckySpinAvailabilityTime)},
        {"QuestsProgress", Write(value.QuestsProgress)},
        {"GameEnvironmentOptions", Write(value.GameEnvironmentOptions)},
        {"PlatformInfoDtos", Write(value.PlatformInfoDtos)},
        {"GameItemsSpawnQueue", Write(value.GameItemsSpawnQueue)},
        {"SaveTime", Write(value.SaveTime)},
    };
}

json Write(const GlobalPlayerInfoSaveEntryDto& value)
{
    // The saved progress entries are nested inside this record, so writing it also writes the
    // whole list through the vector template.
    return json{
        {"HardCurrency", value.HardCurrency},
        {"MoneyEarnedAllTimeGlobal", Write(value.MoneyEarnedAllTimeGlobal)},
        {"RateUsCompleted", value.RateUsCompleted},
        {"NextDailyBonusAvailableTime", Write(value.NextDailyBonusAvailableTime)},
        {"NextFreeGoldAvailableTime", Write(value.NextFreeGoldAvailableTime)},
        {"NotificationsStatuses", Write(value.NotificationsStatuses)},
        {"PlayerInfoSaveEntrysList", Write(value.PlayerInfoSaveEntrysList)},
    };
}

json Write(const TutorialStepSaveEntryDto& value)
{
    return json{
        {"StepOrder", value.StepOrder},
        {"TutorialStep", Write(value.TutorialStep)},
        {"Completed", value.Completed},
    };
}

json Write(const OptionsSaveEntryDto& value)
{
    return json{{"MusicOn", value.MusicOn}, {"SfxOn", value.SfxOn}};
}

json Write(const DailyRewardsSaveEntryDto& value)
{
    // The time is written as text, the day as a plain number.
    return json{
        {"CurrentDayOfRewards", value.CurrentDayOfRewards},
        {"NextDailyRewardAvailableTime", Write(value.NextDailyRewardAvailableTime)},
    };
}

json Write(const SpeedBoostRewardsSaveEntryDto& value)
{
    return json{
        {"Reward1NextAvailableTime", Write(value.Reward1NextAvailableTime)},
        {"Reward2NextAvailableTime", Write(value.Reward2NextAvailableTime)},
        {"Reward3NextAvailableTime", Write(value.Reward3NextAvailableTime)},
    };
}

json Write(const RoomItemSkinInfoConfigDto& value)
{
    // Spelled out although the skin has a to_json for the configuration: that one may shorten the
    // price, whereas this one writes full digits like the other amounts in the save.
    return json{
        {"SkinId", value.SkinId},
        {"Price", Write(value.Price)},
        {"Owned", value.Owned},
        {"Selected", value.Selected},
    };
}

json Write(const RoomItemInfoSaveEntryDto& value)
{
    // Passing the list without Write would also compile, but would pick the configuration's
    // to_json for the skins.
    return json{{"RoomItemId", value.RoomItemId}, {"RoomItemSkinsList", Write(value.RoomItemSkinsList)}};
}

json Write(const RoomInfoSaveEntryDto& value)
{
    return json{{"RoomId", value.RoomId}, {"RoomItemsInfoList", Write(value.RoomItemsInfoList)}};
}

json Write(const RoomsSaveEntryDto& value)
{
    // The array is written in full, zeros included, so the reader finds an entry for each room.
    json claimed = json::array();
    for (int room : value.RoomRewardsClaimed)
        claimed.push_back(room);
    return json{
        {"StartingRoomId", value.StartingRoomId},
        {"RoomsInfo", Write(value.RoomsInfo)},
        {"RoomRewardsClaimed", claimed},
    };
}

json Write(const GameSaveDtoV2& value)
{
    // The optional members at this level, the rooms and the first start time, become null when
    // empty instead of dropping out of the document.
    return json{
        {"SaveDataVersion", value.SaveDataVersion},
        {"GlobalPlayerInfoSaveEntryDto", Write(value.GlobalPlayerInfoSaveEntryDto)},
        {"TutorialV2StepsList", Write(value.TutorialV2StepsList)},
        {"OptionsSaveEntryDto", Write(value.OptionsSaveEntryDto)},
        {"DailyRewardsSaveEntryDto", Write(value.DailyRewardsSaveEntryDto)},
        {"SpeedBoostRewardsSaveEntryDto", Write(value.SpeedBoostRewardsSaveEntryDto)},
        {"RoomsSaveEntryDto", Write(value.RoomsSaveEntryDto)},
        {"TimeOfFirstLunch", Write(value.TimeOfFirstLunch)},
        {"SaveTime", Write(value.SaveTime)},
    };
}

} // namespace

void to_json(json& node, const GameSaveVersionedDto& value)
{
    // Holds just the version, so assigning this node over a full save would discard the rest of
    // it.
    node = json{{"SaveDataVersion", value.SaveDataVersion}};
}

void from_json(const json& node, GameSaveVersionedDto& value)
{
    // Other members are ignored, so this can look at a save of a different layout as long as its
    // root is an object. Without the key, value keeps the version it already had.
    RequireObject(node, "GameSaveVersionedDto");
    Member(node, "SaveDataVersion", value.SaveDataVersion);
}

// The hooks stand outside the unnamed namespace because nlohmann finds them by argument-dependent
// lookup in the namespace of the record type, where the Read and Write overloads are not visible.
void to_json(json& node, const GameSaveDtoV2& value)
{
    node = Write(value);
}
void from_json(const json& node, GameSaveDtoV2& value)
{
    // Fills value in place: members absent from the document keep what value held, and an
    // exception partway leaves the earlier members already changed. Pass a fresh record for a
    // clean load, as nlohmann's get does by creating one.
    Read(node, value, "GameSaveDtoV2");
}

// Hooks for the inner records let these parts be converted on their own, in the same format that
// they have inside the full document.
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
    // The type's name is the label for errors at the root, where there is no member name to
    // report.
    Read(node, value, "PlayerInfoSaveEntryDtoV2");
}

void to_json(json& node, const RoomsSaveEntryDto& value)
{
    node = Write(value);
}
void from_json(const json& node, RoomsSaveEntryDto& value)
{
    // Takes a record, not an optional: a null node fails the object test here, while null under
    // the save's own key is accepted as "no rooms".
    Read(node, value, "RoomsSaveEntryDto");
}

} // namespace ZembraClicker
