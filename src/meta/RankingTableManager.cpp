/*
 * Runs a tournament of the player against generated bots, from creation through scoring to the
 * paid reward. LoadGameData must come first: it reads the stored table, settles a tournament that
 * has ended and makes a new one where needed. Bots store just rates; their scores are derived from
 * the start time by UpdateRankingPositions, which also keeps the table sorted for GetUserPlace.
 * Rewards wait in a pending list, saved with the table, until PayPendingReward has put them into
 * the game save. File writes go through a queue, so reading has to drain it first.
 */
#include "meta/RankingTableManager.h"

#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/platform/ImmediateWriteQueue.h"
#include "meta/TournamentScoring.h"
#include "save/FileManager.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <system_error>

namespace ZembraClicker
{

using PlixEngine::FileManager;

namespace
{
// Fields are padded with zeros, so names sort by time, and there are no colons, which Windows does
// not allow in file names.
std::string FileStamp(const Engine::DateTimeOffset& utcNow)
{
    return fmt::format("{0:04}{1:02}{2:02}T{3:02}{4:02}{5:02}Z", utcNow.Year(), utcNow.Month(), utcNow.Day(),
                       utcNow.Hour(), utcNow.Minute(), utcNow.Second());
}
} // namespace

// Without a queue from the caller it creates its own. _writes is bound to that object, so the
// class must declare _ownWrites before _writes. The seed fixes the sequence of random draws, and
// nothing is read or generated before LoadGameData.
RankingTableManager::RankingTableManager(PlayerInfoController& playerInfoController,
                                         ConfigsManager& configsManager, RewardWindowOpener rewardWindow,
                                         SaveManager& saveManager, const Engine::Clock& clock,
                                         const std::filesystem::path& persistentDataPath, unsigned seed,
                                         Engine::IWriteQueue* writes)
    : _player(playerInfoController), _configs(configsManager), _rewardWindow(std::move(rewardWindow)),
      _saves(saveManager), _clock(clock),
      _ownWrites(writes ? nullptr : std::make_unique<Engine::ImmediateWriteQueue>()),
      _writes(writes ? *writes : *_ownWrites),
      _rankingFilePath(std::filesystem::path((persistentDataPath / FolderName / FileName).generic_string())),
      _random(seed)
{
}

RankingTableManager::~RankingTableManager()
{
    // Without this wait a table saved shortly before shutdown could still be sitting in the queue.
    _writes.Drain();
}

void RankingTableManager::LoadGameData()
{
    // Holds back unforced calls of UpdateRankingPositions until the table is complete.
    _isInitialized = false;
    if (!ReadRankingData())
        Engine::Log::Warning("No Ranking Info Available. Generate new one.");
    // Comes before the window is shown at the end, or a reward that the game save already holds
    // would be offered a second time.
    DropRewardsAlreadyPaid();
    // An empty table stands for every kind of failed read, as ReadRankingData clears it first. A
    // table that was read is checked for its end instead.
    if (_rankingTable.empty())
        GenerateNewTourneyWithRankingBots();
    else if (_clock.UtcNow() >= TournamentScoring::EndOf(_tourneyStartTime))
        SettleEndedTourney();
    // Freshly generated bots have no score yet, and after a settlement the table is a new one, so
    // scores are worked out again for the present moment.
    UpdateRankingPositions(true);
    _isInitialized = true;
    Engine::Log::Info("Ranking info loaded.");
    ShowNextPendingReward();
}

void RankingTableManager::ReadAhead()
{
    // A write on its way may still change the file: then it is read when loading.
    if (_writes.IsBusy())
        return;
    // Drops an earlier result, so that an early return below leaves nothing outdated for
    // ReadRankingData to pick up.
    _readAhead.reset();
    _saves.Files().RecoverInterruptedWrite(_rankingFilePath);
    std::error_code error;
    if (!std::filesystem::exists(_rankingFilePath, error))
        return;
    auto text = _saves.Files().LoadFileAsString(_rankingFilePath);
    if (!text || FileManager::IsBlank(*text))
        return;
    // The text is read here, where the log is; only the parsing, which logs nothing, runs there.
    auto parsed = std::make_shared<ParsedFile>();
    // The queued job and _readAhead share this object. The job fills in dto and reason, so they
    // must not be touched before the queue has been drained, as ReadRankingData does.
    parsed->text = std::move(*text);
    _writes.Submit(
        "read " + _rankingFilePath.generic_string(),
        [parsed] { parsed->dto = RankingInfoDto::FromJsonText(parsed->text, parsed->reason); }, [] {});
    _readAhead = std::move(parsed);
}

bool RankingTableManager::ReadRankingData()
{
    // Cleared before the first possible return, so a failed read leaves no bots or rewards from an
    // earlier load.
    _rankingTable.clear();
    _pendingRewards.clear();
    // A write still on its way would land on top of what is read now; a read ahead finishes.
    _writes.Drain();
    // Taken out of the member, so one parse serves one load and a later load goes back to the
    // file.
    const std::shared_ptr<ParsedFile> readAhead = std::exchange(_readAhead, nullptr);
    _saves.Files().RecoverInterruptedWrite(_rankingFilePath);
    std::error_code error;
    if (!std::filesystem::exists(_rankingFilePath, error))
        return false;
    std::string reason;
    std::optional<RankingInfoDto> dto;
    if (readAhead)
    {
        dto = std::move(readAhead->dto);
        reason = readAhead->reason;
    }
    else
    {
        auto text = _saves.Files().LoadFileAsString(_rankingFilePath);
        // A blank file counts as no data and not as damage, so it is not moved aside.
        if (!text || FileManager::IsBlank(*text))
            return false;
        dto = RankingInfoDto::FromJsonText(*text, reason);
    }
    if (!dto)
    {
        // Whatever it holds may matter to someone; it is moved aside, never overwritten.
        auto kept = _saves.Files().MoveAside(_rankingFilePath, "kept-" + FileStamp(_clock.UtcNow()));
        Engine::Log::Error(
            "Ranking file could not be read ({0}); kept it as {1} and starting a new tournament.", reason,
            kept ? kept->generic_string() : std::string("nothing"));
        return false;
    }
    _tourneyStartTime = dto->TourneyStartDate;
    _tourneyStartGameItemLevel = dto->TourneyStartGameItemLevel;
    _moneyEarnedAtTheStartOfTourney = BigInt::Parse(dto->MoneyEarnedAtTheStartOfTourney);
    _rankingTable.reserve(dto->RankingTableDtos.size());
    for (auto& entry : dto->RankingTableDtos)
    {
        // Scores are not stored in the file; they follow from these rates and the tournament's
        // start.
        RankingBot bot;
        bot.Name = std::move(entry.Name);
        bot.EarningsPerSecond = BigInt::Parse(entry.EarningsPerSecond);
        bot.EarningsGrowthPerDay = BigInt::Parse(entry.EarningsGrowthPerDay);
        _rankingTable.push_back(std::move(bot));
    }
    _pendingRewards = dto->PendingRewards;
    return true;
}

void RankingTableManager::DropRewardsAlreadyPaid()
{
    const GameSaveDtoV2* document = _saves.GetLatestSaveFile();
    if (!document || !document->TournamentRewardPaidFor || _pendingRewards.empty())
        return;
    const Engine::DateTimeOffset paidFor = *document->TournamentRewardPaidFor;
    // Rewards are paid oldest first, so a payment for one start covers the earlier ones too. With
    // weeks 1, 2 and 3 pending and week 2 marked as paid, week 3 remains.
    auto paid = [paidFor](const PendingTournamentRewardDto& reward)
    { return reward.TourneyStartDate <= paidFor; };
    // A changed size shows that something was dropped. With an empty table nothing is saved here,
    // because LoadGameData generates a tournament next and that save carries the shortened list.
    const auto before = _pendingRewards.size();
    std::erase_if(_pendingRewards, paid);
    // The save holds it but the file was not told: tell it now.
    if (_pendingRewards.size() != before && !_rankingTable.empty())
        SaveRankingData();
}

void RankingTableManager::SettleEndedTourney()
{
    // The bots' final scores are those at the end of the week; the player's is what it is now.
    const Engine::DateTimeOffset end = TournamentScoring::EndOf(_tourneyStartTime);
    // Must run before GetUserPlace, which relies on the sorted scores, and must be forced, since
    // _isInitialized is still false during loading.
    UpdateRankingPositions(true, end);
    // Taken before the new tournament is generated, because that moves the player's starting
    // earnings and would bring the score back to zero.
    const int place = GetUserPlace();
    const bool alreadyPending = std::any_of(_pendingRewards.begin(), _pendingRewards.end(),
                                            [this](const PendingTournamentRewardDto& r)
                                            { return r.TourneyStartDate == _tourneyStartTime; });
    // The save paid this week already, though the file (its writes failed) never heard of the end.
    const GameSaveDtoV2* document = _saves.GetLatestSaveFile();
    const bool alreadyPaid = document && document->TournamentRewardPaidFor &&
                             _tourneyStartTime <= *document->TournamentRewardPaidFor;
    // Either check alone would leave a gap: the first covers a reward still waiting in the file,
    // the second one that has already left it. Together they keep a week from being rewarded
    // twice.
    if (!alreadyPending && !alreadyPaid)
        _pendingRewards.push_back({_tourneyStartTime, place, GetRewardAmountForRank(place)});
    // Written together with the new tournament, so the reward survives until it is paid.
    GenerateNewTourneyWithRankingBots();
}

void RankingTableManager::ShowNextPendingReward()
{
    // Offers one reward at a time, the oldest; PayPendingReward calls this again for the next.
    // Without an opener the rewards simply stay pending.
    if (_rewardWindow && !_pendingRewards.empty())
        _rewardWindow(_pendingRewards.front().Place, _pendingRewards.front().HardCurrency);
}

// Pays the oldest pending reward and returns its amount, or 0 when none waits. If the game stops
// after the save but before the ranking file is written, the file still lists the reward, and
// DropRewardsAlreadyPaid removes it at the next load by the mark set here.
int RankingTableManager::PayPendingReward()
{
    if (_pendingRewards.empty())
        return 0;
    // A copy, because the entry is erased below while its amount is still needed for the return
    // value.
    const PendingTournamentRewardDto reward = _pendingRewards.front();
    // The payment and its mark are both made before SaveNow, so that one save can carry the two
    // together.
    _player.AddHardCurrency(reward.HardCurrency, RewardSource);
    if (GameSaveDtoV2* document = _saves.GetLatestSaveFile())
        document->TournamentRewardPaidFor = reward.TourneyStartDate;
    // The document first, and waited for: until it is on disk the file keeps the reward for the
    // next start. The file's write queues behind it.
    _saves.SaveNow();
    _pendingRewards.erase(_pendingRewards.begin());
    SaveRankingData();
    ShowNextPendingReward();
    return reward.HardCurrency;
}

int RankingTableManager::ReferenceGameItemLevel()
{
    int level = 1;
    bool any = false;
    if (const GameSaveDtoV2* document = _saves.GetLatestSaveFile())
        for (const auto& entry : document->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        {
            // The highest level over all worlds counts: saved levels 12 and 30 give 30.
            level = any ? std::max(level, entry.MaxGameItemLevelReached) : entry.MaxGameItemLevelReached;
            any = true;
        }
    if (!any)
        level = 1;
    // The floor gives beginners, and players without any saved world, bots from a fixed minimum
    // level.
    return std::max(level, GameItemLevelLowestUserLvlToGenerate);
}

BigInt RankingTableManager::RateAtLevelBonus(int referenceLevel, int bonus) const
{
    const int configured = static_cast<int>(_configs.GetGameItemsDto().GameItems.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not permit. With 40 configured items, a lowest level under 39, reference 38 and bonus 5, the
    // wanted 43 becomes 39.
    const int level = std::clamp(referenceLevel + bonus, _gameItemLevelLowestBot,
                                 std::max(_gameItemLevelLowestBot, configured - 1));
    const GameItemDto* item = _configs.GetGameItemConfigByLevel(level);
    // A level without configuration still yields a usable rate, so generation goes on.
    if (!item)
        return BigInt(1);
    BigInt rate = BigInt::MultiplyBigInt(item->Earnings, item->Speed);
    // Bots are scaled by the player's own multiplier, so they stay comparable with the player's
    // income at the time of generation.
    rate.Multiply(_player.GetFinalIncomeMultiplierWithoutBoosts());
    return rate;
}

float RankingTableManager::RandomBetween(float low, float high)
{
    // Our own draw from the engine's bits, so a seed gives the same bots with any standard library.
    const float unit = static_cast<float>(_random() >> 8) / 16777216.0f;
    return low + (high - low) * unit;
}

void RankingTableManager::AddBots(const Group& group, int referenceLevel)
{
    const BigInt max = RateAtLevelBonus(referenceLevel, group.upperBonus);
    const BigInt min = RateAtLevelBonus(referenceLevel, group.lowerBonus);
    const std::string_view alphabet = NameAlphabet;
    // The lower bound equals the low end passed to RandomBetween below, so the range cannot turn
    // around.
    const float growthLimit = std::clamp(group.growthLimit, 0.01f, 0.5f);
    for (int k = 1; k <= group.count; ++k)
    {
        RankingBot bot;
        bot.Name.resize(NameLength);
        // Letters are drawn before the growth of the same bot; changing the order or number of
        // draws gives different bots for the same seed.
        for (char& c : bot.Name)
            c = alphabet[_random() % alphabet.size()];
        // Spreads the group evenly from its upper rate downwards: four bots get 1, 0.75, 0.5 and
        // 0.25. The first sits at max, and t never reaches 0.
        const float t =
            std::clamp(static_cast<float>(group.count - k + 1) / static_cast<float>(group.count), 0.0f, 1.0f);
        try
        {
            bot.EarningsPerSecond = BigInt::Lerp(min, max, t);
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error(e.what());
            // The bot keeps its place in the table with the group's upper rate, so the number of
            // bots does not change.
            bot.EarningsPerSecond = max.Clone();
        }
        // Growth is a share of the group's upper rate and not of the bot's own, so slower bots of
        // a group grow faster in proportion.
        bot.EarningsGrowthPerDay = BigInt::MultiplyBigInt(max, RandomBetween(0.01f, growthLimit));
        _rankingTable.push_back(std::move(bot));
    }
}

// Replaces the running tournament and saves the result at once. Pending rewards are left alone and
// go into the same file, which SettleEndedTourney depends on.
void RankingTableManager::GenerateNewTourneyWithRankingBots(
    std::optional<Engine::DateTimeOffset> startDateInput)
{
    if (!_rankingTable.empty())
    {
        Engine::Log::Warning("Regenerating Ranking list although it is not empty!");
        _rankingTable.clear();
    }
    const int level = ReferenceGameItemLevel();
    _tourneyStartGameItemLevel = level;
    _rankingTable.reserve(RankingTableLength);
    // The regular group fills whatever the two stronger groups leave of the table's length.
    const int rest = RankingTableLength - _overpoweredBotsCount - _overpoweredBotsT2Count;
    // The last value caps the daily growth: up to half of the group's upper rate here, 0.3 of it
    // for the other two groups.
    AddBots({_overpoweredBotsCount, _overpoweredBotsGameItemLevelUpperLimitBonus,
             _overpoweredBotsGameItemLevelLowerLimitBonus, 0.5f},
            level);
    AddBots({_overpoweredBotsT2Count, _overpoweredBotsT2GameItemLevelUpperLimitBonus,
             _overpoweredBotsT2GameItemLevelLowerLimitBonus, 0.3f},
            level);
    AddBots({rest, _gameItemLevelUpperLimitBonus, _gameItemLevelLowerLimitBonus, 0.3f}, level);
    // A given date is only cut to the start of its day, so the tournament may already be some days
    // old; otherwise the start comes from the week of the current time.
    _tourneyStartTime = startDateInput ? TournamentScoring::DayStartOf(*startDateInput)
                                       : TournamentScoring::WeekStartFor(_clock.UtcNow());
    // The player's score is the earnings since this value, so it begins at zero.
    _moneyEarnedAtTheStartOfTourney = _player.MoneyEarnedAllTimeGlobal().Clone();
    SaveRankingData();
}

void RankingTableManager::SaveRankingData()
{
    // What was read ahead is no longer the file.
    _readAhead.reset();
    // The document is taken now, whole: the table is re-sorted and the rewards paid meanwhile.
    auto dto = std::make_shared<RankingInfoDto>();
    // If the document cannot be built, nothing is queued and the file on disk stays as it was.
    try
    {
        dto->TourneyStartDate = _tourneyStartTime;
        dto->TourneyStartGameItemLevel = _tourneyStartGameItemLevel;
        dto->MoneyEarnedAtTheStartOfTourney = _moneyEarnedAtTheStartOfTourney.ToDecimalString();
        dto->RankingTableDtos.reserve(_rankingTable.size());
        for (const RankingBot& bot : _rankingTable)
            dto->RankingTableDtos.push_back({bot.Name, bot.EarningsPerSecond.ToDecimalString(),
                                             bot.EarningsGrowthPerDay.ToDecimalString()});
        dto->PendingRewards = _pendingRewards;
    }
    catch (const std::exception& e)
    {
        ReportSaveFailure(e.what());
        return;
    }
    // The work touches only what it captured; the save service's file manager outlives it (the
    // save service and this one wait for the queue when they go).
    auto report = std::make_shared<FileManager::WriteReport>();
    // Shared by the two steps below: the work fills in the report and the error, and the
    // completion reads them. The work catches its exceptions itself, so none escapes into the
    // queue.
    auto error = std::make_shared<std::string>();
    auto work = [&files = _saves.Files(), path = _rankingFilePath, dto, report, error]
    {
        try
        {
            *report = files.WriteSafely(dto->ToJsonText(), path);
        }
        catch (const std::exception& e)
        {
            *error = e.what();
        }
    };
    // Logging is left to the completion step, as the work itself may run away from the log.
    auto done = [report, error]
    {
        report->Log();
        // An empty error means that the write returned without success instead of throwing.
        if (!report->written)
            ReportSaveFailure(error->empty() ? "the safe write failed" : *error);
    };
    _writes.Submit(_rankingFilePath.generic_string(), std::move(work), std::move(done));
}

void RankingTableManager::ReportSaveFailure(const std::string& reason)
{
    Engine::Log::Error("Exception has occured while trying to save ranking table data. Isolated and continue "
                       "processing without saving. Exception: " +
                       reason);
}

void RankingTableManager::UpdateRankingPositions(bool forced, std::optional<Engine::DateTimeOffset> moment)
{
    const double gameTime = _clock.GameTime();
    // Unforced calls do nothing before loading is finished or within the interval since the last
    // calculation, so they can be made often.
    if (!forced && (!_isInitialized || gameTime - _lastRankUpdate <= RankUpdateIntervalLimit))
        return;
    // A forced calculation restarts the interval as well.
    _lastRankUpdate = gameTime;
    // SettleEndedTourney passes the tournament's end; other callers leave it out and get the
    // current time.
    const Engine::DateTimeOffset at = moment.value_or(_clock.UtcNow());
    bool anyBeforeStart = false;
    for (RankingBot& bot : _rankingTable)
    {
        bool beforeStart = false;
        bot.LastCalculatedMoney = TournamentScoring::BotScoreAt(
            bot.EarningsPerSecond, bot.EarningsGrowthPerDay, _tourneyStartTime, at, beforeStart);
        anyBeforeStart = anyBeforeStart || beforeStart;
    }
    // Once for the table, not once a bot.
    if (anyBeforeStart)
        Engine::Log::Error("nowTime < startingTime when trying to calculate tournament.");
    // Reorders the table itself, so positions of bots must not be kept across calls. Bots with
    // equal scores may come out in any order.
    std::sort(_rankingTable.begin(), _rankingTable.end(),
              [](const RankingBot& a, const RankingBot& b)
              { return a.LastCalculatedMoney > b.LastCalculatedMoney; });
}

BigInt RankingTableManager::GetUserMoneyFromTheStartOfTourney() const
{
    const BigInt& now = _player.MoneyEarnedAllTimeGlobal();
    // Gives no value when the earnings are below the starting amount; the score is then logged and
    // taken as zero.
    auto score = now.TrySubstract(_moneyEarnedAtTheStartOfTourney);
    if (!score)
    {
        Engine::Log::Error(
            "Money now({0}) are less than user had at the start of tourney({1}). Should not be "
            "possible.",
            now.ToDecimalString(), _moneyEarnedAtTheStartOfTourney.ToDecimalString());
        return BigInt();
    }
    return std::move(*score);
}

int RankingTableManager::GetUserPlace() const
{
    // The player's score is computed now, while the bots' scores date from the last recalculation,
    // so the place can change between two table updates.
    const BigInt score = GetUserMoneyFromTheStartOfTourney();
    // The table is always in falling order (every bot starts at one, each recalculation sorts).
    return TournamentScoring::PlaceFor(
        _rankingTable, [](const RankingBot& bot) -> const BigInt& { return bot.LastCalculatedMoney; }, score);
}

double RankingTableManager::GetTimeUntilTourneyEnd() const
{
    // Turns negative once the end has passed. Nothing is settled here; that happens in
    // LoadGameData.
    return TournamentScoring::EndOf(_tourneyStartTime).SecondsSince(_clock.UtcNow());
}

int RankingTableManager::GetRewardAmountForRank(int rank)
{
    return TournamentScoring::RewardForRank(rank);
}

void RankingTableManager::SetRankingSettings(int gameItemLevelUpperLimitBonus,
                                             int gameItemLevelLowerLimitBonus, int gameItemLevelLowestBot,
                                             int daysIntoTheTourney, int overpoweredBotsCount,
                                             int overpoweredBotsGameItemLevelUpperLimitBonus,
                                             int overpoweredBotsGameItemLevelLowerLimitBonus)
{
    // The settings must be stored before the generation below, which reads them. The second strong
    // group has no parameters here and keeps its values.
    _gameItemLevelUpperLimitBonus = gameItemLevelUpperLimitBonus;
    _gameItemLevelLowerLimitBonus = gameItemLevelLowerLimitBonus;
    _gameItemLevelLowestBot = gameItemLevelLowestBot;
    _overpoweredBotsCount = overpoweredBotsCount;
    _overpoweredBotsGameItemLevelUpperLimitBonus = overpoweredBotsGameItemLevelUpperLimitBonus;
    _overpoweredBotsGameItemLevelLowerLimitBonus = overpoweredBotsGameItemLevelLowerLimitBonus;
    // With 3 days into the tournament, the start is the beginning of the day three days ago, so
    // the bots already have scores to show. The running tournament is replaced without a reward.
    GenerateNewTourneyWithRankingBots(_clock.UtcNow().AddSeconds(-static_cast<double>(daysIntoTheTourney) *
                                                                 TournamentScoring::SecondsPerDay));
    // Forced, because the new bots have no scores until they are calculated and the interval may
    // not have passed.
    UpdateRankingPositions(true);
}

} // namespace ZembraClicker
