#pragma once
// The host's sound output. The engine's audio layer (sources, mixer levels in decibels, fades)
// sits above it; a host plays what it is told. The headless host records calls instead.
#include <string>

namespace Engine
{

using AudioClipId = int;

enum class AudioChannel
{
    Music,
    Effects
};

class IAudioDevice
{
public:
    virtual ~IAudioDevice() = default;
    // Loads a clip from a file (WAV); returns a negative id when it cannot be read.
    virtual AudioClipId LoadClip(const std::string& path) = 0;
    virtual void UnloadClip(AudioClipId clip) = 0;
    // Starts the music channel with a clip, replacing what plays; loops forever when asked.
    virtual void PlayMusic(AudioClipId clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0; // linear 0..1
    // A one-shot effect at a linear volume 0..1.
    virtual void PlayEffect(AudioClipId clip, float volume) = 0;
    virtual void StopAllEffects() = 0;
};

// Plays nothing; for hosts without sound and for tests.
class NullAudioDevice final : public IAudioDevice
{
public:
    AudioClipId LoadClip(const std::string&) override { return ++_lastId; }
    void UnloadClip(AudioClipId) override {}
    void PlayMusic(AudioClipId, bool, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void PlayEffect(AudioClipId, float) override {}
    void StopAllEffects() override {}

private:
    AudioClipId _lastId = 0;
};

} // namespace Engine
