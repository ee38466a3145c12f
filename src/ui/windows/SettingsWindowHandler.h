#pragma once
// Music and sound switches and the game's version. The switches write the audio service's
// options, which the save document keeps.
#include "engine/base/Handle.h"
#include "engine/base/Event.h"
#include "ui/GameWindow.h"

#include <string>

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

    // audio may be null: the switches then only keep their own state.
    void Init(Engine::Toggle& musicToggle, Engine::Toggle& sfxToggle, Engine::Text& versionText,
              IAudioControls* audio, const std::string& fullVersion);

    void ChangeVolumeStateMusic(bool active);
    void ChangeVolumeStateSfx(bool active);
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    void OnOpening() override;

private:
    Engine::Handle<Engine::Toggle> MusicToggle;
    Engine::Handle<Engine::Toggle> SfxToggle;
    IAudioControls* _audio = nullptr;
    Engine::Subscription _musicChanged;
    Engine::Subscription _sfxChanged;
};

} // namespace ZembraClicker
