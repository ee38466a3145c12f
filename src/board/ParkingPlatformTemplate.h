#pragma once
// The platform template: a cell with its picture, its level indicator (shape and number) and its
// hit area. Build returns the new platform, not yet parented; the board injects it.
#include "board/ParkingPlatform.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

struct ParkingPlatformTemplate
{
    static ParkingPlatform& Build(Engine::Runtime& runtime);
};

} // namespace ZembraClicker
