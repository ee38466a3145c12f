#pragma once
// The layout numbers of the board screen and its templates, in one place. World units: the
// camera shows 12.8 units of height, so one unit is 150 design pixels of the 1080 x 1920 layout.
#include "engine/base/Math.h"

namespace ZembraClicker::BoardLayout
{

inline constexpr float DesignPixelsPerUnit = 150.0f;
inline constexpr float CanvasScale = 1.0f / DesignPixelsPerUnit;
inline constexpr float CameraOrthographicSize = 6.4f;
inline constexpr Engine::Vec2 DesignSize{1080.0f, 1920.0f};

// Board
inline constexpr Engine::Vec3 BoardPosition{0.0f, -0.05f, 0.0f};
// Design pixels per world unit of each picture (how big it is drawn).
inline constexpr float PlatformPixelsPerUnit = 125.0f;
inline constexpr float LevelShapePixelsPerUnit = 125.0f;
inline constexpr float LootBoxPixelsPerUnit = 125.0f;
inline constexpr float ShadowPixelsPerUnit = 120.0f;
inline constexpr float CreatureUnitsPerPixel = 0.0056f;
inline constexpr Engine::Vec2 PlatformColliderSize{1.95f, 1.95f};
inline constexpr Engine::Vec2 PlatformColliderOffset{0.0f, 0.45f};
inline constexpr Engine::Vec3 LevelIndicatorPosition{0.78f, -0.28f, 0.0f};
inline constexpr float LevelFontSize = 42.0f;

// Items
inline constexpr Engine::Vec3 ItemRestPosition{0.0f, 0.55f, 0.0f};
inline constexpr Engine::Vec2 ItemColliderSize{1.6f, 1.7f};
inline constexpr Engine::Vec3 LootBoxPosition{0.0f, 0.05f, 0.0f};
inline constexpr Engine::Vec3 ShadowPosition{0.0f, -0.52f, 0.0f};
inline constexpr Engine::Vec3 IncomeFxAnchor{0.0f, 0.85f, 0.0f};
// The income text counts in design pixels. Small enough that the left and right columns' texts
// pass side by side: a full board keeps a dozen in the air.
inline constexpr float IncomeFontSize = 56.0f;
inline constexpr float IncomeCoinSize = 54.0f;
inline constexpr Engine::Vec2 IncomeTextSize{420.0f, 76.0f};

// Effects
inline constexpr float EffectPixelsPerUnit = 120.0f;
inline constexpr int MergeSparkles = 8;
inline constexpr int LootBoxSparkles = 6;

// Screen furniture
// Right of the buy button in the bottom row; the main screen keeps that corner free for it.
inline constexpr Engine::Vec3 TrashCanPosition{2.55f, -4.85f, 0.0f};
inline constexpr float TrashCanPixelsPerUnit = 125.0f;
inline constexpr Engine::Vec2 TrashCanColliderSize{1.3f, 1.4f};

} // namespace ZembraClicker::BoardLayout
