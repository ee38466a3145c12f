#pragma once
// Sound output through SDL_mixer: clips decoded once into chunks, channel 0 reserved for music,
// the rest for effects. Opens no device when none is available (the game plays on in silence).
// The device is opened on a thread of its own: with no sound card SDL probes its drivers for about
// 100 ms, which the loading screen's first frame used to wait for. Until the device is open,
// effects asked for are dropped, clips are remembered and decoded once it is, and the music asked
// for starts the moment its clip is ready. Long clips (the music) are decoded on a thread of their
// own too: converting half a minute of sound took a loading frame 20 ms.
#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace ZembraHost
{

class SdlAudioDevice final : public Engine::IAudioDevice
{
public:
    // Opens SDL's audio and the mixer, or says why not in `failure` (and leaves nothing open).
    // Runs on the opening thread; a stop is asked when the device goes before the open is done.
    using Opener = std::function<bool(const std::stop_token& stop, std::string& failure)>;

    SdlAudioDevice();
    explicit SdlAudioDevice(Opener opener);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The real opener: SDL's audio subsystem and a 44.1 kHz stereo mixer.
    static bool OpenMixer(std::string& failure);

    bool IsOpen() const;
    bool IsOpening() const;
    bool IsMusicPlaying() const;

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
    enum class DeviceState
    {
        Opening,
        Open,
        Silent
    };
    // What the music channel should play; started by whichever thread has its clip first.
    struct WantedMusic
    {
        Engine::AudioClipId clip = -1;
        bool loop = false;
        int volume = 0;
    };
    struct ClipToDecode
    {
        Engine::AudioClipId id;
        std::string path;
    };
    void OpenAndDecodeWaitingClips(const std::stop_token& stop);
    // Called with _lock held.
    void StartWantedMusicIfReady();
    // A clip decoded off the calling thread (with _lock held): kept, or its failure noted for the log.
    void AcceptDecoded(Engine::AudioClipId id, const std::string& path, Mix_Chunk* chunk);
    void ReportWarnings();
    bool IsKnownClip(Engine::AudioClipId clip) const;
    // Waits (without the lock) until the clip's decoder is done; no-op for a clip decoded in place.
    void WaitForDecoder(Engine::AudioClipId clip);

    Opener _opener;
    mutable std::mutex _lock;
    DeviceState _state = DeviceState::Opening;
    std::map<Engine::AudioClipId, Mix_Chunk*> _chunks;
    std::map<Engine::AudioClipId, std::future<void>> _decoding;
    // Clips loaded before the device was open, decoded by the opening thread once it is; a clip
    // unloaded meanwhile leaves this set and its chunk is freed as soon as it is made.
    std::vector<ClipToDecode> _waitingForDevice;
    std::set<Engine::AudioClipId> _decodingAfterOpen;
    // Other threads have no log sinks: their warnings wait here for the next call.
    std::vector<std::string> _warnings;
    WantedMusic _music;
    Engine::AudioClipId _lastId = 0;
    std::jthread _opening;
};

} // namespace ZembraHost
