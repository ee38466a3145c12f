#pragma once
// Sound output through SDL_mixer: clips decoded once into chunks, channel 0 reserved for music,
// the rest for effects. Opens no device when none is available (the game plays on in silence).
// Long clips (the music) are decoded on a thread of their own: converting half a minute of sound
// took a loading frame 20 ms; music asked for meanwhile starts the moment its clip is ready.
#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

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

    // Clips this long or longer are decoded off the caller's thread.
    static constexpr std::uintmax_t DecodeAsideBytes = std::uintmax_t{256} * 1024;

private:
    static constexpr int MusicChannel = 0;
    // What the music channel should play; started by whichever thread has its clip first.
    struct WantedMusic
    {
        Engine::AudioClipId clip = -1;
        bool loop = false;
        int volume = 0;
    };
    // Called with _lock held.
    void StartWantedMusicIfReady();
    void ReportFailedDecodes();
    // Waits (without the lock) until the clip's decoder is done; no-op for a clip decoded in place.
    void WaitForDecoder(Engine::AudioClipId clip);

    bool _open = false;
    std::mutex _lock;
    std::map<Engine::AudioClipId, Mix_Chunk*> _chunks;
    std::map<Engine::AudioClipId, std::future<void>> _decoding;
    std::vector<std::string> _failedDecodes;
    WantedMusic _music;
    Engine::AudioClipId _lastId = 0;
};

} // namespace ZembraHost
