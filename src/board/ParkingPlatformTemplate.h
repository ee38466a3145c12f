#pragma once
// The platform template: a cell with its picture, its level indicator (shape and number) and its
// hit area. Build returns the new platform, injected with the board, not yet parented.
#include "board/ParkingPlatform.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

class GridController;

struct ParkingPlatformTemplate
{
    static ParkingPlatform& Build(Engine::Runtime& runtime, GridController& grid);
};

} // namespace ZembraClicker
