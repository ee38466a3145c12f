// A full save and load of a player deep into the game: three worlds with full boards, quests,
// long price lists and rooms, written through the safe write and read back.
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/platform/PosixFileStore.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/SaveDocumentJson.h"
#include "save/SaveManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

using namespace ZembraClicker;
using Engine::DateTimeOffset;

// Prices grow by about 15 per level, so late levels hold long numbers as real players' do.
std::vector<BigInt> Prices()
{
    std::vector<BigInt> prices;
    BigInt price(100);
    for (int level = 1; level <= 30; ++level)
    {
        prices.push_back(price.Clone());
        price.Multiply(15);
    }
    return prices;
}

void FillLatePlayer(GameSaveDtoV2& document, const DateTimeOffset& now)
{
    document.GlobalPlayerInfoSaveEntryDto.HardCurrency = 4321;
    document.GlobalPlayerInfoSaveEntryDto.MoneyEarnedAllTimeGlobal = BigInt::Parse(std::string(45, '7'));
    for (auto& world : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
    {
        world.Money = BigInt::Parse(std::string(40, '9'));
        world.MoneyEarnedAllTime = BigInt::Parse(std::string(44, '8'));
        world.CurrentGameItemsPrices = Prices();
        for (int i = 0; i < 12; ++i)
            world.PlatformInfoDtos[static_cast<std::size_t>(i)].ParkedItem = GameItemSaveEntryDto{20 + i % 7};
        world.QuestsProgress.clear();
        for (int quest = 1; quest <= 40; ++quest)
            world.QuestsProgress.push_back(
                PlayerQuestInfo{quest, quest * 3, quest % 2 == 0, now.AddSeconds(quest * 60)});
        world.GameItemsSpawnQueue = {{21, 3}, {22, 3}, {20, 2}};
    }
    RoomsSaveEntryDto rooms;
    for (int room = 1; room <= 6; ++room)
    {
        RoomInfoSaveEntryDto info;
        info.RoomId = room;
        for (int item = 1; item <= 8; ++item)
        {
            RoomItemInfoSaveEntryDto roomItem;
            roomItem.RoomItemId = item;
            for (int skin = 0; skin < 4; ++skin)
            {
                RoomItemSkinInfoConfigDto entry;
                entry.SkinId = skin;
                entry.Price = BigInt::Parse(std::to_string(1000 * (skin + 1) * room) + std::string(12, '0'));
                entry.Owned = skin <= 1;
                entry.Selected = skin == 1;
                roomItem.RoomItemSkinsList.push_back(std::move(entry));
            }
            info.RoomItemsInfoList.push_back(std::move(roomItem));
        }
        rooms.RoomsInfo.push_back(std::move(info));
    }
    document.RoomsSaveEntryDto = std::move(rooms);
}

class BenchFolder
{
public:
    BenchFolder()
        : _path(std::filesystem::temp_directory_path() / ("zembra-savebench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

SaveDefaultsSource Defaults()
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
    defaults.CurrentWorldGameItemsPrices = Prices;
    defaults.StartingQuestIds = [] { return std::vector<int>{1, 2}; };
    return defaults;
}

// SaveNow with its fsync and rename, then a fresh service's LoadNow.
void BM_SaveAndLoadFullDocument(benchmark::State& state)
{
    BenchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
    SaveManager writer(clock, files, folder.Path(), Defaults());
    writer.LoadNow([&clock](GameSaveDtoV2& document) { FillLatePlayer(document, clock.UtcNow()); });
    writer.SaveNow();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(writer.GetSaveFilePath()));
    for (auto _ : state)
    {
        writer.SaveNow();
        SaveManager reader(clock, files, folder.Path(), Defaults());
        int coins = 0;
        reader.LoadNow([&coins](GameSaveDtoV2& document)
                       { coins = document.GlobalPlayerInfoSaveEntryDto.HardCurrency; });
        benchmark::DoNotOptimize(coins);
    }
}
BENCHMARK(BM_SaveAndLoadFullDocument)->Unit(benchmark::kMicrosecond);

// What an auto-save costs the main thread with a full board, the two ways side by side: the
// synchronous write (text, fsync of the file, renames, fsync of the folder, all on the caller) and
// the background one (text on the caller, the rest on the I/O thread). Each background save finds
// the queue empty, as an auto-save 30 s after the last one does; the wait for it is not counted.
void BM_AutoSaveMainThread(benchmark::State& state)
{
    const bool background = state.range(0) == 1;
    BenchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
    Engine::BackgroundWriteQueue queue;
    SaveManager manager(clock, files, folder.Path(), Defaults(), background ? &queue : nullptr);
    manager.LoadNow([&clock](GameSaveDtoV2& document) { FillLatePlayer(document, clock.UtcNow()); });
    manager.SaveNow();
    for (auto _ : state)
    {
        if (background)
            manager.SaveInBackground();
        else
            manager.SaveNow();
        state.PauseTiming();
        manager.WaitForWrites();
        state.ResumeTiming();
    }
    state.SetLabel(background ? "background (serialise, hand over)"
                              : "synchronous (serialise, write, fsync)");
}
BENCHMARK(BM_AutoSaveMainThread)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The document's two halves of the text: the JSON tree taken from the live records, and its dump.
void BM_DocumentTreeAndDump(benchmark::State& state)
{
    BenchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
    SaveManager manager(clock, files, folder.Path(), Defaults());
    GameSaveDtoV2 document = manager.GenerateDefaultSaveFileV2();
    FillLatePlayer(document, clock.UtcNow());
    nlohmann::json tree(document);
    for (auto _ : state)
    {
        if (state.range(0) == 0)
        {
            nlohmann::json copy(document);
            benchmark::DoNotOptimize(copy);
        }
        else
        {
            std::string text = PlixEngine::JsonSerializerPlix::SerializeNoFormatting(tree);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetLabel(state.range(0) == 0 ? "tree" : "dump");
}
BENCHMARK(BM_DocumentTreeAndDump)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same document without the disk: what the JSON form itself costs.
void BM_SerializeAndParseFullDocument(benchmark::State& state)
{
    BenchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
    SaveManager manager(clock, files, folder.Path(), Defaults());
    GameSaveDtoV2 document = manager.GenerateDefaultSaveFileV2();
    FillLatePlayer(document, clock.UtcNow());
    for (auto _ : state)
    {
        std::string text = PlixEngine::JsonSerializerPlix::SerializeNoFormatting(document);
        auto read = PlixEngine::JsonSerializerPlix::Deserialize<GameSaveDtoV2>(text);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_SerializeAndParseFullDocument)->Unit(benchmark::kMicrosecond);

} // namespace
