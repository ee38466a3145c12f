#include "ui/BoardViewFitter.h"

#include "board/BoardLayout.h"
#include "board/IncomeTriggerHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/MainScreenBottomPanel.h"
#include "ui/MainScreenTopPanel.h"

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
        _backgroundScale = _targets.Background->LocalScale();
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

void BoardViewFitter::LateUpdate(float)
{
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
    if (screen == _fittedScreen && safe == _fittedSafeArea)
        return;
    _fittedScreen = screen;
    _fittedSafeArea = safe;

    const float orthographicSize = OrthographicSizeFor(screen);
    camera->SetOrthographicSize(orthographicSize);

    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float cover =
        std::max({1.0f, orthographicSize / DesignHalfHeight, orthographicSize * aspect / DesignHalfWidth});
    if (Engine::GameObject* background = _targets.Background.Get())
        background->SetLocalScale(_backgroundScale * cover);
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
    if (IncomeTriggerHandler* texts = _targets.IncomeTexts.Get())
    {
        const float top = high.y - MainScreenTopPanel::Height / BoardLayout::DesignPixelsPerUnit;
        const float bottom = low.y + MainScreenBottomPanel::Height / BoardLayout::DesignPixelsPerUnit;
        texts->KeepTextsInside({low.x, bottom, high.x - low.x, std::max(0.0f, top - bottom)});
    }
    for (const auto& pinned : _pinned)
        if (Engine::GameObject* object = pinned.Object.Get())
        {
            Engine::Vec3 position = bottomCentre + pinned.Offset;
            position.z = object->LocalPosition().z;
            object->SetLocalPosition(position);
        }
}

} // namespace ZembraClicker
