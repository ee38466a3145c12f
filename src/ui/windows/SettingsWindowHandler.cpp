#include "ui/windows/SettingsWindowHandler.h"

#include "engine/render/Text.h"
#include "engine/ui/Toggle.h"
#include "services/IAudioControls.h"

namespace ZembraClicker
{

void SettingsWindowHandler::Init(Engine::Toggle& musicToggle, Engine::Toggle& sfxToggle, Engine::Text& versionText,
                                 IAudioControls* audio, const std::string& fullVersion)
{
    MusicToggle = musicToggle.GetHandle<Engine::Toggle>();
    SfxToggle = sfxToggle.GetHandle<Engine::Toggle>();
    _audio = audio;
    versionText.SetText(fullVersion);
    _musicChanged = Engine::Subscription(musicToggle.onValueChanged, [this](bool on) { ChangeVolumeStateMusic(on); });
    _sfxChanged = Engine::Subscription(sfxToggle.onValueChanged, [this](bool on) { ChangeVolumeStateSfx(on); });
}

void SettingsWindowHandler::OnOpening()
{
    if (!_audio)
        return;
    if (auto* toggle = MusicToggle.Get())
        toggle->SetIsOnWithoutNotify(_audio->MusicIsOn());
    if (auto* toggle = SfxToggle.Get())
        toggle->SetIsOnWithoutNotify(_audio->SfxIsOn());
}

void SettingsWindowHandler::ChangeVolumeStateMusic(bool active)
{
    if (_audio)
        _audio->SetMusicIsOn(active);
}

void SettingsWindowHandler::ChangeVolumeStateSfx(bool active)
{
    if (_audio)
        _audio->SetSfxIsOn(active);
}

} // namespace ZembraClicker
