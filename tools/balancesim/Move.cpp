/*
 * Gives each kind of move a short readable name.
 */
#include "Move.h"

namespace BalanceSim
{

const char* MoveKindName(MoveKind kind)
{
    switch (kind)
    {
    case MoveKind::AnswerWindow:
        return "answer window";
    case MoveKind::OpenBox:
        return "open box";
    case MoveKind::Merge:
        return "merge";
    case MoveKind::Buy:
        return "buy";
    case MoveKind::Sell:
        return "sell";
    case MoveKind::CollectFreeGold:
        return "collect free gold";
    case MoveKind::CatchFlyingBonus:
        return "catch flying bonus";
    case MoveKind::SpeedBoost:
        return "speed boost";
    case MoveKind::TimeWarp:
        return "time warp";
    case MoveKind::SwitchWorld:
        return "switch world";
    case MoveKind::Wait:
        return "wait";
    case MoveKind::Leave:
        return "leave";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a newly added kind.
    return "?";
}

} // namespace BalanceSim
