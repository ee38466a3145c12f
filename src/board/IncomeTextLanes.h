#pragma once
// Where a creature's payment text may rise without covering anything of its neighbours: over its
// own column of the board (half a column's spacing either side), from its head up to the nearest
// creature above it in that column, or that creature's level badge when it hangs lower. With
// nothing above, the text rises as far as the board's area lets it.
#include "board/IncomeTextWithImageHandler.h"

#include <optional>

namespace ZembraClicker
{

class GridController;
class ParkingPlatform;

class IncomeTextLanes
{
public:
    // None when the platform holds no creature with a body to measure.
    static std::optional<IncomeTextWithImageHandler::Lane> For(const GridController& grid,
                                                               const ParkingPlatform& platform);
};

} // namespace ZembraClicker
