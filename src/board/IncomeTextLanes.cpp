/*
 * Works out the lane of a payment text from collider bounds in world space. The platform's own
 * body gives the centre and the lower edge, and one pass over the grid's platforms then finds the
 * lowest obstacle above it. Nothing is stored between calls, so a lane holds for the positions at
 * the moment it was asked for.
 */
#include "board/IncomeTextLanes.h"

#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZembraClicker
{

namespace
{
// A sliver of the column kept free at each side, so two neighbours' texts never touch.
constexpr float ColumnShare = 0.97f;

// Null stands alike for a free platform, a missing item and an item without a collider, so callers
// need one test.
const Engine::BoxCollider2D* BodyOf(const ParkingPlatform& platform)
{
    const GameItem* item = platform.IsFree() ? nullptr : platform.ParkedItem();
    return item ? item->CurrentCollider.Get() : nullptr;
}
} // namespace

std::optional<IncomeTextWithImageHandler::Lane> IncomeTextLanes::For(const GridController& grid,
                                                                     const ParkingPlatform& platform)
{
    const Engine::BoxCollider2D* own = BodyOf(platform);
    if (!own)
        return std::nullopt;
    const Engine::Rect body = own->Bounds();
    // The spacing is in the board's own units while the bounds are in world units, hence the
    // scale; abs keeps the width positive on a mirrored board.
    const float column = grid.GridSpacingX * std::abs(grid.Object().WorldScale().x);
    const float centreX = body.Center().x;
    float top = std::numeric_limits<float>::max();
    bool underACreature = false;
    for (const auto& handle : grid.ParkingPlatforms)
    {
        const ParkingPlatform* other = handle.Get();
        const Engine::BoxCollider2D* above = other && other != &platform ? BodyOf(*other) : nullptr;
        if (!above)
            continue;
        const Engine::Rect rect = above->Bounds();
        // With a column of 2.05, a body more than 1.025 to the side belongs to another column.
        // Bodies level with this one or lower are no obstacle.
        if (std::abs(rect.Center().x - centreX) > column * 0.5f || rect.Center().y <= body.Center().y)
            continue;
        float bottom = rect.Min().y;
        // A hidden badge, or one without a sprite, does not lower the edge.
        if (const Engine::GameObject* badge = other->LevelIndicatorObject.Get();
            badge && badge->ActiveInHierarchy())
            if (const Engine::SpriteRenderer* shape = other->SpriteRendererForLevel.Get();
                shape && shape->GetSprite())
                bottom = std::min(bottom, shape->WorldBounds().Min().y);
        if (bottom < top)
        {
            top = bottom;
            underACreature = true;
        }
    }
    const float half = column * 0.5f * ColumnShare;
    // Below the creature's feet nothing ever reaches: the texts only rise.
    const float bottom = body.Min().y - body.height;
    // Replaces the float maximum left by the loop with a far but finite height, so the rectangle's
    // size stays usable.
    if (!underACreature)
        top = body.Max().y + column * 100.0f;
    return IncomeTextWithImageHandler::Lane{
        Engine::Rect::FromMinMax({centreX - half, bottom}, {centreX + half, top}), underACreature};
}

} // namespace ZembraClicker
