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
#include "ui/MainScreenBottomPanel.h"
#include "ui/MainScreenTopPanel.h"
#include "ui/RoomScreenBuilder.h"

#include <algorithm>

namespace ZembraClicker
{
namespace
{
constexpr float DesignHalfHeight = BoardLayout::CameraOrthographicSize;
constexpr float DesignHalfWidth = BoardLayout::DesignSize.x * 0.5f / BoardLayout::DesignPixelsPerUnit;
constexpr Engine::Vec3 DesignBottomCentre{0.0f, -DesignHalfHeight, 0.0f};
} // namespace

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
    for (const auto& object : _targets.BottomRow)
        if (object)
            _pinned.push_back({object, object->LocalPosition() - DesignBottomCentre});
    if (_targets.Background)
    {
        _backgroundScale = _targets.Background->LocalScale();
        CreateBackgroundFill(*_targets.Background);
    }
    if (_targets.Board)
    {
        _boardPosition = _targets.Board->LocalPosition();
        _boardScale = _targets.Board->LocalScale();
    }
    _fittedScreen = {-1.0f, -1.0f};
    Fit();
}

void BoardViewFitter::CoverWithBackground(const Engine::Handle<Engine::GameObject>& background)
{
    if (!background)
        return;
    _otherBackgrounds.push_back({background, background->LocalScale()});
    _fittedScreen = {-1.0f, -1.0f};
    Fit();
}

void BoardViewFitter::CreateBackgroundFill(Engine::GameObject& background)
{
    auto* art = background.GetComponent<Engine::SpriteRenderer>();
    if (!art)
        return;
    Engine::GameObject& fillObject = background.CreateChild("BackgroundFill");
    auto& fill = fillObject.AddComponent<Engine::SpriteRenderer>();
    fill.SetSortingOrder(art->SortingOrder() - 1);
    fill.SetPixelsPerUnit(art->PixelsPerUnit());
    fill.SetSprite(art->GetSprite());
    _backgroundFill = fill.GetHandle<Engine::SpriteRenderer>();
}

void BoardViewFitter::LateUpdate(float)
{
    // The fill follows the art when the player picks another background.
    if (Engine::SpriteRenderer* fill = _backgroundFill.Get())
        if (const Engine::GameObject* background = _targets.Background.Get())
            if (const auto* art = background->GetComponent<Engine::SpriteRenderer>();
                art && !(fill->GetSprite() == art->GetSprite()))
                fill->SetSprite(art->GetSprite());
    Fit();
}

void BoardViewFitter::Fit()
{
    Engine::Camera* camera = _targets.Camera.Get();
    if (!camera)
        return;
    const Engine::Runtime& runtime = GetRuntime();
    const Engine::Vec2 screen = Engine::Screen::Size(runtime);
    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    const std::size_t platforms = _targets.Board ? _targets.Board->Children().size() : 0;
    if (screen == _fittedScreen && safe == _fittedSafeArea && platforms == _fittedPlatforms)
        return;
    _fittedPlatforms = platforms;
    _fittedScreen = screen;
    _fittedSafeArea = safe;

    const float orthographicSize = OrthographicSizeFor(screen);
    camera->SetOrthographicSize(orthographicSize);

    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float cover =
        std::max({1.0f, orthographicSize / DesignHalfHeight, orthographicSize * aspect / DesignHalfWidth});
    // On a tall phone the art keeps its whole width (the cliffs at both sides stay in view); a copy
    // behind it, grown to cover, carries its sky and ground on past its top and bottom edges.
    const float widthFit = std::max(1.0f, orthographicSize * aspect / DesignHalfWidth);
    if (Engine::GameObject* background = _targets.Background.Get())
    {
        background->SetLocalScale(_backgroundScale * widthFit);
        if (Engine::SpriteRenderer* fill = _backgroundFill.Get())
            fill->Object().SetLocalScale(Engine::Vec3::One() * (cover / widthFit));
    }
    for (const CoveringBackground& other : _otherBackgrounds)
        if (Engine::GameObject* background = other.Object.Get())
            background->SetLocalScale(other.DesignScale * cover);

    // A safe area of nothing (no host told us one) means the whole screen.
    const Engine::Rect area =
        safe.width > 0.0f && safe.height > 0.0f ? safe : Engine::Rect{0.0f, 0.0f, screen.x, screen.y};
    const Engine::Vec2 low = camera->ScreenToWorldPoint(area.Min());
    const Engine::Vec2 high = camera->ScreenToWorldPoint(area.Max());
    const Engine::Vec2 centre = (low + high) * 0.5f;
    const Engine::Vec3 bottomCentre{centre.x, low.y, 0.0f};

    if (Engine::GameObject* hud = _targets.Hud.Get())
    {
        auto& rect = Engine::RectTransform::Of(*hud);
        rect.SetSizeDelta((high - low) * BoardLayout::DesignPixelsPerUnit);
        rect.SetAnchoredPosition(centre);
    }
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
    FitBoard(std::max(bottom, boostTop), top, low.x, high.x);
    for (const auto& pinned : _pinned)
        if (Engine::GameObject* object = pinned.Object.Get())
        {
            Engine::Vec3 position = bottomCentre + pinned.Offset;
            position.z = object->LocalPosition().z;
            object->SetLocalPosition(position);
        }
}

void BoardViewFitter::FitBoard(float bottom, float top, float left, float right)
{
    Engine::GameObject* board = _targets.Board.Get();
    if (!board || top <= bottom || right <= left)
        return;
    // Measured at the design size and place, then scaled about the board's origin.
    board->SetLocalScale(_boardScale);
    board->SetLocalPosition(_boardPosition);
    bool any = false;
    Engine::Rect bounds{};
    for (Engine::GameObject* platform : board->Children())
        if (auto* collider = platform->GetComponent<Engine::BoxCollider2D>();
            collider && platform->ActiveSelf())
        {
            const Engine::Rect r = collider->Bounds();
            bounds = any ? Engine::Rect::FromMinMax({std::min(bounds.x, r.x), std::min(bounds.y, r.y)},
                                                    {std::max(bounds.x + bounds.width, r.x + r.width),
                                                     std::max(bounds.y + bounds.height, r.y + r.height)})
                         : r;
            any = true;
        }
    if (!any || bounds.height <= 0.0f || bounds.width <= 0.0f)
        return;
    const float scale = std::min({1.0f, (top - bottom) / bounds.height, (right - left) / bounds.width});
    const float fromOrigin = bounds.Center().y - _boardPosition.y;
    Engine::Vec3 position = _boardPosition;
    position.y = (top + bottom) * 0.5f - fromOrigin * scale;
    board->SetLocalScale(_boardScale * scale);
    board->SetLocalPosition(position);
}

} // namespace ZembraClicker
