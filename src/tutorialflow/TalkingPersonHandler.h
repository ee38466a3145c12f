#pragma once
// The narrator: the world's guide character with one localized line in a speech bubble. A tap
// on the panel (or, while it holds the screen, anywhere) puts it away and raises
// OnTalkingPersonClosed once. While it holds the screen a light shade behind it takes every
// touch, so nothing else reacts while the guide speaks; a step that needs the screen free (the
// flying bonus) opens it without the shade.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class LocalizedText;
class RectTransform;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class GridController;
class MainUiCanvasHandler;
class TutorialDarkPanelHandler;

class TalkingPersonHandler : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> Text;
    Engine::Handle<Engine::LocalizedText> MainTextLocalize;
    // The shade behind the panel that holds the screen.
    Engine::Handle<Engine::GameObject> Shade;
    // "Tap to continue": shown only while the guide holds the screen; otherwise the line itself
    // says what to touch.
    Engine::Handle<Engine::GameObject> Hint;
    // The guide and the bubble, anchored at the bottom or the top centre of the safe area.
    Engine::Handle<Engine::RectTransform> Panel;
    // Gaps between the panel and the safe area's bottom edge or top edge, in canvas units.
    float BottomGap = 0.0f;
    float TopGap = 0.0f;
    Engine::Event<> OnTalkingPersonClosed;

    void OpenDialog(const std::string& term, bool holdTheScreen = true);
    void OnUserClicked();
    // Puts the panel away without telling anyone (its step ended another way).
    void HideQuietly();
    bool IsShown() const;
    // The term on show; empty while hidden.
    std::string CurrentTerm() const;
    // What the panel keeps clear of: the hole while it is up and the creatures on the board while
    // the board is in sight (no window over it, the camera not in the rooms).
    void KeepClearOf(TutorialDarkPanelHandler& darkPanel, GridController* grid, MainUiCanvasHandler* mainUi);
    // And of these screen elements while they are shown (the room's price tags).
    void KeepClearOfElements(std::function<std::vector<Engine::GameObject*>()> elements);

protected:
    void LateUpdate(float dt) override;

private:
    void Place();
    std::vector<Engine::Rect> KeepClearRects() const;

    Engine::Handle<GridController> _grid;
    Engine::Handle<TutorialDarkPanelHandler> _darkPanel;
    Engine::Handle<MainUiCanvasHandler> _mainUi;
    std::function<std::vector<Engine::GameObject*>()> _elements;
};

} // namespace ZembraClicker
