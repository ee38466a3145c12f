#pragma once
// Puts on the main scene what the board needs to be played, laid out for a portrait phone: the
// camera and the world's background, the twelve platforms in the middle, the trash can, the pool
// of income texts, a top bar with the money and the income, and the buy button at the bottom.
// It also names the board's controls for scripted sessions and adds the board to the state line.
#include "board/GridController.h"
#include "engine/base/Handle.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace ZembraClicker
{

class BoardHud;
class IncomeTriggerHandler;
class MainScreenBuyGameItemButtonHandler;
class MoneyEarningAnimation;
class PlayerInfoController;
class TrashCanHandler;

struct BoardScreen
{
    Engine::Handle<GridController> Grid;
    Engine::Handle<IncomeTriggerHandler> IncomeFx;
    Engine::Handle<TrashCanHandler> TrashCan;
    Engine::Handle<MainScreenBuyGameItemButtonHandler> BuyButton;
    Engine::Handle<MoneyEarningAnimation> MoneyAnimation;
    Engine::Handle<BoardHud> Hud;
};

class BoardScreenBuilder
{
public:
    // The art the screen is built from. SpriteByName may be empty (no atlas: no pictures).
    struct Content
    {
        GridController::SpriteLookup SpriteByName;
        std::function<std::shared_ptr<const Engine::SkeletonData>(int level)> SkeletonForLevel;
        std::function<std::shared_ptr<const Engine::SpriteAtlas>(std::string_view name)> AtlasByName;
        std::function<bool()> IsGameLoaded;
        // The player's notation and motion choice; null reads as letters with full motion.
        DisplayOptions* Display = nullptr;
    };

    // The board object alone, so the player state can be built with it before the screen is.
    static GridController& CreateBoard(Engine::Scene& scene);
    // Builds the rest of the screen around the board and injects the screen's parts. The board
    // gets its background here; it is constructed afterwards, with the screen's income texts.
    static BoardScreen Build(Engine::Scene& scene, GridController& grid, PlayerInfoController& player,
                             const Content& content);

    // "platform:N", "trash" and "buy" for the scenario runner.
    static void RegisterControls(Engine::Runtime& runtime, const BoardScreen& screen);
    static void UnregisterControls(Engine::Runtime& runtime);
    // The board's part of the state line: "board" (one entry a platform, null or level and
    // whether its box is open) and "incomePerSecond" (exact digits).
    static void DescribeState(const GridController* grid, nlohmann::json& state);
};

} // namespace ZembraClicker
