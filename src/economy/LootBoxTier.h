#pragma once
// The box a new item arrives in on the board. The number is what the spawn queue of the save
// document keeps, so members are never renumbered.

namespace ZembraClicker
{

enum class LootBoxTier
{
    None = 0,
    Tier1 = 1,
    Tier2 = 2,
    Tier3 = 3
};

} // namespace ZembraClicker
