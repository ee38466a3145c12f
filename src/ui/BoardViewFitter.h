#pragma once
// Keeps the world of the board in step with the overlay UI on any phone from 9:16 to 9:21 and
// beyond. The camera always shows the whole design width and height (a taller phone sees more
// sky and ground, never a board cut at the sides), so a design pixel of the world and of the
// overlay are the same size; the background art keeps its whole width and its edge rows, stretched
// on past its top and bottom, carry its sky and ground without a seam; the board's world HUD
// (the buy button) spans the safe area, and the world objects of the bottom row (the buy
// button's creature, the trash can) keep their height above the safe area's bottom edge, so
// they line up with the overlay's buttons there.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class Camera;
class GameObject;
class SpriteRenderer;
} // namespace Engine

namespace ZembraClicker
{

class IncomeTriggerHandler;

class BoardViewFitter : public Engine::Component
{
public:
    struct Targets
    {
        Engine::Handle<Engine::Camera> Camera;
        Engine::Handle<Engine::GameObject> Background;
        // A world-space canvas of the design size at the design centre.
        Engine::Handle<Engine::GameObject> Hud;
        // World objects laid out against the bottom edge of the design screen.
        std::vector<Engine::Handle<Engine::GameObject>> BottomRow;
        // The floating income texts, kept between the main screen's top panel and bottom row.
        Engine::Handle<IncomeTriggerHandler> IncomeTexts;
        // The platforms' parent: centred between the top panel and the bottom row, and made
        // smaller when its rows (12 or 15 platforms) would not fit there or a platform or its
        // level badge would reach under an edge tab.
        Engine::Handle<Engine::GameObject> Board;
    };

    // Takes the targets as they were built (at the design layout) and fits them at once.
    void Init(Targets targets);
    // Fits again when the screen or its safe area has changed since the last fit.
    void Fit();
    // The background of another screen the camera visits (a room): it covers the view the way the
    // board's own does.
    void CoverWithBackground(const Engine::Handle<Engine::GameObject>& background);

    // Half the visible world height that shows the whole design on a screen of this size.
    static float OrthographicSizeFor(Engine::Vec2 screenSize);

protected:
    void LateUpdate(float dt) override;

private:
    void FitBoard(float bottom, float top, float left, float right);
    void AddBackground(const Engine::Handle<Engine::GameObject>& background);

    struct Pinned
    {
        Engine::Handle<Engine::GameObject> Object;
        // From the design screen's bottom centre, in world units.
        Engine::Vec3 Offset;
    };

    // A background art and what continues it past its top and bottom edges.
    struct CoveringBackground
    {
        Engine::Handle<Engine::GameObject> Object;
        Engine::Vec3 DesignScale;
    };

    Targets _targets;
    std::vector<Pinned> _pinned;
    std::vector<CoveringBackground> _backgrounds;
    Engine::Vec2 _fittedScreen{-1.0f, -1.0f};
    Engine::Rect _fittedSafeArea{};
    Engine::Vec3 _boardPosition{};
    Engine::Vec3 _boardScale = Engine::Vec3::One();
    std::size_t _fittedPlatforms = 0;
};

} // namespace ZembraClicker
