/*
 * Decides a scripted player's next move from the state the game reports. Choose checks the
 * possibilities in a fixed order and returns the first that applies: loading, windows, boxes,
 * merges, travel, bonuses, boosts, buying, selling, and at last idling. It only describes
 * operations and runs none, so anything that takes several steps, such as shopping or a time warp,
 * spreads over successive calls. The caller's Memory links those calls by holding the best level
 * per world, the times of the last tries and the progress through the window on top.
 */
#include "MoveChooser.h"

#include "Amounts.h"
#include "meta/MapAvailability.h"

#include <cmath>
#include <vector>

namespace BalanceSim
{

namespace
{
constexpr double AdSeconds = 5.0; // the local video card counts down four
// These retry gaps are in the seconds of the now passed to Choose. They run from the last try,
// whether or not it worked, so a tap without effect cannot hold up the moves further down.
constexpr double BoostRetrySeconds = 60.0;
constexpr double SwitchRetrySeconds = 120.0;
constexpr double FreeGoldRetrySeconds = 120.0;
constexpr double BonusRetrySeconds = 20.0;
// After that many presses a window that stays open is waited out, a second at a time.
constexpr int MaxWindowPresses = 40;
constexpr double PlatformWorthShare = 0.5;
// Frames between gestures: coarse enough to be quick, fine enough for every animation to finish.
constexpr double SettleStep = 0.1;

nlohmann::json Tap(const std::string& target)
{
    return {{"op", "tap"}, {"target", target}};
}

nlohmann::json Pause(int frames)
{
    return {{"op", "frames"}, {"count", frames}};
}

std::string Platform(int index)
{
    return "platform:" + std::to_string(index);
}

bool Has(const nlohmann::json& state, const char* member)
{
    return state.contains(member) && !state[member].is_null();
}

bool HasFreePlatform(const nlohmann::json& state)
{
    // Null marks an empty platform; an unopened box is an object and takes up its place.
    for (const nlohmann::json& cell : state.value("board", nlohmann::json::array()))
        if (cell.is_null())
            return true;
    return false;
}

// A press on a window: the control and whether it starts a video.
struct Press
{
    std::string Control;
    bool Video = false;
};

// Lists the controls to press in order of preference. Later entries are fallbacks for when the
// window is still open after the earlier ones, so a video offer comes before the plain collect or
// close button. An unknown window gets an empty list, which leaves AnswerWindow with Back alone.
std::vector<Press> PressesFor(const std::string& window, const nlohmann::json& state,
                              const PlayerModel& model, const MoveChooser::Memory& memory)
{
    const bool ads = model.WatchesAds;
    const int gems = state.value("hardCurrency", 0);
    if (window == "NewMaxLevelGameItemReachedWindowHandler")
        return {{"ui:NewLevelContinueButton"}};
    if (window == "LevelUpWindowHandler")
        return {{"ui:LevelUpContinueButton"}};
    if (window == "OfflineEarningsWindow")
        return ads ? std::vector<Press>{{"ui:OfflineDoubleButton", true}, {"ui:OfflineCollectButton"}}
                   : std::vector<Press>{{"ui:OfflineCollectButton"}};
    if (window == "RateUsWindowHandler")
        return {{"ui:RateUsLaterButton"}};
    if (window == "FreeGameItemUpgradeWindowHandler")
        return ads ? std::vector<Press>{{"ui:FreeUpgradeAdButton", true}, {"ui:FreeUpgradeCloseButton"}}
                   : std::vector<Press>{{"ui:FreeUpgradeCloseButton"}};
    if (window == "InfoMessageWindowHandler")
        return {{"ui:InfoOkButton"}};
    if (window == "DailyRewardsWindow")
        return ads ? std::vector<Press>{{"ui:DailyRewardsDoubleButton", true},
                                        {"ui:DailyRewardsCollectButton"},
                                        {"ui:DailyRewardsCloseButton"}}
                   : std::vector<Press>{{"ui:DailyRewardsCollectButton"}, {"ui:DailyRewardsCloseButton"}};
    if (window == "TournamentRewardWindowHandler")
        return {{"ui:TournamentRewardCollectButton"}};
    if (window == "FlyingBonusUfoWindow")
        return ads ? std::vector<Press>{{"ui:FlyingBonusAdButton", true},
                                        {"ui:FlyingBonusFreeButton"},
                                        {"ui:FlyingBonusCloseButton"}}
                   : std::vector<Press>{{"ui:FlyingBonusFreeButton"}, {"ui:FlyingBonusCloseButton"}};
    if (window == "FreeGoldTimedWindow")
        return {{"ui:FreeGoldCollectButton"}, {"ui:FreeGoldCloseButton"}};
    if (window == "SpeedBoostWindowHandler")
    {
        // Choose set this wish before it tapped the boost button; the gems are checked again
        // because they may have changed since.
        if (memory.WantsTimeWarp && gems >= MoveChooser::TimeWarpGems)
            return {{"ui:SpeedBoostTimeWarpsButton"}, {"ui:SpeedBoostCloseButton"}};
        if (model.TakesSpeedBoosts && ads && state.value("speedBoostSeconds", 0) == 0)
            return {{"ui:SpeedBoostAdButton", true}, {"ui:SpeedBoostCloseButton"}};
        return {{"ui:SpeedBoostCloseButton"}};
    }
    if (window == "TimewarpBoostWindowHandler")
    {
        if (memory.WantsTimeWarp && gems >= MoveChooser::TimeWarpGems)
            return {{"ui:TimeWarp1Button"}, {"ui:TimeWarpsCloseButton"}};
        return {{"ui:TimeWarpsCloseButton"}};
    }
    // With no gold to collect the side menu falls through to the empty list, so Back closes it.
    if (window == "SideMenuWindowHandler" && state.value("freeGoldCollectable", false))
        return {{"ui:SideMenuFreeGoldButton"}};
    return {};
}
} // namespace

// Returns the level to buy from the buy button and the shop together, or 0 when nothing at or
// above lowestLevel is affordable. Value decides first, then level.
int MoveChooser::BestPurchase(const nlohmann::json& state, int lowestLevel)
{
    const std::string money = state.value("money", "0");
    std::vector<std::pair<int, double>> offers; // level, level-1 worth per coin
    const auto consider = [&](const nlohmann::json& offer)
    {
        if (!offer.is_object() || !offer.contains("price") || !offer.contains("level"))
            return;
        const std::string price = offer["price"].get<std::string>();
        const int level = offer["level"].get<int>();
        // Having exactly the price is enough, since only less money rules an offer out.
        if (level < lowestLevel || AmountLess(money, price))
            return;
        // Two creatures merge into one of the next level, so level 5 is worth 2^4 = 16 of level 1.
        // The lower bound of 1 on the price keeps a free offer from dividing by zero.
        offers.emplace_back(level, std::pow(2.0, level - 1) / std::max(1.0, AmountValue(price)));
    };
    consider(state.value("buyButton", nlohmann::json::object()));
    for (const nlohmann::json& offer : state.value("shop", nlohmann::json::array()))
        consider(offer);
    double bestValue = 0.0;
    for (const auto& offer : offers)
        bestValue = std::max(bestValue, offer.second);
    // Platforms are scarce too: the highest level that is at least half as good value as the best.
    int best = 0;
    // For example, level 3 at 100 coins is worth 0.04 per coin, so the bar is 0.02. Level 5 at 700
    // coins gives about 0.023 and wins; at 900 it gives about 0.018 and level 3 stays.
    for (const auto& [level, value] : offers)
        if (value >= bestValue * PlatformWorthShare && level > best)
            best = level;
    return best;
}

// Returns the world to travel to, or an empty string when the player is already in the right one.
// It relies on the remembered best levels, because a state only tells the best level of the world
// it was read in.
std::string MoveChooser::NextWorld(const std::string& world, const Memory& memory)
{
    const auto best = [&memory](const char* name)
    {
        auto found = memory.BestLevelOf.find(name);
        return found == memory.BestLevelOf.end() ? 0 : found->second;
    };
    // The newest open world that still has levels to reach; a finished one sends the player back.
    const bool monstersOpen = best("Dragons") >= ZembraClicker::MapAvailability::MonstersOpensAtDragonsLevel;
    // Requires Monsters to be open as well, so the worlds open strictly one after another.
    const bool babyDragonsOpen =
        monstersOpen && best("Monsters") >= ZembraClicker::MapAvailability::BabyDragonsOpensAtMonstersLevel;
    // Dragons is the fallback, even when its own top level has been reached.
    std::string target = "Dragons";
    if (babyDragonsOpen && best("BabyDragons") < memory.TopItemLevel)
        target = "BabyDragons";
    else if (monstersOpen && best("Monsters") < memory.TopItemLevel)
        target = "Monsters";
    return target == world ? std::string() : target;
}

// Answers the last entry of the window list, which must not be empty; Choose checks that before
// calling. One press is returned per call, and the attempt counter in memory picks which.
Move MoveChooser::AnswerWindow(const nlohmann::json& state, const PlayerModel& model, Memory& memory)
{
    const std::string top = state["windows"].back().get<std::string>();
    // Another window on top starts its own count, so it begins with its preferred control.
    if (top != memory.WindowOnTop)
    {
        memory.WindowOnTop = top;
        memory.WindowAttempts = 0;
    }
    if (top == "ShopWindowHandler")
    {
        // Buys while something is affordable and a platform is free, then closes.
        Move move;
        move.Kind = MoveKind::AnswerWindow;
        move.SettleSeconds = 0.4;
        move.SettleStep = SettleStep;
        const int level = BestPurchase(state, 1);
        // The counter comes last in the condition, so only purchases use it up. After 40 of them
        // in one visit the shop is closed even if more is affordable.
        if (level > 0 && HasFreePlatform(state) && memory.WindowAttempts++ < MaxWindowPresses)
        {
            move.Kind = MoveKind::Buy;
            move.Ops = {Tap("shop:" + std::to_string(level))};
            move.What = "shop buys level " + std::to_string(level);
            return move;
        }
        move.Ops = {Tap("ui:ShopCloseButton")};
        move.What = "close the shop";
        return move;
    }
    const std::vector<Press> presses = PressesFor(top, state, model, memory);
    // Windows take a moment before their buttons answer, so the presses go round again, with
    // Back (which closes any window as its close button would) as the last of each round.
    const int attempt = memory.WindowAttempts++;
    // The extra slot is Back: with two presses the slots run 0, 1, 2 and attempt 3 starts again at
    // 0. It also keeps the divisor at 1 for an empty list, where slot 0 is then Back itself.
    const int slot = attempt % (static_cast<int>(presses.size()) + 1);
    Move move;
    move.Kind = MoveKind::AnswerWindow;
    move.SettleSeconds = 0.5;
    move.SettleStep = SettleStep;
    // Attempts 0 to 39 press something; from 40 on the move has no operations and just lets a
    // second pass. The count starts afresh once another window is on top or none is open.
    if (attempt >= MaxWindowPresses)
    {
        move.Kind = MoveKind::Wait;
        move.Reason = WaitReason::Busy;
        move.What = top + " stays open";
        move.SettleSeconds = 1.0;
        return move;
    }
    if (slot < static_cast<int>(presses.size()))
    {
        const Press& press = presses[static_cast<std::size_t>(slot)];
        move.Ops = {Tap(press.Control)};
        move.What = top + " " + press.Control;
        // A video needs its full length before the next press; 5 seconds at 0.25 make 20 coarse
        // frames.
        if (press.Video)
        {
            move.SettleSeconds = AdSeconds;
            move.SettleStep = 0.25;
        }
        return move;
    }
    move.Ops = {{{"op", "key"}, {"name", "Back"}}};
    move.What = top + " Back";
    return move;
}

Move MoveChooser::Choose(const nlohmann::json& state, const PlayerModel& model, Memory& memory, double now)
{
    Move move;
    move.SettleStep = SettleStep;
    // A new Move is already a wait, so only its reason and length are filled in. Returning here
    // also keeps half-loaded values out of the memory.
    if (!state.value("loaded", false) || !state.contains("board") || !Has(state, "money"))
    {
        move.Reason = WaitReason::Busy;
        move.What = "loading";
        move.SettleSeconds = 0.5;
        return move;
    }
    const std::string world = state.value("world", "");
    const int best = state.value("maxItemLevel", 1);
    // Only ever raised, and updated before windows are handled, so a level reached is remembered
    // even while a window covers the board. A world seen for the first time starts at 0.
    memory.BestLevelOf[world] = std::max(memory.BestLevelOf[world], best);
    if (state.contains("windows") && !state["windows"].empty())
        return AnswerWindow(state, model, memory);
    // With no window open the count is dropped, so the same window opening again later gets its
    // presses from the start.
    memory.WindowOnTop.clear();
    memory.WindowAttempts = 0;

    const nlohmann::json& board = state["board"];
    int freePlatform = -1;
    int closedBox = -1;
    int lowest = -1;
    int lowestLevel = 0;
    // Ordered by level, so the merge search below meets the lowest pair first.
    std::map<int, std::vector<int>> opened;
    for (int i = 0; i < static_cast<int>(board.size()); ++i)
    {
        const nlohmann::json& cell = board[static_cast<std::size_t>(i)];
        if (cell.is_null())
        {
            if (freePlatform < 0)
                freePlatform = i;
            continue;
        }
        const int level = cell.value("level", 0);
        // A box holds its platform but takes no part in merging or selling until opened. A cell
        // without the flag counts as opened.
        if (!cell.value("opened", true))
        {
            if (closedBox < 0)
                closedBox = i;
            continue;
        }
        opened[level].push_back(i);
        // The strict comparison keeps the first platform among creatures of the same lowest level.
        if (lowest < 0 || level < lowestLevel)
        {
            lowest = i;
            lowestLevel = level;
        }
    }

    // Boxes come before merges because their contents may complete a pair.
    if (closedBox >= 0)
    {
        move.Kind = MoveKind::OpenBox;
        move.Ops = {Tap(Platform(closedBox))};
        move.SettleSeconds = 0.3;
        move.What = "open " + Platform(closedBox);
        return move;
    }
    // Top level creatures are left alone, as there is no level above them. Of three equal ones,
    // the second is dragged onto the first and the third waits for a later call.
    for (const auto& [level, platforms] : opened)
        if (platforms.size() >= 2 && level < memory.TopItemLevel)
        {
            move.Kind = MoveKind::Merge;
            move.Ops = {{{"op", "drag"}, {"from", Platform(platforms[1])}, {"to", Platform(platforms[0])}}};
            move.SettleSeconds = 0.5;
            move.What = "merge level " + std::to_string(level);
            return move;
        }

    // The try is noted before travelling, so if the player is still in the old world afterwards,
    // ordinary play goes on there for 120 seconds before the next attempt.
    if (const std::string next = NextWorld(world, memory);
        !next.empty() && now - memory.LastSwitchTry > SwitchRetrySeconds)
    {
        memory.LastSwitchTry = now;
        move.Kind = MoveKind::SwitchWorld;
        move.Ops = {Tap("ui:MapButton"), Pause(40), Tap("ui:Map" + next + "Button")};
        move.SettleSeconds = 4.0;
        move.SettleStep = SettleStep;
        move.What = "travel to " + next;
        return move;
    }
    if (state.value("flyingBonus", false) && now - memory.LastBonusTry > BonusRetrySeconds)
    {
        memory.LastBonusTry = now;
        move.Kind = MoveKind::CatchFlyingBonus;
        move.Ops = {Tap("ui:FlyingBonusUfo")};
        move.SettleSeconds = 0.5;
        move.What = "catch the flying bonus";
        return move;
    }
    // This only opens the gold window; collecting falls to AnswerWindow in a later call, as does
    // pressing the menu's button again if the menu is still on top.
    if (state.value("freeGoldCollectable", false) && now - memory.LastFreeGoldTry > FreeGoldRetrySeconds)
    {
        memory.LastFreeGoldTry = now;
        move.Kind = MoveKind::CollectFreeGold;
        move.Ops = {Tap("ui:MenuButton"), Pause(30), Tap("ui:SideMenuFreeGoldButton")};
        move.SettleSeconds = 0.5;
        move.What = "open the free gold";
        return move;
    }
    // Four hours of income are worth the gems once the board earns properly, not in the first minutes.
    memory.WantsTimeWarp = model.BuysTimeWarps && state.value("hardCurrency", 0) >= TimeWarpGems &&
                           best >= TimeWarpFromItemLevel;
    const bool wantsBoost =
        model.TakesSpeedBoosts && model.WatchesAds && state.value("speedBoostSeconds", 0) == 0;
    // Warp and boost share one button and one retry time. The wish stays in memory because the
    // windows that follow read it to choose between the two, and the warp goes first when both are
    // wanted.
    if ((memory.WantsTimeWarp || wantsBoost) && best >= 3 && now - memory.LastBoostTry > BoostRetrySeconds)
    {
        memory.LastBoostTry = now;
        move.Kind = memory.WantsTimeWarp ? MoveKind::TimeWarp : MoveKind::SpeedBoost;
        move.Ops = {Tap("ui:BoostButton")};
        move.SettleSeconds = 0.4;
        move.What = memory.WantsTimeWarp ? "open the time warps" : "open the speed boost";
        return move;
    }

    const nlohmann::json buy = state.value("buyButton", nlohmann::json::object());
    const int purchase = BestPurchase(state, 1);
    // Buying needs a free platform, so an affordable offer on a full board falls through to the
    // sale below.
    if (purchase > 0 && freePlatform >= 0)
    {
        move.Kind = MoveKind::Buy;
        move.SettleSeconds = 0.6;
        move.What = "buy level " + std::to_string(purchase);
        // The button sells a single level. For another one this call buys nothing: the next finds
        // the shop on top, and AnswerWindow runs BestPurchase again before it taps an offer.
        if (purchase == buy.value("level", 0))
            move.Ops = {Tap("buy")};
        else
        {
            // Another level is better value: the shop sells it.
            move.Kind = MoveKind::AnswerWindow;
            move.Ops = {Tap("ui:ShopButton")};
            move.SettleSeconds = 0.5;
            move.What = "open the shop for level " + std::to_string(purchase);
        }
        return move;
    }
    // A full board of unmatched creatures: the lowest goes when something at least as good is
    // affordable, so the purchase can land.
    if (freePlatform < 0 && lowest >= 0 && BestPurchase(state, lowestLevel) > 0)
    {
        move.Kind = MoveKind::Sell;
        move.Ops = {{{"op", "drag"}, {"from", Platform(lowest)}, {"to", "trash"}}};
        move.SettleSeconds = 0.5;
        move.What = "sell level " + std::to_string(lowestLevel);
        return move;
    }

    // Nothing useful is left to do. The reason is filled in for leaving as well as for waiting,
    // and a full board takes precedence over a lack of money.
    move.Kind = model.LeavesWhenIdle ? MoveKind::Leave : MoveKind::Wait;
    move.Reason = freePlatform < 0 ? WaitReason::BoardStuck : WaitReason::NothingAffordable;
    // Two frames of a whole second each, since no gesture has to play out.
    move.SettleStep = 1.0;
    move.SettleSeconds = 2.0;
    move.What = freePlatform < 0 ? "board stuck" : "nothing affordable";
    return move;
}

} // namespace BalanceSim
