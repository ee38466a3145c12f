// The save document as it comes from the disk or from a pasted save code: any bytes are loaded,
// played back into a save and loaded again. A crash, a sanitizer report, a hang or a save the game
// itself cannot read back is a failure.
#include "MemoryFileStore.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "save/SaveManager.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ZembraClicker;

namespace
{
const std::filesystem::path DataFolder = "/fuzz";

std::unique_ptr<SaveManager> MakeSaves(Engine::Clock& clock, Fuzzing::MemoryFileStore& store)
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
    return std::make_unique<SaveManager>(clock, store, DataFolder, std::move(defaults));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Engine::LogCapture log;
    Engine::Clock clock;
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 3, 4, 9, 30, 0));

    Fuzzing::MemoryFileStore store;
    auto saves = MakeSaves(clock, store);
    store.files[saves->GetSaveFilePath()] = std::string(input);
    saves->LoadNow(nullptr);
    if (!saves->GetLatestSaveFile())
        std::abort();
    const bool wrote = saves->SaveNow();

    // Whatever was loaded, what the game wrote must read back as it is.
    if (wrote)
    {
        auto again = MakeSaves(clock, store);
        again->LoadNow(nullptr);
        if (again->Health().loadOutcome != SaveLoadOutcome::Loaded)
            std::abort();
    }

    // The same bytes pasted as a save code.
    Fuzzing::MemoryFileStore codeStore;
    auto pasted = MakeSaves(clock, codeStore);
    pasted->LoadNow(nullptr);
    pasted->ImportTransferCode(input);
    return 0;
}
