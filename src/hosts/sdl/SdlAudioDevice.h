#pragma once
// Sound output through SDL_mixer: clips decoded once into chunks, channel 0 reserved for music,
// the rest for effects. Opens no device when none is available (the game plays on in silence).
#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <map>

namespace ZembraHost
{

class SdlAudioDevice final : public Engine::IAudioDevice
{
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return _open; }

    Engine::AudioClipId LoadClip(const std::string& path) override;
    void UnloadClip(Engine::AudioClipId clip) override;
    void PlayMusic(Engine::AudioClipId clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(Engine::AudioClipId clip, float volume) override;
    void StopAllEffects() override;

private:
    static constexpr int MusicChannel = 0;
    bool _open = false;
    std::map<Engine::AudioClipId, Mix_Chunk*> _chunks;
    Engine::AudioClipId _lastId = 0;
};

} // namespace ZembraHost
