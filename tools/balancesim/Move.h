#pragma once
// One thing a scripted player does next: the scenario operations that do it, what kind of
// move it is (so the report can count merges, buys and waits) and, for a wait, why.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BalanceSim
{

enum class MoveKind
{
    AnswerWindow,
    OpenBox,
    Merge,
    Buy,
    Sell,
    CollectFreeGold,
    CatchFlyingBonus,
    SpeedBoost,
    TimeWarp,
    SwitchWorld,
    Wait,
    Leave,
};

enum class WaitReason
{
    None,
    // The buy button's price is above the money and no two creatures match.
    NothingAffordable,
    // Every platform holds a creature, none match and nothing cheaper can make room.
    BoardStuck,
    // Something is under way (a box landing, a window closing).
    Busy,
};

struct Move
{
    MoveKind Kind = MoveKind::Wait;
    WaitReason Reason = WaitReason::None;
    std::vector<nlohmann::json> Ops;
    // Seconds of frames to run after the operations, and the frame length to run them at.
    double SettleSeconds = 0.0;
    double SettleStep = 1.0 / 60.0;
    std::string What;
};

const char* MoveKindName(MoveKind kind);

} // namespace BalanceSim
