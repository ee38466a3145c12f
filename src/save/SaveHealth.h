#pragma once
// What became of the player's save at load and whether writing it works, for the warning the
// game shows the player; nothing here is stored.
#include <string>

namespace ZembraClicker
{

enum class SaveLoadOutcome
{
    // The save file was read as it is (or there was nothing to load yet).
    Loaded,
    NewPlayer,
    // The save file was damaged: it is kept aside and the newest good backup was loaded.
    RestoredFromBackup,
    // The save file was damaged and no backup was good: it is kept aside, the game starts over.
    StartedOver,
    // The save file is there but could not be read: it is left untouched and nothing is saved.
    NotReadable
};

struct SaveHealth
{
    SaveLoadOutcome loadOutcome = SaveLoadOutcome::Loaded;
    // The last write failed; the game keeps trying.
    bool writesFailing = false;
    // Where a damaged file was kept, when one was.
    std::string keptFile;

    bool NeedsWarning() const
    {
        return writesFailing || loadOutcome == SaveLoadOutcome::RestoredFromBackup ||
               loadOutcome == SaveLoadOutcome::StartedOver || loadOutcome == SaveLoadOutcome::NotReadable;
    }
};

} // namespace ZembraClicker
