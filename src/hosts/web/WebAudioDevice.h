#pragma once
// Sound through the page's Web Audio layer: clips are read from the packaged content and
// decoded by the browser; the page starts its audio context on the first touch, as browsers
// require, and drops what was asked to play before that.
#include "engine/audio/AudioDevice.h"

namespace ZembraHost
{

class WebAudioDevice final : public Engine::IAudioDevice
{
public:
    Engine::AudioClipId LoadClip(const std::string& path) override;
    void UnloadClip(Engine::AudioClipId clip) override;
    void PlayMusic(Engine::AudioClipId clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(Engine::AudioClipId clip, float volume) override;
    void StopAllEffects() override;
};

} // namespace ZembraHost
