#pragma once
// The item template: the creature's visual, the loot box with its shadow, the hit area, the
// merge burst, the pop of an opening box and the anchor of the income text. Build returns the new item,
// injected with the board, at the scene root; the generator fills in its level and art.
#include "board/GameItem.h"
#include "engine/scene/Runtime.h"
#include "engine/render/Sprite.h"

namespace ZembraClicker
{

class GridController;

struct GameItemTemplate
{
    static GameItem& Build(Engine::Runtime& runtime, GridController& grid);
};

// The floating income text template: a small world-space canvas with a coin and an outlined
// "+amount" beside it.
class IncomeTextWithImageHandler;
struct IncomeTextTemplate
{
    static IncomeTextWithImageHandler& Build(Engine::GameObject& parent, const Engine::Sprite& coin);
};

} // namespace ZembraClicker
