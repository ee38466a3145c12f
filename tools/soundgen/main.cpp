// soundgen: synthesises the audio of every world's main bundle.
//   soundgen [--out DIR]     DIR defaults to the project's content/IdlerBundles
// Writes DIR/maincontent_<world>/audio/<clip>.wav and DIR/maincontent_<world>/AudioConfig.json.
// The output depends on nothing but this code, so running it twice gives identical files.
#include "EffectsComposer.h"
#include "MusicComposer.h"
#include "WorldFlavour.h"
#include "foundation/SoundId.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace ZembraClicker;
using namespace ZembraClicker::SoundGen;

// Ties a sound id to its file name and to the function that renders it.
struct Clip
{
    SoundId Id;
    // Used both as the WAV file's stem and as ClipName in the config, so the two always match. The
    // views point at string literals, which live as long as the program.
    std::string_view Name;
    // Takes both composers so that music and effects fit in one table; each entry uses just one of
    // them.
    std::function<Wave(const EffectsComposer&, const MusicComposer&)> Make;
};

// The single list behind both the rendered files and AudioConfig.json: a clip added here appears
// in both. It is built on the first call and then shared.
const std::vector<Clip>& Clips()
{
    static const std::vector<Clip> clips = {
        {SoundId::MainTheme, "music_main", [](auto&, auto& m) { return m.MainTheme(); }},
        {SoundId::SpeedBoostTheme, "music_speedboost", [](auto&, auto& m) { return m.SpeedBoostTheme(); }},
        {SoundId::CoinsFinishCashOut, "sfx_coins", [](auto& e, auto&) { return e.Coins(); }},
        {SoundId::ClickCloseWindow, "sfx_click_close", [](auto& e, auto&) { return e.ClickCloseWindow(); }},
        {SoundId::ClickBasic, "sfx_click", [](auto& e, auto&) { return e.ClickBasic(); }},
        {SoundId::LootBoxOpen, "sfx_lootbox_pop", [](auto& e, auto&) { return e.LootBoxOpen(); }},
        {SoundId::Merge, "sfx_merge_chime", [](auto& e, auto&) { return e.Merge(); }},
        {SoundId::BonusSpawned, "sfx_bonus_appear", [](auto& e, auto&) { return e.BonusSpawned(); }},
        {SoundId::Bonus5xStart, "sfx_income_boost", [](auto& e, auto&) { return e.IncomeBoostStart(); }},
        {SoundId::LevelUp, "sfx_levelup_fanfare", [](auto& e, auto&) { return e.LevelUp(); }},
        {SoundId::HardCurrencyGained, "sfx_gems", [](auto& e, auto&) { return e.HardCurrencyGained(); }},
        {SoundId::Purchase, "sfx_purchase", [](auto& e, auto&) { return e.Purchase(); }},
        {SoundId::SpeedBoostStart, "sfx_speedboost_whoosh",
         [](auto& e, auto&) { return e.SpeedBoostStart(); }},
        {SoundId::NewGameItemMaxLevelReached, "sfx_new_top_level",
         [](auto& e, auto&) { return e.NewTopLevel(); }},
    };
    return clips;
}

// Converts an amplitude to decibels relative to full scale: 1.0 gives 0 and 0.5 gives about -6.
// Silence reports -200, since its logarithm would be minus infinity.
double Decibels(double level)
{
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}

void WriteAudioConfig(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    out << "{\n  \"AudioClipInfoList\": [\n";
    const auto& clips = Clips();
    // JSON forbids a trailing comma, so the last entry gets none. Names are written without
    // escaping and must therefore contain no quotes or backslashes.
    for (std::size_t i = 0; i < clips.size(); ++i)
        out << "    { \"SoundId\": " << static_cast<int>(clips[i].Id) << ", \"ClipName\": \"" << clips[i].Name
            << "\" }" << (i + 1 < clips.size() ? "," : "") << "\n";
    out << "  ]\n}\n";
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Renders world by world, and within a world writes the config after its clips. An exception from
// any step ends the whole run, leaving the files already written in place.
int Run(const std::filesystem::path& outDir)
{
    for (const auto& world : WorldFlavour::All())
    {
        const auto bundle = outDir / world.BundleName;
        // Opening an output stream does not create directories, so they must exist before the
        // first clip is written. Existing ones are fine.
        std::filesystem::create_directories(bundle / "audio");
        const EffectsComposer effects(world);
        const MusicComposer music(world);
        for (const auto& clip : Clips())
        {
            const Wave wave = clip.Make(effects, music);
            wave.WriteWav(bundle / "audio" / (std::string(clip.Name) + ".wav"));
            // printf needs terminated strings, which a string_view does not promise, hence the
            // temporary std::string for the name.
            std::printf("%-24s %-22s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", world.BundleName.c_str(),
                        std::string(clip.Name).c_str(), static_cast<double>(wave.Length()) / Wave::SampleRate,
                        Decibels(wave.Peak()), Decibels(wave.Rms()));
        }
        WriteAudioConfig(bundle / "AudioConfig.json");
    }
    return 0;
}

} // namespace

// Exit codes: 0 when everything was written, 1 when an exception stopped the run, 2 for bad
// arguments.
int main(int argc, char** argv)
{
    std::filesystem::path outDir = SOUNDGEN_DEFAULT_OUT;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        // The extra increment consumes the directory. An --out with nothing after it fails the
        // bounds test and ends in the usage message; if the option is repeated, the last one wins.
        if (args[i] == "--out" && i + 1 < args.size())
            outDir = args[++i];
        else
        {
            std::fprintf(stderr, "usage: soundgen [--out DIR]\n");
            return 2;
        }
    }
    try
    {
        return Run(outDir);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
}
