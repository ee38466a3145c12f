#pragma once
// A main scene's worth of services for the tournament and calendar tests, on one data folder and
// one clock: Start builds them and loads the save as the game does, Kill drops them without a
// word (nothing saved), so a second Start is the next launch.
#include "../economy/EconomyTestWorld.h"
#include "../save/WorldSaveDefaults.h"
#include "engine/platform/IWriteQueue.h"
#include "engine/platform/PosixFileStore.h"
#include "meta/DailyRewardsCalendar.h"
#include "meta/RankingTableManager.h"

#include <memory>
#include <vector>

namespace ZembraClicker::Testing
{

class RecordingRewardWindow
{
public:
    struct Shown
    {
        int Rank;
        int Reward;
    };
    std::vector<Shown> Opened;
};

class MetaTest : public ::testing::Test
{
protected:
    Engine::PosixFileStore files;
    static constexpr unsigned Seed = 1234;

    MetaTest()
    {
        source.Assets["GameItems.json"] = EconomyGameItemsText();
        source.Assets["Balance.json"] = EconomyBalanceText;
        configs = std::make_unique<ConfigsManager>(source);
        clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2024, 3, 6, 10, 0, 0));
    }
    ~MetaTest() override { Kill(); }

    void SetUp() override { ASSERT_TRUE(configs->IsConfigsLoaded()) << configs->LoadError().value_or(""); }

    // The start sequence's hand-off: tutorial, player, tournament, calendar.
    void Start(unsigned seed = Seed)
    {
        Kill();
        SaveDefaultsSource defaults = DragonsSaveDefaults(configs);
        saves = std::make_unique<SaveManager>(clock, files, folder.Path(), defaults, writes);
        tutorial = std::make_unique<TutorialManager>(*saves);
        player = std::make_unique<PlayerInfoController>(*saves, *configs, *tutorial, clock);
        player->Construct(&board, &banner, &sounds, &windows, &skins, nullptr);
        rewardWindow = RecordingRewardWindow();
        ranking = std::make_unique<RankingTableManager>(
            *player, *configs,
            [this](int rank, int reward) {
                rewardWindow.Opened.push_back({rank, reward});
            },
            *saves, clock, folder.Path(), seed, writes);
        calendar = std::make_unique<DailyRewardsCalendar>(*player, *saves, clock);
        saves->LoadNow(
            [this](GameSaveDtoV2& document)
            {
                // No daily bonus on the way in: these tests count hard currency.
                document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime =
                    clock.LocalNow().AddSeconds(86400);
                tutorial->LoadGameData(document);
                player->LoadGameData(document);
                ranking->LoadGameData();
                calendar->LoadGameData(document);
            });
    }

    // The process is gone: no save, no goodbye.
    void Kill()
    {
        calendar.reset();
        ranking.reset();
        player.reset();
        tutorial.reset();
        saves.reset();
    }

    // The player quits as a player would: everything is saved first.
    void Quit()
    {
        if (saves)
            saves->SaveNow();
        Kill();
    }

    void Advance(double seconds) { clock.SetUtcNow(clock.UtcNow().AddSeconds(seconds)); }

    std::filesystem::path RankingFile() const { return folder.Path() / "Data" / "RankingInfo.bin"; }

    SaveTestSupport::ScratchFolder folder;
    // The queue the save and the tournament file share, as in the game; none writes at once.
    Engine::IWriteQueue* writes = nullptr;
    Engine::LogCapture log;
    Engine::Clock clock;
    MemoryTextAssetSource source;
    std::unique_ptr<ConfigsManager> configs;
    RecordingBoard board;
    RecordingBanner banner;
    RecordingSounds sounds;
    RecordingWindows windows;
    TableSkins skins;
    RecordingRewardWindow rewardWindow;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<TutorialManager> tutorial;
    std::unique_ptr<PlayerInfoController> player;
    std::unique_ptr<RankingTableManager> ranking;
    std::unique_ptr<DailyRewardsCalendar> calendar;
};

} // namespace ZembraClicker::Testing
