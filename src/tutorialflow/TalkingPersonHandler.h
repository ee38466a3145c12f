#pragma once
// The narrator: the world's guide character with one localized line in a speech bubble. A tap
// on the panel (or, while it holds the screen, anywhere) puts it away and raises
// OnTalkingPersonClosed once. While it holds the screen a light shade behind it takes every
// touch, so nothing else reacts while the guide speaks; a step that needs the screen free (the
// flying bonus) opens it without the shade.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class GameObject;
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class TalkingPersonHandler : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> Text;
    Engine::Handle<Engine::LocalizedText> MainTextLocalize;
    // The shade behind the panel that holds the screen.
    Engine::Handle<Engine::GameObject> Shade;
    Engine::Event<> OnTalkingPersonClosed;

    void OpenDialog(const std::string& term, bool holdTheScreen = true);
    void OnUserClicked();
    // Puts the panel away without telling anyone (its step ended another way).
    void HideQuietly();
    bool IsShown() const;
    // The term on show; empty while hidden.
    std::string CurrentTerm() const;
};

} // namespace ZembraClicker
