#pragma once
// Which worlds the map lets the player travel to: Dragons always, Monsters once Dragons reached
// item level 20, Baby Dragons once Monsters reached 15, each read from the saved world entries.
#include "foundation/GameEnvironment.h"
#include "save/GameSaveDtoV2.h"

namespace ZembraClicker
{

class MapAvailability
{
public:
    static constexpr int MonstersOpensAtDragonsLevel = 20;
    static constexpr int BabyDragonsOpensAtMonstersLevel = 15;

    static bool IsAvailable(const GameSaveDtoV2& document, GameEnvironment world);
};

} // namespace ZembraClicker
