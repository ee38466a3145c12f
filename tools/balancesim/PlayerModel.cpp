/*
 * Builds each preset player by starting from the struct's defaults and setting only what differs,
 * so a flag that a preset leaves out stays false. Named turns a name into a preset and returns
 * nullopt for an unknown one. Its strings, those in Names and each preset's Name have to stay the
 * same when a player is added.
 */
#include "PlayerModel.h"

#include <algorithm>

namespace BalanceSim
{

PlayerModel PlayerModel::Active()
{
    PlayerModel model;
    model.Name = "active";
    // Breakfast, lunch, after work, before bed.
    model.Sessions = {{8.0, 30.0}, {12.5, 30.0}, {18.0, 30.0}, {21.5, 30.0}};
    model.WatchesAds = true;
    model.TakesSpeedBoosts = true;
    model.BuysTimeWarps = true;
    return model;
}

PlayerModel PlayerModel::Casual()
{
    PlayerModel model;
    model.Name = "casual";
    model.Sessions = {{8.0, 5.0}, {20.0, 5.0}};
    return model;
}

PlayerModel PlayerModel::IdleOnly()
{
    PlayerModel model;
    model.Name = "idle";
    // Once a day: collect, buy what the money allows, close.
    model.Sessions = {{19.0, 5.0}};
    model.LeavesWhenIdle = true;
    return model;
}

std::optional<PlayerModel> PlayerModel::Named(const std::string& name)
{
    if (name == "active")
        return Active();
    if (name == "casual")
        return Casual();
    if (name == "idle")
        return IdleOnly();
    return std::nullopt;
}

std::vector<std::string> PlayerModel::Names()
{
    return {"active", "casual", "idle"};
}

// Minutes become seconds here: the active player's 30 give 1800. Without sessions the result is 0.
double PlayerModel::LongestSessionSeconds() const
{
    double longest = 0.0;
    for (const Session& session : Sessions)
        longest = std::max(longest, session.Minutes * 60.0);
    return longest;
}

} // namespace BalanceSim
