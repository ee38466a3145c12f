#pragma once
// What the save service needs to know about the running game to build a new player's document.
// Each is asked only when a default document is made, so the configuration need not be read
// before then. A missing function reads as Dragons / no prices / no quests.
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"

#include <functional>
#include <vector>

namespace ZembraClicker
{

struct SaveDefaultsSource
{
    // The world being played (the content service's current world).
    std::function<GameEnvironment()> CurrentGameEnvironment;
    // The configured price of every item level of the current world, level 1 first.
    std::function<std::vector<BigInt>()> CurrentWorldGameItemsPrices;
    // Ids of the current world's quests unlocked at item level 1, in configuration order. The
    // daily quests are the same in every world, so every world entry starts with these.
    std::function<std::vector<int>()> StartingQuestIds;
};

} // namespace ZembraClicker
