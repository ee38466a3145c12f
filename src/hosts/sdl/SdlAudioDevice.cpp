#include "hosts/sdl/SdlAudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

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
    std::vector<Engine::AudioClipId> decoding;
    {
        std::lock_guard guard(_lock);
        _music = {};
        for (const auto& [id, future] : _decoding)
            decoding.push_back(id);
    }
    for (Engine::AudioClipId id : decoding)
        WaitForDecoder(id);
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
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (!error && bytes >= DecodeAsideBytes)
    {
        Engine::AudioClipId id = ++_lastId;
        std::lock_guard guard(_lock);
        _decoding[id] = std::async(std::launch::async,
                                   [this, id, path]
                                   {
                                       Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
                                       std::lock_guard decoded(_lock);
                                       if (!chunk)
                                       {
                                           _failedDecodes.push_back("Cannot load audio clip " + path + ": " +
                                                                    Mix_GetError());
                                           return;
                                       }
                                       _chunks[id] = chunk;
                                       StartWantedMusicIfReady();
                                   });
        return id;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
    {
        Engine::Log::Warning("Cannot load audio clip {0}: {1}", path, Mix_GetError());
        return -1;
    }
    Engine::AudioClipId id = ++_lastId;
    std::lock_guard guard(_lock);
    _chunks[id] = chunk;
    return id;
}

void SdlAudioDevice::WaitForDecoder(Engine::AudioClipId clip)
{
    std::future<void> decoder;
    {
        std::lock_guard guard(_lock);
        auto it = _decoding.find(clip);
        if (it == _decoding.end())
            return;
        decoder = std::move(it->second);
        _decoding.erase(it);
    }
    // The decoder takes the lock to hand its chunk over: waiting while holding it would never end.
    decoder.wait();
}

void SdlAudioDevice::ReportFailedDecodes()
{
    for (const std::string& failure : _failedDecodes)
        Engine::Log::Warning("{0}", failure);
    _failedDecodes.clear();
}

void SdlAudioDevice::StartWantedMusicIfReady()
{
    auto it = _chunks.find(_music.clip);
    if (it == _chunks.end())
        return;
    Mix_Volume(MusicChannel, _music.volume);
    Mix_PlayChannel(MusicChannel, it->second, _music.loop ? -1 : 0);
    _music.clip = -1;
}

void SdlAudioDevice::UnloadClip(Engine::AudioClipId clip)
{
    WaitForDecoder(clip);
    std::lock_guard guard(_lock);
    ReportFailedDecodes();
    if (_music.clip == clip)
        _music = {};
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
    if (!_open)
        return;
    std::lock_guard guard(_lock);
    ReportFailedDecodes();
    if (!_chunks.contains(clip) && !_decoding.contains(clip))
        return;
    // What played goes now, as it did when the new clip was ready at once.
    Mix_HaltChannel(MusicChannel);
    _music = {clip, loop, MixVolume(volume)};
    StartWantedMusicIfReady();
}

void SdlAudioDevice::StopMusic()
{
    if (!_open)
        return;
    std::lock_guard guard(_lock);
    _music = {};
    Mix_HaltChannel(MusicChannel);
}

void SdlAudioDevice::SetMusicVolume(float volume)
{
    if (!_open)
        return;
    std::lock_guard guard(_lock);
    _music.volume = MixVolume(volume);
    Mix_Volume(MusicChannel, MixVolume(volume));
}

void SdlAudioDevice::PlayEffect(Engine::AudioClipId clip, float volume)
{
    if (!_open || volume <= 0.0f)
        return;
    // Effects are short and decoded in place; a long clip played as one waits for its decoder.
    WaitForDecoder(clip);
    std::lock_guard guard(_lock);
    ReportFailedDecodes();
    auto it = _chunks.find(clip);
    if (it == _chunks.end())
        return;
    int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StopAllEffects()
{
    if (!_open)
        return;
    std::lock_guard guard(_lock);
    for (int channel = 1; channel < Mix_AllocateChannels(-1); ++channel)
        Mix_HaltChannel(channel);
}

} // namespace ZembraHost
