#pragma once
// The item template: the creature's visual, the loot box with its shadow, the hit area, the
// merge burst, the pop of an opening box and the anchor of the income text. Build returns the new item
// at the scene root; the board injects it and the generator fills in its level and art.
#include "board/GameItem.h"
#include "board/GridController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

struct GameItemTemplate
{
    static GameItem& Build(Engine::Runtime& runtime, const GridController::SpriteLookup& sprites);
};

// The floating income text template: a small world-space canvas with a coin and an outlined
// "+amount" beside it.
class IncomeTextWithImageHandler;
struct IncomeTextTemplate
{
    static IncomeTextWithImageHandler& Build(Engine::GameObject& parent, const Engine::Sprite& coin);
};

} // namespace ZembraClicker
