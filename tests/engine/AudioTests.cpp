/*
 * Tests AudioSystem through a fake device registered in the runtime as its IAudioDevice. The
 * fixture's tests call the audio system, move time on with runtime.Step and then read what reached
 * the device: clip loads, music starts and stops, effects and volumes. Problems are checked
 * through the captured log. The last test builds a bare runtime to cover the case of no device.
 */
#include "CaseName.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Records what the audio system asks of the host.
class RecordingDevice final : public IAudioDevice
{
public:
    // Ids are the number of loads so far, so the first is 1. A path containing "missing" fails
    // with -1 but is still noted in loads, which lets a test count the attempts.
    AudioClipId LoadClip(const std::string& path) override
    {
        loads.push_back(path);
        if (path.find("missing") != std::string::npos)
            return -1;
        ids[static_cast<AudioClipId>(loads.size())] = path;
        return static_cast<AudioClipId>(loads.size());
    }
    void UnloadClip(AudioClipId) override {}
    void PlayMusic(AudioClipId clip, bool loop, float volume) override
    {
        music.push_back(ids[clip] + (loop ? " loop" : " once"));
        musicVolume = volume;
    }
    void StopMusic() override { music.push_back("stop"); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(AudioClipId clip, float volume) override { effects.push_back({ids[clip], volume}); }
    void StopAllEffects() override {}

    std::map<AudioClipId, std::string> ids;
    std::vector<std::string> loads;
    std::vector<std::string> music;
    std::vector<std::pair<std::string, float>> effects;
    // A volume no test expects, so it shows that none has been sent yet.
    float musicVolume = -1.0f;
};

class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runtime takes ownership; device is only a plain pointer for looking inside and is
        // valid as long as the runtime lives.
        auto owned = std::make_unique<RecordingDevice>();
        device = owned.get();
        runtime.AddService<IAudioDevice>(std::move(owned));
        audio = &runtime.Service<AudioSystem>();
    }
    // Declared before the runtime, so it is destroyed after it and still captures while the
    // runtime shuts down.
    LogCapture log;
    Runtime runtime;
    RecordingDevice* device = nullptr;
    AudioSystem* audio = nullptr;
};

struct DecibelCase
{
    float decibels;
    float linear;
};
class DecibelMapping : public ::testing::TestWithParam<DecibelCase>
{
};
} // namespace

TEST_P(DecibelMapping, DecibelsToLinearAndBack)
{
    const DecibelCase& c = GetParam();
    EXPECT_NEAR(AudioSystem::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    // The way back is exact only above the floor: -120 dB becomes 0, and 0 gives SilentDecibels,
    // not -120.
    if (c.linear > 0.0f)
        EXPECT_NEAR(AudioSystem::LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.decibels;
    else
        EXPECT_FLOAT_EQ(AudioSystem::LinearToDecibels(c.linear), AudioSystem::SilentDecibels);
}

INSTANTIATE_TEST_SUITE_P(Levels, DecibelMapping,
                         ::testing::Values(DecibelCase{0.0f, 1.0f}, DecibelCase{-6.0206f, 0.5f},
                                           DecibelCase{-7.0f, 0.44668f}, DecibelCase{-20.0f, 0.1f},
                                           DecibelCase{-60.0f, 0.001f}, DecibelCase{-80.0f, 0.0f},
                                           DecibelCase{-120.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<DecibelCase>& row)
                         { return TestNames::CaseName(std::to_string(row.param.decibels) + "dB"); });

TEST_F(AudioTest, MixerLevelsAddUpAndSilenceSendsNothing)
{
    audio->PlayMusic("theme.wav");
    EXPECT_EQ(device->music, (std::vector<std::string>{"theme.wav loop"}));
    EXPECT_FLOAT_EQ(device->musicVolume, 1.0f);
    EXPECT_TRUE(audio->SetParameter("MasterVolume", -6.0206f));
    EXPECT_TRUE(audio->SetParameter("MusicVolume", -6.0206f));
    // Levels in decibels add up, so their linear factors multiply: 0.5 for the master times 0.5
    // for the music is 0.25. The change reaches the track already playing.
    EXPECT_NEAR(device->musicVolume, 0.25f, 1e-4f);
    EXPECT_TRUE(audio->SetParameter("SfxVolume", -7.0f));
    audio->PlayEffect("click.wav", 0.5f);
    ASSERT_EQ(device->effects.size(), 1u);
    // Master 0.5 times effects 0.44668 times the call's own 0.5, about 0.112. The music level,
    // still at half, plays no part.
    EXPECT_NEAR(device->effects[0].second, 0.5f * 0.44668f * 0.5f, 1e-4f);

    audio->SetParameter("MasterVolume", -80.0f);
    EXPECT_FLOAT_EQ(device->musicVolume, 0.0f);
    audio->PlayEffect("click.wav");
    EXPECT_EQ(device->effects.size(), 1u) << "a silent effect is not sent";
    // A level under the floor is accepted but stored as -80.
    audio->SetParameter("MasterVolume", -500.0f);
    EXPECT_FLOAT_EQ(audio->GetParameter("MasterVolume"), -80.0f);

    EXPECT_FALSE(audio->SetParameter("VoiceVolume", 0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio mixer has no parameter VoiceVolume."));
}

TEST_F(AudioTest, ClipsAreLoadedOnceAndUnreadableOnesAreLoggedOnce)
{
    audio->PlayEffect("click.wav");
    audio->PlayEffect("click.wav");
    audio->PlayEffect("missing.wav");
    audio->PlayEffect("missing.wav");
    // The second request for missing.wav does not reach the device: a failed load is remembered
    // just like a good one.
    EXPECT_EQ(device->loads, (std::vector<std::string>{"click.wav", "missing.wav"}));
    EXPECT_EQ(device->effects.size(), 2u);
    int reports = 0;
    for (const auto& entry : log.Entries())
        reports += entry.message == "Audio clip missing.wav cannot be loaded.";
    EXPECT_EQ(reports, 1);
}

TEST_F(AudioTest, CrossfadeFadesTheOldTrackOutThenTheNewOneIn)
{
    audio->PlayMusic("main.wav");
    // The one second is split in two halves. After 0.25 s the old track is at 0.5 and still the
    // current one, at 0.5 s the tracks change over at volume 0, and by 1 s the new one is at full
    // volume.
    audio->PlayMusic("boost.wav", true, 1.0f);
    runtime.Step(0.25f);
    EXPECT_NEAR(device->musicVolume, 0.5f, 1e-4f);
    EXPECT_EQ(audio->CurrentMusic(), "main.wav");
    runtime.Step(0.25f);
    EXPECT_EQ(device->music, (std::vector<std::string>{"main.wav loop", "boost.wav loop"}));
    EXPECT_FLOAT_EQ(device->musicVolume, 0.0f);
    runtime.Step(0.25f);
    EXPECT_NEAR(device->musicVolume, 0.5f, 1e-4f);
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(device->musicVolume, 1.0f);

    audio->StopMusic(0.5f);
    runtime.Step(0.25f);
    // Music that is fading out still counts as playing; the device gets its "stop" only when the
    // fade ends.
    EXPECT_TRUE(audio->IsMusicPlaying());
    runtime.Step(0.25f);
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(device->music.back(), "stop");
}

TEST_F(AudioTest, MixerLevelsFadeWithATween)
{
    audio->PlayMusic("main.wav");
    Tween fade = audio->FadeParameter("MusicVolume", -80.0f, 1.0f);
    runtime.Step(0.5f);
    // The tween moves evenly in decibels, not in loudness: halfway from 0 to -80 is -40 dB, which
    // is a linear 10^(-40/20) = 0.01.
    EXPECT_NEAR(audio->GetParameter("MusicVolume"), -40.0f, 1e-3f);
    EXPECT_NEAR(device->musicVolume, 0.01f, 1e-4f);
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(device->musicVolume, 0.0f);
    EXPECT_FALSE(fade.IsActive());
}

TEST(AudioSystem, WithoutAHostDeviceItPlaysSilently)
{
    Runtime runtime;
    auto& audio = runtime.Service<AudioSystem>();
    // No IAudioDevice is registered here, yet the system must accept calls and keep track of the
    // music.
    audio.PlayMusic("main.wav");
    audio.PlayEffect("click.wav");
    EXPECT_TRUE(audio.IsMusicPlaying());
}
