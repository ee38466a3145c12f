// The audio service in a main scene reduced to what it talks to: the bundle of a test world, the
// configuration and save services, the game manager, and a sound device that records each call.
#include "AudioManagerTestDevice.h"
#include "app/GameInstaller.h"
#include "app/GameManager.h"
#include "app/LoadingScreenBuilder.h"
#include "app/LoadingScreenSplashHandler.h"
#include "config/ConfigsManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AudioManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ZembraClicker::Tests
{
namespace
{
namespace fs = std::filesystem;
using Sound = AudioManager::SoundId;

// Twenty frames make a second, so Frames(1.2f) takes 24 steps.
constexpr float FrameSeconds = 0.05f;

// The sounds every case starts from unless it writes its own document.
const char* const StandardConfig = R"({"AudioClipInfoList": [
    {"SoundId": 1, "ClipName": "music_main"},
    {"SoundId": 2, "ClipName": "music_boost"},
    {"SoundId": 5, "ClipName": "sfx_click"},
    {"SoundId": 8, "ClipName": "sfx_merge"},
    {"SoundId": 10, "ClipName": "sfx_bonus"},
    {"SoundId": 14, "ClipName": "sfx_whoosh"}]})";
// One file for each ClipName in StandardConfig. A test that wants a clip to be missing passes a
// shorter list to AddClips instead.
const std::vector<std::string> StandardClips = {"music_main", "music_boost", "sfx_click",
                                                "sfx_merge",  "sfx_bonus",   "sfx_whoosh"};

// Gives each test its own content and save folder on disk. A test writes its config and clips
// first, then calls Build, because the sound list is already read while the scene is being built;
// after that it drives time with LoadAndSettle and Frames.
class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder carries the test's name, so tests of this file running at once in separate
        // processes don't delete each other's files.
        root =
            fs::temp_directory_path() /
            ("zembra_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Parameterised names carry a "/".
        std::string name = root.filename().string();
        for (char& c : name)
            if (c == '/')
                c = '_';
        root = root.parent_path() / name;
        // A run that was cut short never reached TearDown, and its leftover save would change what
        // a new player starts with.
        fs::remove_all(root);
        bundle = root / "assets" / "IdlerBundles" / "maincontent_dragons";
        // The audio folder has to exist before AddClips runs: an ofstream creates a file but no
        // folder, and would fail without a word.
        fs::create_directories(bundle / "audio");
        // The real world's documents, so that the game manager finds its configuration.
        for (const char* document : {"GameItems.json", "Balance.json", "Rooms.json"})
            fs::copy_file(fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / "maincontent_dragons" / document,
                          bundle / document);
    }
    void TearDown() override
    {
        // The scene and services go first, so that nothing is still using the folder when it is
        // deleted.
        Shutdown();
        fs::remove_all(root);
    }

    // The temporary stream closes at the end of the statement, so the text is complete on disk
    // before Build reads it.
    void WriteConfig(const std::string& text) const { std::ofstream(bundle / "AudioConfig.json") << text; }
    // Four bytes are no playable sound, but the recording device never opens the file; it only has
    // to exist under the right name.
    void AddClips(const std::vector<std::string>& names) const
    {
        for (const auto& name : names)
            std::ofstream(bundle / "audio" / (name + ".wav")) << "RIFF";
    }
    void WriteStandardSounds() const
    {
        WriteConfig(StandardConfig);
        AddClips(StandardClips);
    }

    // A fresh main scene over the test world; the save folder survives it.
    void Build()
    {
        // Lets a test call Build a second time to play the next scene: the old scene and its
        // services are gone before new ones open the same save folder.
        Shutdown();
        runtime = std::make_unique<Engine::Runtime>();
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = root / "data";
        app->streamingAssetsPath = root / "assets";
        runtime->AddService(std::move(app));
        // The runtime takes ownership and hands back the interface. The downcast holds because the
        // object added here is a RecordingAudioDevice; the pointer is good until Shutdown.
        device = &static_cast<RecordingAudioDevice&>(
            runtime->AddService<Engine::IAudioDevice>(std::make_unique<RecordingAudioDevice>()));
        bundles = std::make_unique<AssetBundlesManager>(root / "assets");
        configs = std::make_unique<ConfigsManager>(*bundles);
        // Comes last of the three services because its defaults are made from the bundles and the
        // configuration.
        saves = std::make_unique<SaveManager>(runtime->GetClock(), files, root / "data",
                                              GameInstaller::MakeSaveDefaults(*bundles, *configs));

        // Stays open until Build returns, so creating the objects and both Construct calls happen
        // inside it.
        Engine::Runtime::BuildScope scope(*runtime);
        auto& loadingScreen =
            LoadingScreenBuilder::Build(runtime->CreateObject("LoadingScreen"), ZEMBRA_CONTENT_DIR);
        loadingScreen.Init();
        gameManager = &runtime->CreateObject("GameManager").AddComponent<GameManager>();
        audio = &runtime->CreateObject("AudioManager").AddComponent<AudioManager>();
        // Both components must exist before either is constructed: the game manager is given the
        // audio component, and the audio component is given the manager's OnGameLoaded event.
        gameManager->Construct(*configs, *saves, *bundles, loadingScreen, nullptr, nullptr, nullptr, audio,
                               {});
        audio->Construct(gameManager->OnGameLoaded, *saves, *bundles);
    }

    // Can be called at any time, even before the first Build or twice in a row, since resetting an
    // empty pointer does nothing.
    void Shutdown()
    {
        // Scene objects first: they hold subscriptions to the services.
        runtime.reset();
        // The services go in the reverse of the order they were built in, as the saves were made
        // from the configuration and bundles, and the configuration from the bundles.
        saves.reset();
        configs.reset();
        bundles.reset();
        // These three pointed at objects the runtime owned, so they would dangle from here on.
        device = nullptr;
        audio = nullptr;
        gameManager = nullptr;
    }

    void Frames(float seconds)
    {
        // The small tolerance absorbs the rounding error of adding 0.05 again and again. For 0.2
        // seconds the steps start at 0, 0.05, 0.1 and 0.15; without it, a sum landing just under
        // 0.2 would add a fifth. A part of a frame counts as a whole one: 0.12 seconds take three
        // steps.
        for (float t = 0.0f; t < seconds - 1e-4f; t += FrameSeconds)
            runtime->Step(FrameSeconds);
    }

    // The start sequence runs in the first frame; then the master level has a second to fade in.
    void LoadAndSettle()
    {
        runtime->Step(FrameSeconds);
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // with a game that hasn't loaded.
        ASSERT_TRUE(gameManager->IsGameLoaded());
        // The 0.2 seconds beyond the fade make sure its last step has run, so tests can compare
        // levels exactly.
        Frames(1.2f);
    }

    // Reads the mixer itself, in decibels, and not what the audio manager believes it has set.
    float Level(const char* parameter) const
    {
        return runtime->Service<Engine::AudioSystem>().GetParameter(parameter);
    }
    // Counts the routines of the whole runtime, not just the audio fades, so tests compare it with
    // a count taken while idle.
    int RunningRoutines() const { return runtime->Service<Engine::RoutineScheduler>().RunningCount(); }

    fs::path root;
    fs::path bundle;
    std::unique_ptr<AssetBundlesManager> bundles;
    std::unique_ptr<ConfigsManager> configs;
    Engine::PosixFileStore files;
    std::unique_ptr<SaveManager> saves;
    // Owns the scene objects and the sound device, to which the three raw pointers below lead.
    std::unique_ptr<Engine::Runtime> runtime;
    RecordingAudioDevice* device = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audio = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The sound list and what a played sound finds in it.

struct SoundListCase
{
    // Also becomes the end of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    std::string Name;
    std::optional<std::string> Config; // none: no AudioConfig.json in the bundle
    std::vector<std::string> Clips;
    std::vector<std::pair<Sound, std::string>> ExpectedList; // "" = entry without a clip
    // True when building the scene must log that the config can't be loaded. A valid document that
    // merely has no list isn't such a case.
    bool ConfigUnusable = false;
    Sound Played = Sound::Merge;
    std::string ExpectedEffect; // "" = nothing reaches the device
    std::string ExpectedError;  // "" = no error when played
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const SoundListCase& c, std::ostream* os)
{
    *os << c.Name;
}

class AudioSoundListTest : public AudioManagerTest, public ::testing::WithParamInterface<SoundListCase>
{
};

// Checks each document in two stages: first the list that Build makes of it, entry by entry and in
// order, then what a single PlaySound finds in that list. The log is cleared between the stages,
// so errors from loading don't count against the played sound.
TEST_P(AudioSoundListTest, BuildsTheListAndPlaysTheFirstEntryOfAnId)
{
    const SoundListCase& c = GetParam();
    if (c.Config)
        WriteConfig(*c.Config);
    AddClips(c.Clips);
    // The music needs a sound too, or every case would also log that it cannot find one.
    AddClips({"music_main"});

    // Has to be open before Build, because a config that can't be used is reported while the scene
    // is being built.
    Engine::LogCapture log;
    Build();
    // Comparing with the flag checks both directions: a bad document must log the error and a
    // usable one must not.
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "Can't load audio config"), c.ConfigUnusable);

    // An ASSERT, because the loop below indexes the real list by the length of the expected one.
    ASSERT_EQ(audio->SoundsList().size(), c.ExpectedList.size());
    for (std::size_t i = 0; i < c.ExpectedList.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto& entry = audio->SoundsList()[i];
        EXPECT_EQ(entry.Id, c.ExpectedList[i].first);
        // An entry whose file isn't in the bundle stays in the list with an empty Clip, which is
        // read here as "".
        EXPECT_EQ(entry.Clip ? entry.Clip->stem().string() : "", c.ExpectedList[i].second);
    }

    LoadAndSettle();
    // From here on only the played sound can add an effect, so the record can be compared as a
    // whole.
    device->Effects.clear();
    log.Clear();
    audio->PlaySound(c.Played);
    if (c.ExpectedEffect.empty())
        EXPECT_TRUE(device->Effects.empty());
    else
        EXPECT_EQ(device->EffectNames(), std::vector<std::string>{c.ExpectedEffect});
    if (c.ExpectedError.empty())
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
    else
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.ExpectedError)) << c.ExpectedError;
}

// Leads each list that has entries, so that the main theme is found when the game loads.
const std::string MusicEntry = R"({"SoundId": 1, "ClipName": "music_main"})";

// The number 8 and the name "Merge" mean the same id. When an id occurs twice, the lookup stops at
// the first entry: with sfx_gone missing from the bundle, Merge reports a null sound and doesn't
// fall back to sfx_second. A number without a name, such as 6, still gets its entry, and an error
// about such an id prints the number, as with 15. A missing, broken or wrongly typed document
// leaves an empty list and logs an error; "{}" leaves an empty list without one.
INSTANTIATE_TEST_SUITE_P(
    Documents, AudioSoundListTest,
    ::testing::Values(
        SoundListCase{"IdsByNumberAndByName",
                      R"({"AudioClipInfoList": [)" + MusicEntry +
                          R"(, {"SoundId": "Merge", "ClipName": "sfx_merge"}]})",
                      {"sfx_merge"},
                      {{Sound::MainTheme, "music_main"}, {Sound::Merge, "sfx_merge"}},
                      false,
                      Sound::Merge,
                      "sfx_merge",
                      ""},
        SoundListCase{
            "FirstEntryOfAnIdWins",
            R"({"AudioClipInfoList": [)" + MusicEntry +
                R"(, {"SoundId": 8, "ClipName": "sfx_first"}, {"SoundId": 8, "ClipName": "sfx_second"}]})",
            {"sfx_first", "sfx_second"},
            {{Sound::MainTheme, "music_main"}, {Sound::Merge, "sfx_first"}, {Sound::Merge, "sfx_second"}},
            false,
            Sound::Merge,
            "sfx_first",
            ""},
        SoundListCase{
            "FirstEntryWinsEvenWhenItsClipIsMissing",
            R"({"AudioClipInfoList": [)" + MusicEntry +
                R"(, {"SoundId": 8, "ClipName": "sfx_gone"}, {"SoundId": 8, "ClipName": "sfx_second"}]})",
            {"sfx_second"},
            {{Sound::MainTheme, "music_main"}, {Sound::Merge, ""}, {Sound::Merge, "sfx_second"}},
            false,
            Sound::Merge,
            "",
            "Sound with ID(Merge) is null."},
        SoundListCase{"IdNotInTheList",
                      R"({"AudioClipInfoList": [)" + MusicEntry +
                          R"(, {"SoundId": 8, "ClipName": "sfx_merge"}]})",
                      {"sfx_merge"},
                      {{Sound::MainTheme, "music_main"}, {Sound::Merge, "sfx_merge"}},
                      false,
                      Sound::LevelUp,
                      "",
                      "Can't find a sound: LevelUp"},
        SoundListCase{"NumberThatNamesNoMember",
                      R"({"AudioClipInfoList": [)" + MusicEntry +
                          R"(, {"SoundId": 6, "ClipName": "sfx_merge"}]})",
                      {"sfx_merge"},
                      {{Sound::MainTheme, "music_main"}, {static_cast<Sound>(6), "sfx_merge"}},
                      false,
                      static_cast<Sound>(15),
                      "",
                      "Can't find a sound: 15"},
        SoundListCase{"NoDocument",
                      std::nullopt,
                      {"sfx_merge"},
                      {},
                      true,
                      Sound::Merge,
                      "",
                      "Can't find a sound: Merge"},
        SoundListCase{"NotJson",
                      "{\"AudioClipInfoList\": [",
                      {"sfx_merge"},
                      {},
                      true,
                      Sound::Merge,
                      "",
                      "Can't find a sound: Merge"},
        SoundListCase{"ListOfTheWrongType",
                      R"({"AudioClipInfoList": 5})",
                      {"sfx_merge"},
                      {},
                      true,
                      Sound::Merge,
                      "",
                      "Can't find a sound: Merge"},
        SoundListCase{"DocumentWithoutAList",
                      "{}",
                      {"sfx_merge"},
                      {},
                      false,
                      Sound::Merge,
                      "",
                      "Can't find a sound: Merge"}),
    [](const ::testing::TestParamInfo<SoundListCase>& param) { return param.param.Name; });

// ---------------------------------------------------------------------------------------------
// Mixer levels and their fades.

TEST_F(AudioManagerTest, StartsSilentAndFadesInOverASecondOnceTheGameHasLoaded)
{
    WriteStandardSounds();
    Build();
    // No frame has run yet, so this is the state straight after construction.
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), AudioManager::OffDecibels);

    runtime->Step(FrameSeconds);
    ASSERT_TRUE(gameManager->IsGameLoaded());
    // The flag tells where the level is heading, not where it is: it changes at once, while the
    // level still has a second of fading ahead.
    EXPECT_FALSE(audio->IsMuted());
    EXPECT_EQ(device->CurrentMusicName(), "music_main");
    ASSERT_FALSE(device->Music.empty());
    EXPECT_TRUE(device->Music.back().Loop);
    EXPECT_EQ(device->Music.back().Volume, 0.0f) << "the music starts under the muted master level";

    // At 0.8 seconds the one-second fade must still be on its way; the 0.4 seconds further down
    // take it to 1.2, past its end.
    Frames(0.8f);
    const float partWay = Level(AudioManager::MasterVolumeParameter);
    EXPECT_GT(partWay, AudioManager::OffDecibels);
    EXPECT_LT(partWay, AudioManager::MasterOnDecibels);
    Frames(0.4f);
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), AudioManager::MasterOnDecibels);
    // Master and music both stand at 0 decibels here, and 10^(0/20) is a factor of 1.
    EXPECT_FLOAT_EQ(device->MusicVolume, 1.0f);
    EXPECT_EQ(device->Music.size(), 1u) << "the music is started once";
}

TEST_F(AudioManagerTest, StaysSilentWhileTheGameHasNotLoaded)
{
    WriteStandardSounds();
    // Without its item table the configuration never loads, so neither does the game.
    fs::remove(bundle / "GameItems.json");
    Build();
    // Three times as long as the fade-in, so a fade started by mistake would have shown in the
    // level by now.
    Frames(3.0f);
    EXPECT_FALSE(gameManager->IsGameLoaded());
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), AudioManager::OffDecibels);
    EXPECT_TRUE(device->Music.empty());
    EXPECT_FALSE(audio->MusicIsInited());
}

// One switch of a mixer level, given in decibels and seconds. The values are written as plain
// numbers, so changing a constant in the audio manager makes the case fail rather than move along
// with it.
struct FadeCase
{
    std::string Name;
    std::function<void(AudioManager&)> Prepare; // brings the level to where the fade starts
    std::function<void(AudioManager&)> Act;
    const char* Parameter;
    float From;
    float To;
    float Seconds;
};

void PrintTo(const FadeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class AudioFadeTest : public AudioManagerTest, public ::testing::WithParamInterface<FadeCase>
{
};

// Follows one fade frame by frame. The level may only approach its target, must still be short of
// it two frames before the end, and must then land on it exactly, which is why the levels are
// compared without a tolerance.
TEST_P(AudioFadeTest, ClosesInOnItsLevelAndEndsExactlyOnItAfterItsTime)
{
    const FadeCase& c = GetParam();
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    // An empty Prepare means that the level after loading is already the start of the fade.
    if (c.Prepare)
    {
        c.Prepare(*audio);
        // Longer than the slowest fade, which takes one second, so the preparation is over before
        // the measured fade begins.
        Frames(1.2f);
    }
    ASSERT_EQ(Level(c.Parameter), c.From);

    c.Act(*audio);
    EXPECT_EQ(Level(c.Parameter), c.From) << "the first step of a fade changes nothing";

    float previous = c.From;
    float elapsed = 0.0f;
    // Stops two frames early, to leave room for rounding in the summed time. A fade of 0.85
    // seconds is followed for about 15 steps, to 0.75; one of a second for about 18, to 0.9.
    for (; elapsed < c.Seconds - 2 * FrameSeconds; elapsed += FrameSeconds)
    {
        runtime->Step(FrameSeconds);
        const float level = Level(c.Parameter);
        // Never away from the end value, never past it.
        EXPECT_LE(std::abs(c.To - level), std::abs(c.To - previous)) << "at " << elapsed;
        // The product is negative only when the level has passed the target. Going from 0 to -80,
        // a level of -30 gives -50 * -80 = 4000, while -81 would give 1 * -80 = -80.
        EXPECT_TRUE((c.To - level) * (c.To - c.From) >= 0.0f) << "overshot at " << elapsed;
        previous = level;
    }
    EXPECT_NE(Level(c.Parameter), c.To) << "the fade ends no earlier than its time";
    EXPECT_NE(Level(c.Parameter), c.From) << "the fade has moved by now";
    // Four frames add 0.2 seconds, which takes 0.75 to 0.95 and 0.9 to 1.1, in both cases past the
    // end of the fade.
    Frames(4 * FrameSeconds);
    EXPECT_EQ(Level(c.Parameter), c.To);
}

// Cases without a preparation start from a new player's state after loading: unmuted, with music
// and effects on. The opposite direction has to be switched off first. Effects rest at -7 decibels
// instead of 0, and unmuting takes a full second where the other fades take 0.85.
INSTANTIATE_TEST_SUITE_P(
    Levels, AudioFadeTest,
    ::testing::Values(FadeCase{"MuteMaster", nullptr, [](AudioManager& a) { a.SetMute(true); },
                               AudioManager::MasterVolumeParameter, 0.0f, -80.0f, 0.85f},
                      FadeCase{"UnmuteMaster", [](AudioManager& a) { a.SetMute(true); },
                               [](AudioManager& a) { a.SetMute(false); }, AudioManager::MasterVolumeParameter,
                               -80.0f, 0.0f, 1.0f},
                      FadeCase{"EffectsOff", nullptr, [](AudioManager& a) { a.SetSfxIsOn(false); },
                               AudioManager::SfxVolumeParameter, -7.0f, -80.0f, 0.85f},
                      FadeCase{"EffectsOnAreSevenDecibelsDown", [](AudioManager& a) { a.SetSfxIsOn(false); },
                               [](AudioManager& a) { a.SetSfxIsOn(true); }, AudioManager::SfxVolumeParameter,
                               -80.0f, -7.0f, 0.85f},
                      FadeCase{"MusicOff", nullptr, [](AudioManager& a) { a.SetMusicIsOn(false); },
                               AudioManager::MusicVolumeParameter, 0.0f, -80.0f, 0.85f},
                      FadeCase{"MusicOn", [](AudioManager& a) { a.SetMusicIsOn(false); },
                               [](AudioManager& a) { a.SetMusicIsOn(true); },
                               AudioManager::MusicVolumeParameter, -80.0f, 0.0f, 0.85f}),
    [](const ::testing::TestParamInfo<FadeCase>& param) { return param.param.Name; });

TEST_F(AudioManagerTest, AskingForTheMuteStateItIsInStartsNoFade)
{
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    // Other routines may be running too, so the fades are counted as a difference from this
    // number.
    const int idle = RunningRoutines();

    audio->SetMute(false);
    EXPECT_EQ(RunningRoutines(), idle) << "already unmuted";
    audio->SetMute(true);
    EXPECT_EQ(RunningRoutines(), idle + 1);
    runtime->Step(FrameSeconds);
    // Taken after one frame of the fade, so that a second mute which moved the level straight away
    // would show.
    const float afterOneFade = Level(AudioManager::MasterVolumeParameter);
    audio->SetMute(true);
    EXPECT_EQ(RunningRoutines(), idle + 1) << "a second mute must not start a second fade";
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), afterOneFade);
    // Together with the frame above this makes 1.05 seconds, enough for the mute fade of 0.85.
    Frames(1.0f);
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), AudioManager::OffDecibels);
    EXPECT_EQ(RunningRoutines(), idle) << "the fade is over";
}

TEST_F(AudioManagerTest, UnmutingDuringTheMuteFadeEndsUnmuted)
{
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    audio->SetMute(true);
    Frames(0.3f);
    // The mute began at 0 and would end at 0.85 seconds. The unmute begins at 0.3 and ends at 1.3,
    // so for about half a second both write the same level. The check comes at 1.8, when both are
    // over.
    audio->SetMute(false);
    EXPECT_FALSE(audio->IsMuted());
    // Both fades run side by side; the unmute, started later and longer, has the last word.
    Frames(1.5f);
    EXPECT_EQ(Level(AudioManager::MasterVolumeParameter), AudioManager::MasterOnDecibels);
}

TEST_F(AudioManagerTest, EffectsPlayAtTheEffectsLevelAndNotAtAllWhenOff)
{
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    audio->PlayBasicClick();
    // An ASSERT, because back() on the next line needs at least one effect.
    ASSERT_EQ(device->EffectNames(), std::vector<std::string>{"sfx_click"});
    // Decibels become a factor for the device: 10^(-7/20) is about 0.447.
    EXPECT_NEAR(device->Effects.back().Volume, std::pow(10.0f, -7.0f / 20.0f), 1e-4f);

    audio->SetSfxIsOn(false);
    // Lets the fade of 0.85 seconds run out, so the effects level is fully down before the next
    // sound is asked for.
    Frames(1.0f);
    audio->PlaySound(Sound::Merge);
    // The click from before is still in the record, so a size of 1 means that the merge sound
    // added nothing.
    EXPECT_EQ(device->Effects.size(), 1u) << "a switched-off effect must not be heard";
    EXPECT_FALSE(audio->SfxIsOn());
}

// ---------------------------------------------------------------------------------------------
// Options in the save document.

struct OptionsCase
{
    bool MusicOn;
    bool SfxOn;
};

void PrintTo(const OptionsCase& c, std::ostream* os)
{
    *os << "music " << c.MusicOn << ", effects " << c.SfxOn;
}

class AudioOptionsTest : public AudioManagerTest, public ::testing::WithParamInterface<OptionsCase>
{
};

// Plays two scenes over one save folder. The first switches the options and saves; the second is
// built anew and has to pick them up from disk when its game loads.
TEST_P(AudioOptionsTest, AreSavedAndComeBackWithTheNextScene)
{
    const OptionsCase& c = GetParam();
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    EXPECT_TRUE(audio->MusicIsOn()) << "a new player hears music";
    EXPECT_TRUE(audio->SfxIsOn()) << "a new player hears effects";
    audio->SetMusicIsOn(c.MusicOn);
    audio->SetSfxIsOn(c.SfxOn);
    saves->SaveNow();
    // An ASSERT, because the lines below read through this pointer.
    ASSERT_NE(saves->GetLatestSaveFile(), nullptr);
    EXPECT_EQ(saves->GetLatestSaveFile()->OptionsSaveEntryDto.MusicOn, c.MusicOn);
    EXPECT_EQ(saves->GetLatestSaveFile()->OptionsSaveEntryDto.SfxOn, c.SfxOn);

    // Replaces the runtime, the services and the device, so the options can reach the new scene
    // only through the files in the save folder.
    Build();
    EXPECT_TRUE(audio->MusicIsOn()) << "options arrive with the save, not before";
    LoadAndSettle();
    EXPECT_EQ(audio->MusicIsOn(), c.MusicOn);
    EXPECT_EQ(audio->SfxIsOn(), c.SfxOn);
    EXPECT_EQ(Level(AudioManager::MusicVolumeParameter), c.MusicOn ? 0.0f : -80.0f);
    EXPECT_EQ(Level(AudioManager::SfxVolumeParameter), c.SfxOn ? -7.0f : -80.0f);
    // With music off the music still starts, silently, so switching it on brings it in at once.
    EXPECT_EQ(device->CurrentMusicName(), "music_main");
    // With music off the device must get exactly 0. The plain conversion of -80 decibels would
    // give 10^(-80/20) = 0.0001, which this comparison doesn't accept.
    EXPECT_FLOAT_EQ(device->MusicVolume, c.MusicOn ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, AudioOptionsTest,
                         ::testing::Values(OptionsCase{true, true}, OptionsCase{false, true},
                                           OptionsCase{true, false}, OptionsCase{false, false}),
                         [](const ::testing::TestParamInfo<OptionsCase>& param)
                         {
                             // The first part is made a std::string because two string literals
                             // can't be joined with "+".
                             return std::string(param.param.MusicOn ? "MusicOn" : "MusicOff") +
                                    (param.param.SfxOn ? "SfxOn" : "SfxOff");
                         });

// ---------------------------------------------------------------------------------------------
// Boosts.

TEST_F(AudioManagerTest, SpeedBoostSwitchesTheMusicAndEachSwitchRestartsTheTrack)
{
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    ASSERT_EQ(device->Music.size(), 1u);

    // One change of the boost, with the track that must play after it and the effects this change
    // alone may cause.
    struct Step
    {
        bool Active;
        std::string Music;
        std::vector<std::string> Effects;
    };
    // The third step repeats the first, to show that returning to a track used before starts it
    // again as well. Switching the boost off plays no effect.
    const std::vector<Step> steps = {
        {true, "music_boost", {"sfx_whoosh"}},
        {false, "music_main", {}},
        {true, "music_boost", {"sfx_whoosh"}},
    };
    // Raised by one in each step: the main theme makes 1, and the three switches must bring it to
    // 2, 3 and 4.
    std::size_t started = device->Music.size();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.Active);
        device->Effects.clear();
        audio->SpeedBoostStatusChanged(step.Active);
        EXPECT_EQ(device->Music.size(), ++started) << "a switch starts the track from its beginning";
        EXPECT_EQ(device->CurrentMusicName(), step.Music);
        EXPECT_TRUE(device->Music.back().Loop);
        EXPECT_EQ(device->EffectNames(), step.Effects);
        Frames(0.2f);
    }
}

TEST_F(AudioManagerTest, IncomeBoostPlaysItsSoundOnlyWhenItStarts)
{
    WriteStandardSounds();
    Build();
    LoadAndSettle();
    const std::size_t musicStarts = device->Music.size();
    // Opened only after loading, so that just the errors of the two boost changes are captured.
    Engine::LogCapture log;

    audio->IncomeBoostStatusChanged(true);
    EXPECT_EQ(device->EffectNames(), std::vector<std::string>{"sfx_bonus"});
    audio->IncomeBoostStatusChanged(false);
    // The record wasn't cleared in between, so the one effect is still that of the start and the
    // end added none.
    EXPECT_EQ(device->Effects.size(), 1u);
    EXPECT_EQ(device->Music.size(), musicStarts) << "the income boost leaves the music alone";
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

// Id 2, the boost theme, has no entry in the list at all. The lookup then fails before the music
// is touched: the main theme is neither stopped nor started again, and the boost's whoosh still
// plays.
TEST_F(AudioManagerTest, ABoostThemeMissingFromTheListLeavesTheMainThemePlaying)
{
    WriteConfig(R"({"AudioClipInfoList": [{"SoundId": 1, "ClipName": "music_main"},
                                          {"SoundId": 14, "ClipName": "sfx_whoosh"}]})");
    AddClips({"music_main", "sfx_whoosh"});
    Build();
    LoadAndSettle();
    Engine::LogCapture log;
    audio->SpeedBoostStatusChanged(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find a sound: SpeedBoostTheme"));
    EXPECT_EQ(device->CurrentMusicName(), "music_main");
    EXPECT_EQ(device->Music.size(), 1u);
    EXPECT_EQ(device->EffectNames(), std::vector<std::string>{"sfx_whoosh"});
}

// Unlike a theme with no entry, this one has an entry whose file is missing. That stops the music
// instead of leaving the old track on, and the next switch back to the main theme must start it
// again.
TEST_F(AudioManagerTest, AMusicClipMissingFromTheBundleSilencesTheMusic)
{
    WriteConfig(StandardConfig);
    AddClips({"music_main", "sfx_whoosh"}); // no music_boost file
    Build();
    LoadAndSettle();
    Engine::LogCapture log;
    audio->SpeedBoostStatusChanged(true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound with ID(SpeedBoostTheme) is null."));
    EXPECT_FALSE(device->MusicPlaying);
    audio->SpeedBoostStatusChanged(false);
    EXPECT_EQ(device->CurrentMusicName(), "music_main");
}

} // namespace
} // namespace ZembraClicker::Tests
