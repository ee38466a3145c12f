#pragma once
// Music and sound switches and the game's version. The switches write the audio service's
// options, which the save document keeps.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <string>
#include <vector>

namespace Engine
{
class Text;
class Toggle;
} // namespace Engine

namespace ZembraClicker
{

class IAudioControls;

class SettingsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "SettingsWindowHandler";

    // Builds the window closed under the popup parent, its switches wired to it.
    static SettingsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // audio may be null: the switches then only keep their own state.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, IAudioControls* audio,
                   const std::string& fullVersion);

    void ChangeVolumeStateMusic(bool active);
    void ChangeVolumeStateSfx(bool active);
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    void OnOpening() override;

private:
    Engine::Handle<Engine::Toggle> MusicToggle;
    Engine::Handle<Engine::Toggle> SfxToggle;
    Engine::Handle<Engine::Text> _versionText;
    IAudioControls* _audio = nullptr;
    Engine::Subscription _musicChanged;
    Engine::Subscription _sfxChanged;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
