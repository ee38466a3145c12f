/*
 * Fits the camera, backgrounds, world HUD, income texts, platforms and bottom-row objects to the
 * current screen and safe area. Init records how the targets stand at the design layout, and later
 * fits start again from those records, so scales and offsets do not add up over repeated fits.
 * LateUpdate calls Fit, which returns early unless the screen, the safe area or the number of
 * platforms differs from the last fit. The camera size is set first, because the safe area's
 * corners are turned into world positions through the camera and the HUD, texts, board and pinned
 * objects are placed from them.
 */
#include "ui/BoardViewFitter.h"

#include "board/BoardLayout.h"
#include "board/IncomeTriggerHandler.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/BackgroundEdgeExtension.h"
#include "ui/MainScreenBottomPanel.h"
#include "ui/MainScreenTopPanel.h"
#include "ui/RoomScreenBuilder.h"

#include <algorithm>
#include <utility>

namespace ZembraClicker
{
namespace
{
constexpr float DesignHalfHeight = BoardLayout::CameraOrthographicSize;
constexpr float DesignHalfWidth = BoardLayout::DesignSize.x * 0.5f / BoardLayout::DesignPixelsPerUnit;
// Offsets of the bottom-row objects are measured from here, which takes the design view as centred
// on the world origin.
constexpr Engine::Vec3 DesignBottomCentre{0.0f, -DesignHalfHeight, 0.0f};
} // namespace

// Showing the full design width needs a half height of half width times height over width; the
// larger of that and the design's own half height shows both. If the design halves were 5 wide and
// 9 high, a 1000 by 2000 screen would give max(9, 10) = 10 and a square one max(9, 5) = 9.
float BoardViewFitter::OrthographicSizeFor(Engine::Vec2 screenSize)
{
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return DesignHalfHeight;
    // A screen narrower than the design keeps the design width and shows more height.
    return std::max(DesignHalfHeight, DesignHalfWidth * screenSize.y / screenSize.x);
}

void BoardViewFitter::Init(Targets targets)
{
    _targets = std::move(targets);
    _pinned.clear();
    // The targets must still be at their design positions here, since the offsets taken now are
    // what later fits reproduce. Empty handles are left out.
    for (const auto& object : _targets.BottomRow)
        if (object)
            _pinned.push_back({object, object->LocalPosition() - DesignBottomCentre});
    AddBackground(_targets.Background);
    if (_targets.Board)
    {
        _boardPosition = _targets.Board->LocalPosition();
        _boardScale = _targets.Board->LocalScale();
    }
    // No real screen has this size, so the early return in Fit cannot match and the new targets
    // are fitted at once.
    _fittedScreen = {-1.0f, -1.0f};
    Fit();
}

void BoardViewFitter::CoverWithBackground(const Engine::Handle<Engine::GameObject>& background)
{
    AddBackground(background);
    // Adding a background changes none of the values Fit compares, so the fit has to be forced.
    _fittedScreen = {-1.0f, -1.0f};
    Fit();
}

// Call this before the background has been scaled by a fit: its current scale is stored as the
// design scale. A background without a sprite gets no extensions but is still scaled.
void BoardViewFitter::AddBackground(const Engine::Handle<Engine::GameObject>& background)
{
    if (!background)
        return;
    if (auto* art = background->GetComponent<Engine::SpriteRenderer>())
        for (const auto& [name, edge] : {std::pair{"BackgroundAbove", BackgroundEdgeExtension::Edge::Top},
                                         std::pair{"BackgroundBelow", BackgroundEdgeExtension::Edge::Bottom}})
        {
            // As children of the art the extensions take on its scale, so Fit has only the
            // background itself to resize.
            auto& extension = background->CreateChild(name).AddComponent<BackgroundEdgeExtension>();
            extension.SetSortingOrder(art->SortingOrder());
            extension.Follow(art->GetHandle<Engine::SpriteRenderer>(), edge);
        }
    _backgrounds.push_back({background, background->LocalScale()});
}

void BoardViewFitter::LateUpdate(float)
{
    Fit();
}

void BoardViewFitter::Fit()
{
    // Leaving before the remembered values are updated means a later call tries the fit again.
    Engine::Camera* camera = _targets.Camera.Get();
    if (!camera)
        return;
    const Engine::Runtime& runtime = GetRuntime();
    const Engine::Vec2 screen = Engine::Screen::Size(runtime);
    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    // Platforms added to the board after Init change this count, which sets off a new fit on an
    // unchanged screen.
    const std::size_t platforms = _targets.Board ? _targets.Board->Children().size() : 0;
    if (screen == _fittedScreen && safe == _fittedSafeArea && platforms == _fittedPlatforms)
        return;
    _fittedPlatforms = platforms;
    _fittedScreen = screen;
    _fittedSafeArea = safe;

    const float orthographicSize = OrthographicSizeFor(screen);
    camera->SetOrthographicSize(orthographicSize);

    // Half the visible height times the aspect is half the visible width, so the ratio below says
    // how far the view outgrows the design width. With design halves of 5 and 9 a square screen
    // gives 9 * 1 / 5 = 1.8; a tall one that shows just the design width gives 1.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    // On a tall phone the art keeps its whole width (the cliffs at both sides, the room's walls stay
    // in view); its edge rows carry its sky and ground, or wall and floor, on past its edges.
    const float widthFit = std::max(1.0f, orthographicSize * aspect / DesignHalfWidth);
    for (const CoveringBackground& covering : _backgrounds)
        if (Engine::GameObject* background = covering.Object.Get())
            background->SetLocalScale(covering.DesignScale * widthFit);

    // A safe area of nothing (no host told us one) means the whole screen.
    const Engine::Rect area =
        safe.width > 0.0f && safe.height > 0.0f ? safe : Engine::Rect{0.0f, 0.0f, screen.x, screen.y};
    // These need the orthographic size set above. The low corner serves as bottom left and the
    // high one as top right.
    const Engine::Vec2 low = camera->ScreenToWorldPoint(area.Min());
    const Engine::Vec2 high = camera->ScreenToWorldPoint(area.Max());
    const Engine::Vec2 centre = (low + high) * 0.5f;
    const Engine::Vec3 bottomCentre{centre.x, low.y, 0.0f};

    if (Engine::GameObject* hud = _targets.Hud.Get())
    {
        auto& rect = Engine::RectTransform::Of(*hud);
        // The canvas measures its size in design pixels but its position in world units, so only
        // the size is converted.
        rect.SetSizeDelta((high - low) * BoardLayout::DesignPixelsPerUnit);
        rect.SetAnchoredPosition(centre);
    }
    // Panel heights are design pixels, counted inwards from the safe area's edges rather than the
    // screen's.
    const float top = high.y - MainScreenTopPanel::Height / BoardLayout::DesignPixelsPerUnit;
    const float bottom = low.y + MainScreenBottomPanel::Height / BoardLayout::DesignPixelsPerUnit;
    // Between the edge tabs too: they are drawn over the board and would hide a text's ends.
    const float tab = RoomScreenBuilder::EdgeTabWidth / BoardLayout::DesignPixelsPerUnit;
    if (IncomeTriggerHandler* texts = _targets.IncomeTexts.Get())
        texts->KeepTextsInside(
            {low.x + tab, bottom, std::max(0.0f, high.x - low.x - 2.0f * tab), std::max(0.0f, top - bottom)});
    // The board also keeps clear of the boost button, which stands above the bottom row's left end.
    const float boostTop =
        low.y + (MainScreenBottomPanel::BoostCentre.y + MainScreenBottomPanel::BoostDiameter * 0.5f) /
                    BoardLayout::DesignPixelsPerUnit;
    // The higher of the bottom row and the boost button sets the board's lower limit.
    FitBoard(std::max(bottom, boostTop), top, low.x + tab, high.x - tab);
    for (const auto& pinned : _pinned)
        if (Engine::GameObject* object = pinned.Object.Get())
        {
            Engine::Vec3 position = bottomCentre + pinned.Offset;
            // Depth is left as it is now; the fit moves these objects only across and up or down.
            position.z = object->LocalPosition().z;
            object->SetLocalPosition(position);
        }
}

// Shrinks the board about its origin, never beyond its design size, and centres its touch areas
// between bottom and top. With no room at all the board stays as it was.
void BoardViewFitter::FitBoard(float bottom, float top, float left, float right)
{
    Engine::GameObject* board = _targets.Board.Get();
    if (!board || top <= bottom || right <= left)
        return;
    // Measured at the design size and place, then scaled about the board's origin.
    board->SetLocalScale(_boardScale);
    // Bounds depend on the current transform. Without this reset a board already shrunk to fit
    // would measure as fitting, get a scale of 1 and jump back to full size.
    board->SetLocalPosition(_boardPosition);
    bool any = false;
    Engine::Rect bounds{};
    auto grow = [](const Engine::Rect& into, const Engine::Rect& r)
    {
        return Engine::Rect::FromMinMax(
            {std::min(into.x, r.x), std::min(into.y, r.y)},
            {std::max(into.x + into.width, r.x + r.width), std::max(into.y + into.height, r.y + r.height)});
    };
    // Across, what is drawn counts (the platform and its level badge): the edge tabs stand over
    // the board's sides and must not hide a badge.
    float leftmost = _boardPosition.x;
    // Both extents start at the board's origin, so they stay equal when no picture is found, which
    // the fallback below tests for.
    float rightmost = _boardPosition.x;
    for (Engine::GameObject* platform : board->Children())
        if (auto* collider = platform->GetComponent<Engine::BoxCollider2D>();
            collider && platform->ActiveSelf())
        {
            const Engine::Rect r = collider->Bounds();
            // The first rect replaces the empty one; merging it would drag the world origin into
            // the bounds.
            bounds = any ? grow(bounds, r) : r;
            any = true;
            for (const char* part : {"Visuals", "LevelIndicator"})
                if (const Engine::GameObject* child = platform->FindChild(part))
                    if (const auto* picture = child->GetComponent<Engine::SpriteRenderer>();
                        picture && picture->GetSprite())
                    {
                        const Engine::Rect drawn = picture->WorldBounds();
                        leftmost = std::min(leftmost, drawn.x);
                        rightmost = std::max(rightmost, drawn.x + drawn.width);
                    }
        }
    if (!any || bounds.height <= 0.0f || bounds.width <= 0.0f)
        return;
    // Without pictures yet, the touch areas stand in for them.
    if (leftmost >= rightmost)
    {
        leftmost = bounds.x;
        rightmost = bounds.x + bounds.width;
    }
    // Room of 8 for rows 10 high gives 0.8; rows that already fit keep 1.
    float scale = std::min(1.0f, (top - bottom) / bounds.height);
    // Scaling is about the origin and x is not moved, so each side is tested on its own: a badge 4
    // left of the origin with 3 of room limits the scale to 0.75.
    if (leftmost < _boardPosition.x)
        scale = std::min(scale, std::max(0.0f, _boardPosition.x - left) / (_boardPosition.x - leftmost));
    if (rightmost > _boardPosition.x)
        scale = std::min(scale, std::max(0.0f, right - _boardPosition.x) / (rightmost - _boardPosition.x));
    const float fromOrigin = bounds.Center().y - _boardPosition.y;
    Engine::Vec3 position = _boardPosition;
    // The centre's distance from the origin shrinks with the board. With the middle at 2, a centre
    // 1 above the origin and a scale of 0.8, y becomes 1.2 and the centre lands on 1.2 + 0.8 = 2.
    position.y = (top + bottom) * 0.5f - fromOrigin * scale;
    board->SetLocalScale(_boardScale * scale);
    board->SetLocalPosition(position);
}

} // namespace ZembraClicker
