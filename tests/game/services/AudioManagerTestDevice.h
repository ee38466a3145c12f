/*
 * Stands in for a real device: loading a clip hands out an id and keeps its path, and a later play
 * turns that id back into the path for the record. Music and effects go into separate lists in
 * call order, which tests read, clear and compare. Stopping music or setting its volume changes
 * only the current state, so earlier records keep the volume they started with.
 */
#pragma once
// A sound device for tests: plays nothing, remembers every call by the clip's file name.
#include "engine/audio/AudioDevice.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ZembraClicker::Tests
{

class RecordingAudioDevice final : public Engine::IAudioDevice
{
public:
    struct Play
    {
        std::string Clip; // the clip file's path, "/" separated
        bool Loop = false;
        float Volume = 0.0f;
    };

    Engine::AudioClipId LoadClip(const std::string& path) override
    {
        // Ids start at 1 and rise with each load. Entries are never erased, so loading one path
        // twice gives two ids.
        const Engine::AudioClipId id = static_cast<Engine::AudioClipId>(_paths.size()) + 1;
        _paths[id] = std::filesystem::path(path).generic_string();
        return id;
    }
    void UnloadClip(Engine::AudioClipId) override {}
    void PlayMusic(Engine::AudioClipId clip, bool loop, float volume) override
    {
        Music.push_back({PathOf(clip), loop, volume});
        MusicPlaying = true;
        MusicVolume = volume;
    }
    void StopMusic() override
    {
        ++MusicStops;
        MusicPlaying = false;
    }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }
    void PlayEffect(Engine::AudioClipId clip, float volume) override
    {
        Effects.push_back({PathOf(clip), false, volume});
    }
    void StopAllEffects() override {}

    // The file name without folder and extension of the last music started; empty when none.
    std::string CurrentMusicName() const
    {
        return MusicPlaying && !Music.empty() ? std::filesystem::path(Music.back().Clip).stem().string() : "";
    }
    std::vector<std::string> EffectNames() const
    {
        std::vector<std::string> names;
        for (const Play& play : Effects)
            names.push_back(std::filesystem::path(play.Clip).stem().string());
        return names;
    }

    std::vector<Play> Music;
    std::vector<Play> Effects;
    int MusicStops = 0;
    bool MusicPlaying = false;
    // Below zero until the first play or volume call, so an untouched volume can't pass for
    // silence.
    float MusicVolume = -1.0f;

private:
    std::string PathOf(Engine::AudioClipId clip) const
    {
        const auto found = _paths.find(clip);
        // An id that was never handed out shows up as "?" in a record.
        return found == _paths.end() ? "?" : found->second;
    }
    std::map<Engine::AudioClipId, std::string> _paths;
};

} // namespace ZembraClicker::Tests
