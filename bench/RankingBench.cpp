// The tournament's heavy steps on the Dragons world's own documents: generating a week of 9999
// bots (with the file written through the safe write), ranking them all, and the player's place.
// A frame has about 16 ms; generation runs behind the loading screen, ranking at most every two
// minutes when the standings open.
#include "config/ConfigsManager.h"
#include "config/ITextAssetSource.h"
#include "economy/PlayerInfoController.h"
#include "engine/platform/PosixFileStore.h"
#include "meta/RankingTableManager.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace
{

using namespace ZembraClicker;

class FolderTextAssets final : public ITextAssetSource
{
public:
    explicit FolderTextAssets(std::filesystem::path folder) : _folder(std::move(folder)) {}
    std::optional<std::string> GetTextAsset(std::string_view name) const override
    {
        std::ifstream file(_folder / std::string(name));
        if (!file)
            return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _folder;
};

// One main scene's services on a scratch folder, loaded as a new player in the middle of a week.
struct TournamentWorld
{
    Engine::PosixFileStore files;
    TournamentWorld()
        : folder(std::filesystem::temp_directory_path() /
                 ("zembra-ranking-bench-" + std::to_string(::getpid()))),
          assets(std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "IdlerBundles" /
                 "maincontent_dragons"),
          configs(assets)
    {
        clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2024, 3, 7, 15, 30, 0));
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        saves = std::make_unique<SaveManager>(clock, files, folder, defaults);
        tutorial = std::make_unique<TutorialManager>(*saves);
        player = std::make_unique<PlayerInfoController>(*saves, configs, *tutorial, clock);
        ranking = std::make_unique<RankingTableManager>(*player, configs, nullptr, *saves, clock, folder, 42);
        saves->LoadNow(
            [this](GameSaveDtoV2& document)
            {
                tutorial->LoadGameData(document);
                player->LoadGameData(document);
                ranking->LoadGameData();
            });
    }
    ~TournamentWorld()
    {
        ranking.reset();
        player.reset();
        tutorial.reset();
        saves.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    Engine::Clock clock;
    FolderTextAssets assets;
    ConfigsManager configs;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<TutorialManager> tutorial;
    std::unique_ptr<PlayerInfoController> player;
    std::unique_ptr<RankingTableManager> ranking;
};

void GenerateWeekOfBots(benchmark::State& state)
{
    TournamentWorld world;
    for (auto _ : state)
        world.ranking->GenerateNewTourneyWithRankingBots();
    state.SetItemsProcessed(state.iterations() * RankingTableManager::RankingTableLength);
}
BENCHMARK(GenerateWeekOfBots)->Unit(benchmark::kMillisecond);

void RankAllBots(benchmark::State& state)
{
    TournamentWorld world;
    for (auto _ : state)
        world.ranking->UpdateRankingPositions(true);
    state.SetItemsProcessed(state.iterations() * RankingTableManager::RankingTableLength);
}
BENCHMARK(RankAllBots)->Unit(benchmark::kMillisecond);

void PlayersPlace(benchmark::State& state)
{
    TournamentWorld world;
    world.player->AddMoneyNoMultipliers(BigInt::Parse("5000000"));
    for (auto _ : state)
        benchmark::DoNotOptimize(world.ranking->GetUserPlace());
}
BENCHMARK(PlayersPlace)->Unit(benchmark::kMicrosecond);

} // namespace
