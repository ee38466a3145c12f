/*
 * Plays clips through SDL_mixer with three kinds of thread at work: the caller's, the one that
 * opens the device, and one for each long clip being decoded. They share the chunks, the wanted
 * music and the device state under _lock, which is not held during the slow decoding. PlayMusic
 * records a wish, and StartWantedMusicIfReady fulfils it once the clip's chunk is there.
 * Destruction joins the opening thread, waits for the decoders, and only then frees the chunks and
 * closes the mixer.
 */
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
// Scales 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float volume)
{
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice()
    : SdlAudioDevice([](const std::stop_token&, std::string& failure) { return OpenMixer(failure); })
{
}

SdlAudioDevice::SdlAudioDevice(Opener opener) : _opener(std::move(opener))
{
    _opening = std::jthread(
        [this](const std::stop_token& stop)
        {
            OpenAndDecodeWaitingClips(stop);
            // SDL keeps its error text per thread and frees it by itself only on its own threads.
            SDL_TLSCleanup();
        });
}

bool SdlAudioDevice::OpenMixer(std::string& failure)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        failure = std::string("No audio device: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        failure = std::string("No audio output: ") + Mix_GetError();
        // Undoes the first step, so a failed open leaves nothing for the destructor to close; it
        // returns early unless the state is Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlAudioDevice::OpenAndDecodeWaitingClips(const std::stop_token& stop)
{
    std::string failure;
    const bool opened = _opener(stop, failure);
    if (opened)
    {
        // Nobody else calls the mixer before the state below says it is open.
        Mix_AllocateChannels(24);
        Mix_ReserveChannels(1);
    }
    std::vector<ClipToDecode> clips;
    {
        // The state changes and the queue is taken under one lock, so a clip loaded at this moment
        // is either in the queue or its caller already sees the device open. The ids move to
        // _decodingAfterOpen to stay known while their chunks are made.
        std::lock_guard guard(_lock);
        _state = opened ? DeviceState::Open : DeviceState::Silent;
        if (!opened)
        {
            _warnings.push_back(failure);
            _waitingForDevice.clear();
            return;
        }
        clips = std::exchange(_waitingForDevice, {});
        for (const ClipToDecode& clip : clips)
            _decodingAfterOpen.insert(clip.id);
    }
    for (const ClipToDecode& clip : clips)
    {
        // The device is going: what was not decoded yet has nothing to free.
        if (stop.stop_requested())
            return;
        // Decoded without the lock, so the game's calls do not wait for it. The clip may be
        // unloaded meanwhile, which is why its id is looked up again afterwards.
        Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
        std::lock_guard guard(_lock);
        if (!_decodingAfterOpen.erase(clip.id))
        {
            if (chunk)
                Mix_FreeChunk(chunk); // unloaded while it was being decoded
            continue;
        }
        AcceptDecoded(clip.id, clip.path, chunk);
    }
}

SdlAudioDevice::~SdlAudioDevice()
{
    // A quit during the open waits for it, so whatever it opened is closed here.
    _opening.request_stop();
    if (_opening.joinable())
        _opening.join();
    std::vector<Engine::AudioClipId> decoding;
    {
        std::lock_guard guard(_lock);
        ReportWarnings();
        if (_state != DeviceState::Open)
            return;
        // With no music wanted, a decoder that finishes from here on stores its chunk without
        // starting it.
        _music = {};
        // The ids are copied because WaitForDecoder takes the lock itself and erases from
        // _decoding.
        for (const auto& [id, future] : _decoding)
            decoding.push_back(id);
    }
    for (Engine::AudioClipId id : decoding)
        WaitForDecoder(id);
    // Playback stops before the chunks are freed, as the mixer reads from them while they play.
    // The decoders are done by now, so _chunks holds whatever they made.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : _chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::IsOpen() const
{
    std::lock_guard guard(_lock);
    return _state == DeviceState::Open;
}

bool SdlAudioDevice::IsOpening() const
{
    std::lock_guard guard(_lock);
    return _state == DeviceState::Opening;
}

bool SdlAudioDevice::IsMusicPlaying() const
{
    std::lock_guard guard(_lock);
    return _state == DeviceState::Open && Mix_Playing(MusicChannel) != 0;
}

// Takes one of four ways: a silent device hands out an id with no clip behind it, an opening one
// queues the clip, a big file goes to a decoder thread, and a small one is decoded here. Only the
// last can report failure as -1; the queued and threaded ways return their id before the outcome
// is known.
Engine::AudioClipId SdlAudioDevice::LoadClip(const std::string& path)
{
    {
        std::lock_guard guard(_lock);
        ReportWarnings();
        if (_state == DeviceState::Silent)
            return ++_lastId; // silent, but the game's bookkeeping goes on
        if (_state == DeviceState::Opening)
        {
            Engine::AudioClipId id = ++_lastId;
            _waitingForDevice.push_back({id, path});
            return id;
        }
    }
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    // A file of 300,000 bytes is decoded aside, one of 200,000 at once (the limit is 262,144).
    // When the size cannot be read, the load in place below reports the failure.
    if (!error && bytes >= DecodeAsideBytes)
    {
        Engine::AudioClipId id = ++_lastId;
        std::lock_guard guard(_lock);
        _decoding[id] = std::async(std::launch::async,
                                   [this, id, path]
                                   {
                                       // As on the opening thread: SDL's error text for this one.
                                       struct ErrorTextCleanup
                                       {
                                           // Declared first, so destroyed last: AcceptDecoded must
                                           // still be able to read this thread's error text.
                                           ~ErrorTextCleanup() { SDL_TLSCleanup(); }
                                       } cleanup;
                                       Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
                                       std::lock_guard decoded(_lock);
                                       AcceptDecoded(id, path, chunk);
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

// Has to run on the thread that decoded the clip, because Mix_GetError returns the calling
// thread's text.
void SdlAudioDevice::AcceptDecoded(Engine::AudioClipId id, const std::string& path, Mix_Chunk* chunk)
{
    if (!chunk)
    {
        _warnings.push_back("Cannot load audio clip " + path + ": " + Mix_GetError());
        return;
    }
    _chunks[id] = chunk;
    StartWantedMusicIfReady();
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
        // The future is moved out and its entry erased under the lock, so a second call for the
        // same clip returns at once.
        _decoding.erase(it);
    }
    // The decoder takes the lock to hand its chunk over: waiting while holding it would never end.
    decoder.wait();
}

// Call with _lock held, from the game's thread and not from a decoder.
void SdlAudioDevice::ReportWarnings()
{
    for (const std::string& warning : _warnings)
        Engine::Log::Warning("{0}", warning);
    _warnings.clear();
}

// Call with _lock held. A clip is known from the moment it is queued or handed to a decoder, so
// music can be asked for before its chunk exists; -1 and the ids given out in silence are not.
bool SdlAudioDevice::IsKnownClip(Engine::AudioClipId clip) const
{
    return _chunks.contains(clip) || _decoding.contains(clip) || _decodingAfterOpen.contains(clip) ||
           std::ranges::any_of(_waitingForDevice, [clip](const ClipToDecode& c) { return c.id == clip; });
}

void SdlAudioDevice::StartWantedMusicIfReady()
{
    auto it = _chunks.find(_music.clip);
    if (it == _chunks.end())
        return;
    Mix_Volume(MusicChannel, _music.volume);
    Mix_PlayChannel(MusicChannel, it->second, _music.loop ? -1 : 0);
    // The wish is used up, so a chunk arriving later does not start the music again. Ids count up
    // from 1, so -1 matches no chunk.
    _music.clip = -1;
}

void SdlAudioDevice::UnloadClip(Engine::AudioClipId clip)
{
    // Waiting comes first: the decoder has then put its chunk in _chunks, where the code below
    // finds and frees it.
    WaitForDecoder(clip);
    std::lock_guard guard(_lock);
    ReportWarnings();
    if (_music.clip == clip)
        _music = {};
    std::erase_if(_waitingForDevice, [clip](const ClipToDecode& c) { return c.id == clip; });
    // If the opening thread is decoding this clip, the missing id tells it to free the chunk
    // itself.
    _decodingAfterOpen.erase(clip);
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
    std::lock_guard guard(_lock);
    ReportWarnings();
    if (_state == DeviceState::Silent || !IsKnownClip(clip))
        return;
    // What played goes now, as it did when the new clip was ready at once.
    if (_state == DeviceState::Open)
        Mix_HaltChannel(MusicChannel);
    // While the device is opening only the wish is kept, so the last of several requests wins.
    _music = {clip, loop, MixVolume(volume)};
    StartWantedMusicIfReady();
}

void SdlAudioDevice::StopMusic()
{
    std::lock_guard guard(_lock);
    _music = {};
    if (_state == DeviceState::Open)
        Mix_HaltChannel(MusicChannel);
}

void SdlAudioDevice::SetMusicVolume(float volume)
{
    std::lock_guard guard(_lock);
    // Kept as well as applied, so music still waiting for its clip starts at the new volume.
    _music.volume = MixVolume(volume);
    if (_state == DeviceState::Open)
        Mix_Volume(MusicChannel, MixVolume(volume));
}

void SdlAudioDevice::PlayEffect(Engine::AudioClipId clip, float volume)
{
    // A silent effect leaves before it could wait for a decoder.
    if (volume <= 0.0f)
        return;
    {
        std::lock_guard guard(_lock);
        ReportWarnings();
        // A click from before the device was open is not worth a wait.
        if (_state != DeviceState::Open || _decodingAfterOpen.contains(clip))
            return;
    }
    // Effects are short and decoded in place; a long clip played as one waits for its decoder.
    WaitForDecoder(clip);
    std::lock_guard guard(_lock);
    // Looked up only now, since the lock was free during the wait; a clip that failed to decode
    // has no chunk.
    auto it = _chunks.find(clip);
    if (it == _chunks.end())
        return;
    // -1 asks for a free channel outside the reserved music channel. With none free the result is
    // -1 and the effect is dropped.
    int channel = Mix_PlayChannel(-1, it->second, 0);
    // Set for each effect, because a channel keeps the volume of whatever it played before.
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StopAllEffects()
{
    std::lock_guard guard(_lock);
    if (_state != DeviceState::Open)
        return;
    // Starts at 1 to leave the music on channel 0 alone; Mix_AllocateChannels(-1) only returns the
    // count.
    for (int channel = 1; channel < Mix_AllocateChannels(-1); ++channel)
        Mix_HaltChannel(channel);
}

} // namespace ZembraHost
