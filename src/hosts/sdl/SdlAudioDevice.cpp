#include "hosts/sdl/SdlAudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace ZembraHost
{
namespace
{
int MixVolume(float volume)
{
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Engine::Log::Warning("No audio device: {0}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        Engine::Log::Warning("No audio output: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    Mix_ReserveChannels(1);
    _open = true;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!_open)
        return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : _chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Engine::AudioClipId SdlAudioDevice::LoadClip(const std::string& path)
{
    if (!_open)
        return ++_lastId; // silent, but the game's bookkeeping goes on
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
    {
        Engine::Log::Warning("Cannot load audio clip {0}: {1}", path, Mix_GetError());
        return -1;
    }
    Engine::AudioClipId id = ++_lastId;
    _chunks[id] = chunk;
    return id;
}

void SdlAudioDevice::UnloadClip(Engine::AudioClipId clip)
{
    auto it = _chunks.find(clip);
    if (it == _chunks.end())
        return;
    // A chunk may still be playing; stop the channels that use it first.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel))
            Mix_HaltChannel(channel);
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlAudioDevice::PlayMusic(Engine::AudioClipId clip, bool loop, float volume)
{
    auto it = _chunks.find(clip);
    if (!_open || it == _chunks.end())
        return;
    Mix_Volume(MusicChannel, MixVolume(volume));
    Mix_PlayChannel(MusicChannel, it->second, loop ? -1 : 0);
}

void SdlAudioDevice::StopMusic()
{
    if (_open)
        Mix_HaltChannel(MusicChannel);
}

void SdlAudioDevice::SetMusicVolume(float volume)
{
    if (_open)
        Mix_Volume(MusicChannel, MixVolume(volume));
}

void SdlAudioDevice::PlayEffect(Engine::AudioClipId clip, float volume)
{
    auto it = _chunks.find(clip);
    if (!_open || it == _chunks.end() || volume <= 0.0f)
        return;
    int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StopAllEffects()
{
    if (!_open)
        return;
    for (int channel = 1; channel < Mix_AllocateChannels(-1); ++channel)
        Mix_HaltChannel(channel);
}

} // namespace ZembraHost
