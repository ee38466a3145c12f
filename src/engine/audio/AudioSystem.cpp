/*
 * Turns track, effect and mixer requests into calls on the audio device. Music runs through a
 * small state machine: PlayMusic either starts the track or stores it as pending and begins a
 * fade-out, and Update lowers the fade to 0, starts the pending track and raises the fade again.
 * An empty pending path during a fade-out means the music is to stop. The music volume sent to the
 * device is the master level times the music level times the fade, so a mixer change and a
 * crossfade can overlap.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Runtime.h"

#include <cmath>

namespace Engine
{

AudioSystem::AudioSystem(Runtime& runtime)
    : _runtime(runtime), _device(runtime.GetService<IAudioDevice>()),
      _afterUpdate(runtime.AfterUpdate, [this](float dt) { Update(dt); })
{
    if (!_device)
    {
        _silentDevice = std::make_unique<NullAudioDevice>();
        _device = _silentDevice.get();
    }
    _parameters = {{"MasterVolume", 0.0f}, {"MusicVolume", 0.0f}, {"SfxVolume", 0.0f}};
}

AudioSystem::~AudioSystem() = default;

float AudioSystem::DecibelsToLinear(float decibels)
{
    if (decibels <= SilentDecibels)
        return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10, so levels above 0 dB amplify.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioSystem::LinearToDecibels(float linear)
{
    // 0.0001 is exactly -80 dB; the check also keeps zero and negative values away from the
    // logarithm.
    if (linear <= 0.0001f)
        return SilentDecibels;
    return std::max(SilentDecibels, 20.0f * std::log10(linear));
}

AudioClipId AudioSystem::GetClip(const std::string& path)
{
    auto it = _clips.find(path);
    if (it != _clips.end())
        return it->second;
    AudioClipId id = _device->LoadClip(path);
    if (id < 0)
        Log::Error("Audio clip {0} cannot be loaded.", path);
    // Failed ids are stored too, so a bad path is neither retried nor logged again until
    // UnloadAllClips empties the cache.
    _clips.emplace(path, id);
    return id;
}

void AudioSystem::UnloadAllClips()
{
    // Playback stops before the clips it may be using are unloaded.
    _device->StopMusic();
    _device->StopAllEffects();
    for (const auto& [path, id] : _clips)
        if (id >= 0)
            _device->UnloadClip(id);
    _clips.clear();
    _music.clear();
    _pendingMusic.clear();
}

void AudioSystem::PlayMusic(const std::string& path, bool loop, float crossfadeSeconds)
{
    if (crossfadeSeconds > 0.0f && !_music.empty())
    {
        // Another call during the fade-out just replaces the waiting track.
        _pendingMusic = path;
        _pendingLoop = loop;
        _fadingOut = true;
        // Each half gets half the time: a 4 second crossfade has a speed of 0.5 per second, so 2
        // seconds down and 2 up.
        _fadeSpeed = 2.0f / crossfadeSeconds;
        return;
    }
    _pendingMusic = path;
    _pendingLoop = loop;
    _fade = crossfadeSeconds > 0.0f ? 0.0f : 1.0f;
    _fadeSpeed = crossfadeSeconds > 0.0f ? 2.0f / crossfadeSeconds : 0.0f;
    StartPending();
}

void AudioSystem::StartPending()
{
    std::string path = std::move(_pendingMusic);
    _pendingMusic.clear();
    _fadingOut = false;
    AudioClipId clip = GetClip(path);
    if (clip < 0)
    {
        // The old track has to go here as well, since a direct start reaches this point with it
        // still playing.
        _device->StopMusic();
        _music.clear();
        return;
    }
    _music = path;
    _device->PlayMusic(clip, _pendingLoop, MusicVolume());
}

void AudioSystem::StopMusic(float fadeSeconds)
{
    if (fadeSeconds > 0.0f && !_music.empty())
    {
        // Forgets a track waiting in a crossfade, so that Update ends in silence instead of
        // starting it.
        _pendingMusic.clear();
        _fadingOut = true;
        _fadeSpeed = 1.0f / fadeSeconds;
        return;
    }
    _device->StopMusic();
    _music.clear();
    _pendingMusic.clear();
    _fadingOut = false;
    // Back to full, or a later start without a fade-in could inherit a faded level.
    _fade = 1.0f;
}

void AudioSystem::Update(float dt)
{
    if (_fadingOut)
    {
        _fade = std::max(0.0f, _fade - _fadeSpeed * dt);
        ApplyMusicVolume();
        if (_fade > 0.0f)
            return;
        if (_pendingMusic.empty())
        {
            StopMusic();
            return;
        }
        // The fade is 0 here and its speed is kept, so the new track starts silent and rises in
        // the following updates.
        StartPending();
        return;
    }
    if (_fade < 1.0f && !_music.empty())
    {
        _fade = _fadeSpeed > 0.0f ? std::min(1.0f, _fade + _fadeSpeed * dt) : 1.0f;
        ApplyMusicVolume();
    }
}

void AudioSystem::PlayEffect(const std::string& path, float volume)
{
    AudioClipId clip = GetClip(path);
    float level = EffectsVolume() * std::clamp(volume, 0.0f, 1.0f);
    if (clip >= 0 && level > 0.0f)
        _device->PlayEffect(clip, level);
}

void AudioSystem::StopAllEffects()
{
    _device->StopAllEffects();
}

bool AudioSystem::SetParameter(std::string_view name, float decibels)
{
    auto it = _parameters.find(name);
    if (it == _parameters.end())
    {
        Log::Error("Audio mixer has no parameter {0}.", name);
        return false;
    }
    // The clamp lets a fade run to any target without leaving the range, and the playing music
    // follows at once; effects pick up the new level when they next start.
    it->second = std::clamp(decibels, SilentDecibels, MaxDecibels);
    ApplyMusicVolume();
    return true;
}

float AudioSystem::GetParameter(std::string_view name) const
{
    auto it = _parameters.find(name);
    return it == _parameters.end() ? SilentDecibels : it->second;
}

Tween AudioSystem::FadeParameter(const std::string& name, float decibels, float seconds)
{
    // The name is captured by value because the tween outlives this call; it also holds this
    // object, which must exist for as long as the tween runs.
    return Tweens::To<float>(
               _runtime, [this, name] { return GetParameter(name); },
               [this, name](const float& value) { SetParameter(name, value); }, decibels, seconds)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
}

float AudioSystem::MusicVolume() const
{
    return DecibelsToLinear(GetParameter("MasterVolume")) * DecibelsToLinear(GetParameter("MusicVolume")) *
           _fade;
}

float AudioSystem::EffectsVolume() const
{
    return DecibelsToLinear(GetParameter("MasterVolume")) * DecibelsToLinear(GetParameter("SfxVolume"));
}

void AudioSystem::ApplyMusicVolume()
{
    _device->SetMusicVolume(MusicVolume());
}

} // namespace Engine
