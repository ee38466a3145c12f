// The audio service inside the whole start-up, as a host runs it: bound in the main scene, given
// the save by the game manager, muted for a world switch and rebuilt for the new world.
#include "AudioManagerTestDevice.h"
#include "app/DiContainer.h"
#include "app/GameLauncher.h"
#include "app/GameManager.h"
#include "app/MainGameLoader.h"
#include "app/ProjectContext.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "services/AudioManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace ZembraClicker::Tests
{
namespace
{
namespace fs = std::filesystem;

// One step at 60 frames per second, in seconds; the frame limits below count in it, so 600 steps
// are 10 s of game time.
constexpr float Frame = 1.0f / 60.0f;

class AudioManagerStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Named after the running test, so tests don't load each other's saves; the removal below
        // clears what an interrupted run left.
        dataDir = fs::temp_directory_path() /
                  ("zembra_audio_start_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dataDir);
        runtime = std::make_unique<Engine::Runtime>();
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = dataDir;
        app->streamingAssetsPath = ZEMBRA_CONTENT_DIR;
        runtime->AddService(std::move(app));
        runtime->AddService<Engine::IFileStore>(std::make_unique<Engine::PosixFileStore>());
        // The runtime owns the device. This plain pointer is kept to inspect the recordings and is
        // valid only until TearDown resets the runtime.
        device = &static_cast<RecordingAudioDevice&>(
            runtime->AddService<Engine::IAudioDevice>(std::make_unique<RecordingAudioDevice>()));
        LaunchGame(*runtime);
        context = runtime->GetService<ProjectContext>();
    }
    void TearDown() override
    {
        // The runtime goes before its data folder, so nothing it still holds or writes while
        // shutting down outlives the removal.
        runtime.reset();
        fs::remove_all(dataDir);
    }

    // Null until the current scene's game has loaded. The checks run in this order because each
    // needs the one before it. The scene container is fetched anew on every call, since a world
    // switch replaces the scene.
    AudioManager* LoadedAudio() const
    {
        DiContainer* scene = context->SceneContainer();
        if (!scene || !scene->HasBinding<GameManager>() || !scene->Resolve<GameManager>().IsGameLoaded())
            return nullptr;
        return &scene->Resolve<AudioManager>();
    }
    AudioManager& RunUntilLoaded()
    {
        for (int frame = 0; frame < 600 && !LoadedAudio(); ++frame)
            runtime->Step(Frame);
        // Throws because a fatal gtest assertion can't be used in a function that returns a value;
        // gtest reports the exception as a failure of the test.
        if (!LoadedAudio())
            throw std::runtime_error("the game did not load within 10 s");
        return *LoadedAudio();
    }
    // Steps until the summed frame time reaches the given seconds, so the last step may run
    // slightly past it.
    void Frames(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += Frame)
            runtime->Step(Frame);
    }
    float Master() const
    {
        return runtime->Service<Engine::AudioSystem>().GetParameter(AudioManager::MasterVolumeParameter);
    }
    std::string MusicPath() const { return device->Music.empty() ? "" : device->Music.back().Clip; }

    fs::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    RecordingAudioDevice* device = nullptr;
    ProjectContext* context = nullptr;
};

TEST_F(AudioManagerStartupTest, TheFirstWorldsThemeStartsOnceLoadedAndFadesIn)
{
    AudioManager& audio = RunUntilLoaded();
    EXPECT_FALSE(audio.IsMuted());
    EXPECT_TRUE(audio.MusicIsInited());
    // The pattern ends at the dot, so world and clip name are fixed but the file extension is not.
    EXPECT_NE(MusicPath().find("maincontent_dragons/audio/music_main."), std::string::npos) << MusicPath();
    Frames(1.2f);
    // Compared exactly: by now the fade must have landed on its target, not merely come near it.
    EXPECT_EQ(Master(), AudioManager::MasterOnDecibels);
    EXPECT_FLOAT_EQ(device->MusicVolume, 1.0f);
}

TEST_F(AudioManagerStartupTest, AWorldSwitchFadesOutFirstThenTheNewWorldPlaysWithTheSameOptions)
{
    AudioManager& dragons = RunUntilLoaded();
    Frames(1.2f);
    dragons.SetSfxIsOn(false);
    // The map window saves before it switches.
    context->SceneContainer()->Resolve<SaveManager>().SaveNow();

    // The switch destroys this manager along with its scene. The handle can still be asked whether
    // it lives, which the reference cannot.
    Engine::Handle<AudioManager> old = dragons.GetHandle<AudioManager>();
    context->Container().Resolve<MainGameLoader>().LoadMonsters();
    EXPECT_TRUE(dragons.IsMuted()) << "the switch mutes the sound as it starts";
    Frames(0.5f);
    ASSERT_TRUE(old.IsAlive());
    EXPECT_LT(Master(), -3.0f) << "the sound fades out while the loading screen comes in";

    for (int frame = 0; frame < 120 && old.IsAlive(); ++frame)
        runtime->Step(Frame);
    // Must hold before waiting for the next world: with the old scene still up, RunUntilLoaded
    // could return the old manager without stepping a frame.
    ASSERT_FALSE(old.IsAlive());
    AudioManager& monsters = RunUntilLoaded();
    EXPECT_NE(MusicPath().find("maincontent_monsters/audio/music_main."), std::string::npos) << MusicPath();
    EXPECT_FALSE(monsters.SfxIsOn()) << "the options come with the save into the new scene";
    EXPECT_TRUE(monsters.MusicIsOn());
    Frames(1.2f);
    EXPECT_EQ(Master(), AudioManager::MasterOnDecibels);
    // Looks at the mixer as well as the flag, to show that the restored option really silences the
    // effects.
    EXPECT_EQ(runtime->Service<Engine::AudioSystem>().GetParameter(AudioManager::SfxVolumeParameter),
              AudioManager::OffDecibels);
}

} // namespace
} // namespace ZembraClicker::Tests
