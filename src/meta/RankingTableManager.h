#pragma once
// The weekly tournament: generates 9999 bots whose earnings follow from the player's best
// creature level, keeps them in the tournament file, scores the player by the money earned in
// all worlds since the start, ranks everyone and pays the final place once a week has passed.
//
// A place reward is kept in the tournament file from the moment it is worked out until the save
// document holds the hard currency (the document remembers which tournament it was paid for), so
// a kill at any moment in between shows the reward window again at the next start and pays once.
//
// The file is written through the host's write queue, the one the saves use: the document is
// taken on the main thread, its text and the safe write are made on the queue's thread, and the
// queue keeps the order of writes, so a save asked for after a tournament change never lands
// before the tournament file that goes with it.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/platform/IWriteQueue.h"
#include "foundation/BigInt.h"
#include "meta/RankingInfoDto.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class PlayerInfoController;
class SaveManager;

class RankingTableManager
{
public:
    class RankingBot
    {
    public:
        std::string Name;
        BigInt EarningsPerSecond{1};
        BigInt EarningsGrowthPerDay{1};
        // Not stored: recalculated from the two rates.
        BigInt LastCalculatedMoney{1};
    };

    static constexpr int RankingTableLength = 9999;
    static constexpr int GameItemLevelLowestUserLvlToGenerate = 12;
    static constexpr double RankUpdateIntervalLimit = 120.0;
    static constexpr const char* RewardSource = "tournament_reward";
    static constexpr const char* FolderName = "Data";
    static constexpr const char* FileName = "RankingInfo.bin";
    static constexpr const char* NameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int NameLength = 10;

    // Shows the end-of-tournament window with a place and its reward (the window pays through
    // PayPendingReward when collected).
    using RewardWindowOpener = std::function<void(int rank, int tournamentHardCurrencyReward)>;

    // An empty opener shows nothing (rewards stay pending). seed fixes the bots. The file is
    // written through writes (the saves' queue), or at once without one.
    RankingTableManager(PlayerInfoController& playerInfoController, ConfigsManager& configsManager,
                        RewardWindowOpener rewardWindow, SaveManager& saveManager, const Engine::Clock& clock,
                        const std::filesystem::path& persistentDataPath, unsigned seed,
                        Engine::IWriteQueue* writes = nullptr);
    // Waits for a write of the file still on its way: it uses the save service's file manager.
    ~RankingTableManager();
    RankingTableManager(const RankingTableManager&) = delete;
    RankingTableManager& operator=(const RankingTableManager&) = delete;

    // Reads the file now and parses it on the write queue's thread, so that LoadGameData, a frame
    // later, finds it parsed. Nothing when a write is on its way (LoadGameData reads it then).
    void ReadAhead();
    // Reads the file, settles a finished tournament (its reward pending until paid) and starts a
    // new one when needed, ranks, and shows a pending reward.
    void LoadGameData();
    // startDateInput: the tournament's day (at 00:00:01 in its own offset); none for this week.
    void
    GenerateNewTourneyWithRankingBots(std::optional<Engine::DateTimeOffset> startDateInput = std::nullopt);
    // Unless forced, at most every 120 s of game time and only once loaded. moment: now (UTC) by default.
    void UpdateRankingPositions(bool forced, std::optional<Engine::DateTimeOffset> moment = std::nullopt);

    BigInt GetUserMoneyFromTheStartOfTourney() const;
    // 0 when every bot is ahead.
    int GetUserPlace() const;
    // Seconds; negative once the end has passed.
    double GetTimeUntilTourneyEnd() const;
    static int GetRewardAmountForRank(int rank);

    // Debug: a tournament started daysIntoTheTourney days ago with these generation parameters.
    void SetRankingSettings(int gameItemLevelUpperLimitBonus, int gameItemLevelLowerLimitBonus,
                            int gameItemLevelLowestBot, int daysIntoTheTourney, int overpoweredBotsCount,
                            int overpoweredBotsGameItemLevelUpperLimitBonus,
                            int overpoweredBotsGameItemLevelLowerLimitBonus);

    // Pays the oldest pending reward, saves the document, then drops it from the file and shows
    // the next one if any. The amount paid (0 when none was pending).
    int PayPendingReward();
    const std::vector<PendingTournamentRewardDto>& PendingRewards() const { return _pendingRewards; }

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<RankingBot>& RankingTable() const { return _rankingTable; }
    Engine::DateTimeOffset TourneyStartTime() const { return _tourneyStartTime; }
    int TourneyStartGameItemLevel() const { return _tourneyStartGameItemLevel; }
    const BigInt& MoneyEarnedAtTheStartOfTourney() const { return _moneyEarnedAtTheStartOfTourney; }
    std::filesystem::path RankingFilePath() const { return _rankingFilePath; }

private:
    struct ParsedFile
    {
        std::string text;
        std::optional<RankingInfoDto> dto;
        std::string reason;
    };
    struct Group
    {
        int count;
        int upperBonus;
        int lowerBonus;
        float growthLimit;
    };
    bool ReadRankingData();
    // Hands the document to the write queue; a failure is logged when the queue reports it.
    void SaveRankingData();
    static void ReportSaveFailure(const std::string& reason);
    void AddBots(const Group& group, int referenceLevel);
    BigInt RateAtLevelBonus(int referenceLevel, int bonus) const;
    int ReferenceGameItemLevel();
    float RandomBetween(float low, float high);
    void SettleEndedTourney();
    void DropRewardsAlreadyPaid();
    void ShowNextPendingReward();

    PlayerInfoController& _player;
    ConfigsManager& _configs;
    RewardWindowOpener _rewardWindow;
    SaveManager& _saves;
    const Engine::Clock& _clock;
    std::unique_ptr<Engine::IWriteQueue> _ownWrites;
    Engine::IWriteQueue& _writes;
    std::filesystem::path _rankingFilePath;
    std::mt19937 _random;
    // Written on the queue's thread until the queue is drained.
    std::shared_ptr<ParsedFile> _readAhead;

    bool _isInitialized = false;
    std::vector<RankingBot> _rankingTable;
    Engine::DateTimeOffset _tourneyStartTime;
    BigInt _moneyEarnedAtTheStartOfTourney;
    int _tourneyStartGameItemLevel = 1;
    std::vector<PendingTournamentRewardDto> _pendingRewards;
    double _lastRankUpdate = -10000.0;

    int _gameItemLevelLowestBot = 4;
    int _overpoweredBotsCount = 6;
    int _overpoweredBotsGameItemLevelUpperLimitBonus = 4;
    int _overpoweredBotsGameItemLevelLowerLimitBonus = 1;
    int _overpoweredBotsT2Count = 12;
    int _overpoweredBotsT2GameItemLevelUpperLimitBonus = 3;
    int _overpoweredBotsT2GameItemLevelLowerLimitBonus = 0;
    int _gameItemLevelUpperLimitBonus = 0;
    int _gameItemLevelLowerLimitBonus = -5;
};

} // namespace ZembraClicker
