#pragma once
// Sound for the game over the host's IAudioDevice (the runtime's IAudioDevice service; silence
// when there is none): a clip cache by path, one music source that loops and crossfades
// between tracks, one-shot effects, and a mixer of named levels in decibels — "MasterVolume",
// "MusicVolume", "SfxVolume" — that tweens can fade. -80 dB (or less) is silence.
#include "engine/audio/AudioDevice.h"
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/motion/Tween.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class Runtime;

class AudioSystem : public EngineService
{
public:
    static constexpr float SilentDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static float DecibelsToLinear(float decibels);
    static float LinearToDecibels(float linear);

    // Clips ---------------------------------------------------------------------------------
    // Loaded once per path; a negative id (logged once) when the device cannot read it.
    AudioClipId GetClip(const std::string& path);
    void UnloadAllClips();

    // Music ---------------------------------------------------------------------------------
    // Starts the track from its beginning. With crossfadeSeconds > 0 the playing track fades
    // out over the first half and the new one fades in over the second.
    void PlayMusic(const std::string& path, bool loop = true, float crossfadeSeconds = 0.0f);
    void StopMusic(float fadeSeconds = 0.0f);
    bool IsMusicPlaying() const { return !_music.empty(); }
    const std::string& CurrentMusic() const { return _music; }

    // Effects -------------------------------------------------------------------------------
    // One shot at the effects level times volume (0..1); effects overlap freely.
    void PlayEffect(const std::string& path, float volume = 1.0f);
    void StopAllEffects();

    // Mixer ---------------------------------------------------------------------------------
    // False (logged) for a name that is not exposed.
    bool SetParameter(std::string_view name, float decibels);
    // The level in decibels; SilentDecibels for an unknown name.
    float GetParameter(std::string_view name) const;
    // A tween of the level to decibels over seconds (real time: fades run under a pause too).
    Tween FadeParameter(const std::string& name, float decibels, float seconds);
    // Linear volumes as sent to the device.
    float MusicVolume() const;
    float EffectsVolume() const;

    // Advances the crossfade; the runtime calls it after every frame's updates.
    void Update(float dt);

private:
    void ApplyMusicVolume();
    void StartPending();

    Runtime& _runtime;
    IAudioDevice* _device;
    std::unique_ptr<IAudioDevice> _silentDevice;
    std::map<std::string, AudioClipId, std::less<>> _clips;
    std::map<std::string, float, std::less<>> _parameters;
    std::string _music;
    // A crossfade in progress: the track waiting for the current one to fade out.
    std::string _pendingMusic;
    bool _pendingLoop = true;
    bool _fadingOut = false;
    float _fadeSpeed = 0.0f; // fade level per second
    float _fade = 1.0f;      // 0..1, multiplies the music level
    Subscription _afterUpdate;
};

} // namespace Engine
