#pragma once
// What the board earned while the game was closed or frozen. Read from the save document (the
// board of the last session, not the one being built) and paid by the hour: each hour away pays
// its bracket's share of a full hour, so a long absence earns less and less per hour.
#include "economy/GameItemConfigs.h"
#include "engine/base/Clock.h"
#include "foundation/BigInt.h"
#include "save/GameSaveDtoV2.h"

#include <optional>

namespace ZembraClicker
{

class ConfigsManager;
class SaveManager;

class OfflineEarnings
{
public:
    OfflineEarnings(const ConfigsManager& configs, const SaveManager& saves, const Engine::Clock& clock);

    // Something stands on the document's board of the current world (a null document is an error).
    bool CanCalculate(const GameSaveDtoV2* document) const;
    // Earnings × speed of every saved item, before any multiplier.
    BigInt IncomePerSecond(const GameSaveDtoV2& document) const;
    // elapsedSeconds: the time away when known (a frame gap); otherwise since the entry's save time,
    // which is also reported in totalSeconds.
    BigInt Total(const GameSaveDtoV2& document, std::optional<double> elapsedSeconds, float incomeMultiplier,
                 double& totalSeconds) const;

private:
    const PlayerInfoSaveEntryDtoV2* CurrentWorldEntry(const GameSaveDtoV2& document) const;

    const ConfigsManager& _configs;
    const SaveManager& _saves;
    const Engine::Clock& _clock;
    GameItemConfigs _items;
};

} // namespace ZembraClicker
