#pragma once
// The economy's small world with the save service loaded from disk, as the start sequence does,
// and a restart that reads the document back: what was not saved is gone.
#include "../economy/EconomyTestWorld.h"
#include "meta/FreeGoldTimer.h"

#include <memory>

namespace ZembraClicker::Testing
{

class TimedRewardsTest : public EconomyTest
{
protected:
    // A creature of level 3 earns 30 a second: an hour of it is 108,000.
    static constexpr int IncomePerSecond = 30;

    TimedRewardsTest() { StartGame(); }

    // Loads the stored document (a new player's when there is none), the way a main scene starts.
    void StartGame()
    {
        freeGold = std::make_unique<FreeGoldTimer>(*saves, *player, clock);
        saves->LoadNow(
            [this](GameSaveDtoV2& loaded)
            {
                // The daily bonus would pay gems on the first start; keep the balances plain.
                loaded.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime =
                    clock.LocalNow().AddSeconds(86400);
                tutorial->LoadGameData(loaded);
                player->LoadGameData(loaded);
                freeGold->LoadGameData(loaded);
            });
        board.ParkedLevels = {3};
        player->UpdateIncome();
    }

    // The app is killed (nothing saved) and started again on the same folder.
    void KillAndRestart()
    {
        freeGold.reset();
        Build();
        StartGame();
    }

    std::unique_ptr<FreeGoldTimer> freeGold;
};

} // namespace ZembraClicker::Testing
