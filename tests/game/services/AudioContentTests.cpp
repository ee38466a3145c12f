// Checks the shipped audio of every world by measurement, since nobody can listen in CI: each clip
// is a readable WAV at a comfortable level without DC, effects start and end in silence, music
// loops without a click and sits under the effects, and the files are what the generator makes.
#include "foundation/GameEnvironment.h"
#include "services/AudioConfigDto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ZembraClicker
{
namespace
{

namespace fs = std::filesystem;

std::string ReadTextFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path BundleDir(GameEnvironment world)
{
    std::string name(GameEnvironmentName(world));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / ("maincontent_" + name);
}

// A 16-bit mono PCM WAV, read chunk by chunk; samples scaled to [-1, 1).
struct PcmClip
{
    int SampleRate = 0;
    std::vector<double> Samples;
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::optional<PcmClip> ReadWav(const std::string& bytes, std::string& why)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    {
        why = "not a RIFF WAVE file";
        return std::nullopt;
    }
    if (Little(bytes, 4, 4) + 8 != bytes.size())
    {
        why = "RIFF size does not match the file";
        return std::nullopt;
    }
    PcmClip clip;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size())
    {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
        {
            why = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        if (id == "fmt ")
        {
            if (size < 16 || Little(bytes, body, 2) != 1 || Little(bytes, body + 2, 2) != 1 ||
                Little(bytes, body + 14, 2) != 16)
            {
                why = "not 16-bit mono PCM";
                return std::nullopt;
            }
            clip.SampleRate = static_cast<int>(Little(bytes, body + 4, 4));
            if (Little(bytes, body + 8, 4) != static_cast<std::uint32_t>(clip.SampleRate) * 2 ||
                Little(bytes, body + 12, 2) != 2)
            {
                why = "inconsistent byte rate or block align";
                return std::nullopt;
            }
            haveFormat = true;
        }
        else if (id == "data")
        {
            if (!haveFormat || size % 2 != 0)
            {
                why = "data before format, or an odd byte count";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < size; i += 2)
                clip.Samples.push_back(static_cast<std::int16_t>(Little(bytes, body + i, 2)) / 32768.0);
            return clip;
        }
        at = body + size + (size % 2);
    }
    why = "no data chunk";
    return std::nullopt;
}

double Decibels(double level)
{
    return 20.0 * std::log10(std::max(level, 1e-12));
}

double Peak(const std::vector<double>& samples)
{
    double peak = 0.0;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Mean(const std::vector<double>& samples)
{
    double sum = 0.0;
    for (double sample : samples)
        sum += sample;
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

bool IsMusic(SoundId id)
{
    return id == SoundId::MainTheme || id == SoundId::SpeedBoostTheme;
}

struct WorldAudio
{
    std::optional<AudioConfigDto> Config;
    std::map<SoundId, std::string> ClipOf; // first entry of each id wins, as when playing
};

WorldAudio LoadWorld(GameEnvironment world)
{
    WorldAudio audio;
    audio.Config = AudioConfigDto::Parse(ReadTextFile(BundleDir(world) / AudioConfigFileName));
    if (audio.Config)
        for (const auto& info : audio.Config->AudioClipInfoList)
            audio.ClipOf.emplace(info.SoundId, info.ClipName);
    return audio;
}

class WorldAudioContent : public testing::TestWithParam<GameEnvironment>
{
};

TEST_P(WorldAudioContent, ConfigParsesAndNamesAnExistingClipForEverySound)
{
    const auto audio = LoadWorld(GetParam());
    ASSERT_TRUE(audio.Config.has_value()) << BundleDir(GetParam()) / AudioConfigFileName;
    for (const auto& info : audio.Config->AudioClipInfoList)
    {
        EXPECT_FALSE(SoundIdName(info.SoundId).empty()) << "unused id " << static_cast<int>(info.SoundId);
        EXPECT_NE(info.SoundId, SoundId::Unknown);
        EXPECT_TRUE(fs::is_regular_file(BundleDir(GetParam()) / "audio" / (info.ClipName + ".wav")))
            << "missing clip " << info.ClipName;
    }
    for (auto id : PlayableSoundIds)
        EXPECT_TRUE(audio.ClipOf.contains(id)) << "no clip for " << SoundIdName(id);
}

TEST_P(WorldAudioContent, MusicStaysUnderEveryEffect)
{
    const auto audio = LoadWorld(GetParam());
    ASSERT_TRUE(audio.Config.has_value());
    double loudestMusic = 0.0;
    double quietestEffect = 1.0;
    for (const auto& [id, clipName] : audio.ClipOf)
    {
        std::string why;
        const auto clip = ReadWav(ReadTextFile(BundleDir(GetParam()) / "audio" / (clipName + ".wav")), why);
        ASSERT_TRUE(clip.has_value()) << clipName << ": " << why;
        const double peak = Peak(clip->Samples);
        if (IsMusic(id))
            loudestMusic = std::max(loudestMusic, peak);
        else
            quietestEffect = std::min(quietestEffect, peak);
    }
    // The mixer plays effects 7 dB down and music at full level; measured as heard, the music must
    // still peak under the quietest effect.
    constexpr double effectsMixerDb = -7.0;
    EXPECT_LT(Decibels(loudestMusic), Decibels(quietestEffect) + effectsMixerDb);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldAudioContent, testing::ValuesIn(AllGameEnvironments),
                         [](const testing::TestParamInfo<GameEnvironment>& param)
                         { return std::string(GameEnvironmentName(param.param)); });

struct ClipCase
{
    GameEnvironment World;
    SoundId Id;
};

class ClipLevels : public testing::TestWithParam<ClipCase>
{
protected:
    void SetUp() override
    {
        const auto audio = LoadWorld(GetParam().World);
        ASSERT_TRUE(audio.ClipOf.contains(GetParam().Id));
        const auto path = BundleDir(GetParam().World) / "audio" / (audio.ClipOf.at(GetParam().Id) + ".wav");
        std::string why;
        auto clip = ReadWav(ReadTextFile(path), why);
        ASSERT_TRUE(clip.has_value()) << path << ": " << why;
        _clip = std::move(*clip);
    }

    PcmClip _clip;
};

TEST_P(ClipLevels, IsAValidClipAtAComfortableLevel)
{
    const auto& samples = _clip.Samples;
    EXPECT_TRUE(_clip.SampleRate == 22050 || _clip.SampleRate == 44100) << _clip.SampleRate;
    ASSERT_GT(samples.size(), 100u);
    const double peak = Decibels(Peak(samples));
    EXPECT_LT(peak, -0.5) << "clips or touches full scale";
    EXPECT_GT(peak, -30.0) << "too quiet to hear";
    EXPECT_LT(std::abs(Mean(samples)), 0.001) << "DC offset";
}

TEST_P(ClipLevels, EffectsStartAndEndInSilenceMusicLoopsWithoutAJump)
{
    const auto& samples = _clip.Samples;
    ASSERT_GT(samples.size(), 100u);
    const double seconds = static_cast<double>(samples.size()) / _clip.SampleRate;
    if (!IsMusic(GetParam().Id))
    {
        EXPECT_LT(seconds, 3.0) << "effects are short";
        // A clip that starts or stops off zero clicks. The attack may be quick but must rise from
        // silence; the release is a proper fade.
        const auto attack = static_cast<std::ptrdiff_t>(_clip.SampleRate / 4000);
        const auto release = static_cast<std::ptrdiff_t>(_clip.SampleRate / 1000);
        EXPECT_LT(Decibels(Peak({samples.begin(), samples.begin() + attack})), -30.0);
        EXPECT_LT(Decibels(Peak({samples.end() - release, samples.end()})), -40.0);
        EXPECT_LT(Decibels(std::abs(samples.front())), -60.0);
        EXPECT_LT(Decibels(std::abs(samples.back())), -60.0);
        return;
    }
    EXPECT_GE(seconds, 16.0);
    EXPECT_LE(seconds, 30.0);
    // Across the seam, the step from the last sample to the first, and the change of slope there,
    // must be no larger than any step or bend of the 5 ms leading into it: the wrap continues the
    // music as it was going. (The hits that start the next pass rise from zero, so they add nothing.)
    const auto window = static_cast<std::ptrdiff_t>(_clip.SampleRate / 200);
    ASSERT_GT(samples.size(), 4u * static_cast<std::size_t>(window));
    std::vector<double> joined(samples.end() - window, samples.end());
    joined.push_back(samples[0]);
    joined.push_back(samples[1]);
    const std::size_t seam = joined.size() - 2; // index of the loop's first sample
    double largestStep = 0.0;
    double largestBend = 0.0;
    for (std::size_t i = 2; i < seam; ++i)
    {
        largestStep = std::max(largestStep, std::abs(joined[i] - joined[i - 1]));
        largestBend = std::max(largestBend, std::abs(joined[i] - 2.0 * joined[i - 1] + joined[i - 2]));
    }
    const double seamStep = std::abs(joined[seam] - joined[seam - 1]);
    const double seamBend = std::max(std::abs(joined[seam] - 2.0 * joined[seam - 1] + joined[seam - 2]),
                                     std::abs(joined[seam + 1] - 2.0 * joined[seam] + joined[seam - 1]));
    // The seam must carry sound, or the comparison proves nothing.
    EXPECT_GT(Decibels(Peak(joined)), -50.0);
    EXPECT_LE(seamStep, largestStep);
    EXPECT_LE(seamBend, largestBend);
}

std::vector<ClipCase> AllClips()
{
    std::vector<ClipCase> cases;
    for (auto world : AllGameEnvironments)
        for (auto id : PlayableSoundIds)
            cases.push_back({world, id});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipLevels, testing::ValuesIn(AllClips()),
                         [](const testing::TestParamInfo<ClipCase>& param)
                         {
                             return std::string(GameEnvironmentName(param.param.World)) + "_" +
                                    std::string(SoundIdName(param.param.Id));
                         });

// The shipped files must be exactly what the generator writes now: a change to the generator that
// was not followed by a regeneration, or any nondeterminism, shows up here.
TEST(AudioGenerator, ShippedAudioMatchesAFreshRun)
{
    const fs::path generator = fs::path(ZEMBRA_BINARY_DIR) / "tools" / "soundgen" / "soundgen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    const fs::path out = fs::temp_directory_path() / ("zembra_soundgen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "\"" + generator.string() + "\" --out \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out))
    {
        if (!entry.is_regular_file())
            continue;
        const auto relative = fs::relative(entry.path(), out);
        const auto shipped = fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / relative;
        const auto shippedBytes = ReadTextFile(shipped);
        const auto freshBytes = ReadTextFile(entry.path());
        ++compared;
        if (shippedBytes == freshBytes)
            continue;
        // Another maths library may round a sample the other way; allow that one step, nothing more.
        std::string why;
        const auto shippedClip = ReadWav(shippedBytes, why);
        const auto freshClip = ReadWav(freshBytes, why);
        ASSERT_TRUE(shippedClip && freshClip) << relative << " differs: rerun soundgen";
        ASSERT_EQ(shippedClip->Samples.size(), freshClip->Samples.size()) << relative << ": rerun soundgen";
        for (std::size_t i = 0; i < freshClip->Samples.size(); ++i)
            ASSERT_LE(std::abs(shippedClip->Samples[i] - freshClip->Samples[i]), 1.5 / 32768.0)
                << relative << " sample " << i << " differs: rerun soundgen";
    }
    fs::remove_all(out);
    EXPECT_EQ(compared, AllGameEnvironments.size() * (PlayableSoundIds.size() + 1));
}

} // namespace
} // namespace ZembraClicker
