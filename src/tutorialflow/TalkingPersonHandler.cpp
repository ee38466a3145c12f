/*
 * Shows one localized line in a panel and puts the panel where it hides least. OpenDialog sets the
 * term and activates the object; a tap goes through OnUserClicked, which hides the panel and then
 * raises the close event, while HideQuietly alone raises nothing. Place runs on opening and again
 * from LateUpdate: it measures the panel at the bottom and at the top, and NarratorPlacement
 * compares both with the rects from KeepClearRects. The sources of those rects are optional, and
 * without them the panel stays at the bottom.
 */
#include "tutorialflow/TalkingPersonHandler.h"

#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorialflow/NarratorPlacement.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "ui/MainUiCanvasHandler.h"

#include <array>

namespace ZembraClicker
{

void TalkingPersonHandler::OpenDialog(const std::string& term, bool holdTheScreen)
{
    if (auto* localize = MainTextLocalize.Get())
        localize->SetTerm(term);
    if (auto* shade = Shade.Get())
        shade->SetActive(holdTheScreen);
    if (auto* hint = Hint.Get())
        hint->SetActive(holdTheScreen);
    Object().SetActive(true);
    // Placing here makes the position fit this line by the time OpenDialog returns, without
    // waiting for LateUpdate.
    Place();
}

void TalkingPersonHandler::OnUserClicked()
{
    // A tap that arrives after the panel was put away stops here, so one opening raises the event
    // at most once.
    if (!IsShown())
        return;
    // Hiding comes before the event, so that a listener which opens the next line from inside the
    // event does not have it hidden again by this call.
    HideQuietly();
    OnTalkingPersonClosed.Raise();
}

void TalkingPersonHandler::HideQuietly()
{
    if (auto* localize = MainTextLocalize.Get())
        localize->SetTerm("");
    if (auto* text = Text.Get())
        text->SetText("");
    Object().SetActive(false);
}

bool TalkingPersonHandler::IsShown() const
{
    return Object().ActiveInHierarchy();
}

std::string TalkingPersonHandler::CurrentTerm() const
{
    const auto* localize = MainTextLocalize.Get();
    return IsShown() && localize ? localize->Term() : std::string();
}

void TalkingPersonHandler::KeepClearOf(TutorialDarkPanelHandler& darkPanel, GridController* grid,
                                       MainUiCanvasHandler* mainUi)
{
    // Both pointers may be null: without a grid no creature counts, and without the main UI the
    // board is taken to be in sight.
    _mainUi = mainUi ? mainUi->GetHandle<MainUiCanvasHandler>() : Engine::Handle<MainUiCanvasHandler>();
    _darkPanel = darkPanel.GetHandle<TutorialDarkPanelHandler>();
    _grid = grid ? grid->GetHandle<GridController>() : Engine::Handle<GridController>();
}

void TalkingPersonHandler::KeepClearOfElements(std::function<std::vector<Engine::GameObject*>()> elements)
{
    // The function runs again on every placement, so whatever it captures must stay valid for as
    // long as it is kept here.
    _elements = std::move(elements);
}

void TalkingPersonHandler::LateUpdate(float)
{
    // The hole follows moving things (the flying bonus), and the screen may change shape.
    Place();
}

void TalkingPersonHandler::Place()
{
    Engine::RectTransform* panel = Panel.Get();
    if (!panel)
        return;
    // Half the height turns a gap at the panel's edge into an offset of its centre, which relies
    // on a pivot in the panel's middle: a gap of 20 and a height of 200 give 120.
    const float halfHeight = panel->Size().y * 0.5f;
    panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panel->SetAnchoredPosition({0.0f, BottomGap + halfHeight});
    const Engine::Rect atBottom = panel->ScreenRect();
    panel->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    panel->SetAnchoredPosition({0.0f, -(TopGap + halfHeight)});
    const Engine::Rect atTop = panel->ScreenRect();
    const std::vector<Engine::Rect> keepClear = KeepClearRects();
    // Measuring left the panel at the top, so only the bottom choice has to move it again.
    if (NarratorPlacement::Choose(atBottom, atTop, keepClear) == NarratorPlacement::Side::Bottom)
    {
        panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        panel->SetAnchoredPosition({0.0f, BottomGap + halfHeight});
    }
}

std::vector<Engine::Rect> TalkingPersonHandler::KeepClearRects() const
{
    std::vector<Engine::Rect> rects;
    if (const TutorialDarkPanelHandler* darkPanel = _darkPanel.Get(); darkPanel && darkPanel->IsShown())
        if (const Engine::RectTransform* hole = darkPanel->Center.Get())
            rects.push_back(hole->ScreenRect());
    if (_elements)
        for (Engine::GameObject* element : _elements())
            if (element && element->ActiveInHierarchy())
                if (const auto* rect = element->GetComponent<Engine::RectTransform>())
                    rects.push_back(rect->ScreenRect());
    const GridController* grid = _grid.Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!grid || !camera)
        return rects;
    // Creatures behind a window or away from the camera need no space, but the rects gathered so
    // far still count.
    if (const MainUiCanvasHandler* mainUi = _mainUi.Get();
        mainUi && (mainUi->IsAnyPopupWindowsActive() || mainUi->IsCameraInRoom()))
        return rects;
    for (const auto& handle : grid->ParkingPlatforms)
    {
        const ParkingPlatform* platform = handle.Get();
        if (!platform || platform->IsFree())
            continue;
        const WorldBounds bounds = platform->GetWorldspaceBounds();
        const std::array<Engine::Vec2, 2> corners{camera->WorldToScreenPoint(bounds.Min.XY()),
                                                  camera->WorldToScreenPoint(bounds.Max.XY())};
        rects.push_back(Engine::Rect::Enclosing(corners));
    }
    return rects;
}

} // namespace ZembraClicker
