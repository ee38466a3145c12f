/*
 * Keeps one save document in memory and moves it between the game's services and the disk. A load
 * waits for pending writes, puts the stored text through checksum, version, upgrade and member
 * checks, then falls back to the backups and at last to a generated document. A save lets the
 * subscribers of OnNeedToSave fill the document, stamps it, copies it into a JSON tree and queues
 * that copy; the queue's completion step reports back into the health. _doNotSaveProgress ties the
 * paths together: once set, ordinary saves stop before the queue, so the file on disk stays as it
 * is.
 */
#include "save/SaveManager.h"

#include "engine/base/Log.h"
#include "engine/platform/ImmediateWriteQueue.h"
#include "foundation/GlobalConstants.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/FileManager.h"
#include "save/SaveChecksum.h"
#include "save/SaveDocumentCheck.h"
#include "save/SaveDocumentJson.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <system_error>

namespace ZembraClicker
{

namespace fs = std::filesystem;
using PlixEngine::FileManager;
using PlixEngine::JsonSerializerPlix;

namespace
{

// The path is made absolute once, at construction, so a later change of working directory cannot
// move the save. If that fails the path is used as given. Its text also serves as the key of
// queued writes, so it has to stay the same for the whole run.
fs::path MakeSaveFilePath(const fs::path& persistentDataPath)
{
    fs::path path = persistentDataPath / GlobalConstants::SaveFileLocalFolderName / SaveManager::SaveFileName;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return fs::path((error ? path : absolute).generic_string());
}

// "20250106T120000Z": sorts by time and is safe in a file name everywhere.
std::string FileStamp(const Engine::DateTimeOffset& utcNow)
{
    return fmt::format("{0:04}{1:02}{2:02}T{3:02}{4:02}{5:02}Z", utcNow.Year(), utcNow.Month(), utcNow.Day(),
                       utcNow.Hour(), utcNow.Minute(), utcNow.Second());
}

// One step of the upgrade: a document at version atOrBelow or lower is changed in place and then
// counts as version target. There is no lower bound, so the first step takes in all the older
// versions.
struct UpgradeStep
{
    int atOrBelow;
    int target;
    void (*change)(GameSaveDtoV2&);
};

// Skins arrived: every world starts with skin 1 owned and selected, and each world entry takes
// the document's save time as its own.
void AddSkinOptions(GameSaveDtoV2& document)
{
    for (auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
    {
        entry.GameEnvironmentOptions = GameEnvironmentOptionsV2::Starting();
        entry.SaveTime = document.SaveTime;
    }
}

// The tutorial was shortened to 17 steps; a longer stored list belongs to a player who went
// through the old one, who now counts as done.
void FinishLongTutorials(GameSaveDtoV2& document)
{
    // Exactly 17 stored steps are left alone; 18 or more are replaced as a whole.
    if (document.TutorialV2StepsList.size() > 17)
        document.TutorialV2StepsList = GetCompletelyFinishedTutorialList();
}

// The cross-promotion window changed; its badge shows again.
void ResetCrossPromoBadge(GameSaveDtoV2& document)
{
    document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses.OpenedCrossPromoWindow = false;
}

void ResetCrossPromoAndSkinsBadges(GameSaveDtoV2& document)
{
    auto& statuses = document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses;
    statuses.OpenedCrossPromoWindow = false;
    statuses.OpenedSkinsWindow = false;
}

// The order matters: each target is the next step's atOrBelow, and the last target equals
// SaveDataVersion. Raising SaveDataVersion to 23 without adding a step from 22 would let a stored
// 22 match no step; the chain would return nothing and the load would treat a good file as
// damaged.
constexpr UpgradeStep UpgradeSteps[] = {
    {18, 19, &AddSkinOptions},
    {19, 20, &FinishLongTutorials},
    {20, 21, &ResetCrossPromoBadge},
    {21, 22, &ResetCrossPromoAndSkinsBadges},
};

} // namespace

// When no queue is passed in, the manager owns an immediate one and _writes refers to it. Members
// are initialised in declaration order, so _ownWrites must stay declared before _writes. The
// clock, and a queue that is passed in, are held by reference and must outlive this object.
SaveManager::SaveManager(const Engine::Clock& clock, Engine::IFileStore& files,
                         const fs::path& persistentDataPath, SaveDefaultsSource defaults,
                         Engine::IWriteQueue* writes)
    : _clock(clock), _files(files), _defaults(std::move(defaults)),
      _saveFilePath(MakeSaveFilePath(persistentDataPath)),
      _ownWrites(writes ? nullptr : std::make_unique<Engine::ImmediateWriteQueue>()),
      _writes(writes ? *writes : *_ownWrites)
{
}

SaveManager::~SaveManager()
{
    // Set before the drain, because the completions delivered there would otherwise change the
    // health and raise OnHealthChanged during teardown.
    _closing = true;
    _writes.Drain();
}

void SaveManager::LoadNow(const std::function<void(GameSaveDtoV2&)>& callback)
{
    // A write still on its way would land on top of what is read now.
    WaitForWrites();
    Engine::Log::Info("Savefile load started.");
    // Cleared before reading, since ReadStoredDocument and its helpers fill in the outcome and the
    // kept file as they go. A second load in the same run therefore reports nothing from the
    // first.
    _health = SaveHealth{};
    std::unique_ptr<GameSaveDtoV2> document = ReadStoredDocument();
    if (!document)
    {
        Engine::Log::Warning("Loading default SaveFile V2.");
        document = std::make_unique<GameSaveDtoV2>(GenerateDefaultSaveFileV2());
    }
    // Runs before the document is published: appending can move the list's entries in memory,
    // which would break pointers a subscriber had already taken to them.
    AddMissingWorlds(*document);
    _lastSaveFileDto = std::move(document);
    OnLoaded.Raise(*_lastSaveFileDto);
    OnHealthChanged.Raise(_health);
    if (callback)
        callback(*_lastSaveFileDto);
    Engine::Log::Info("Savefile load ended.");
}

// Returns nothing when the caller should make a new document, with the reason left in the health.
// A missing or blank file leads to the backups and then to NewPlayer; a damaged one is moved aside
// first and ends as RestoredFromBackup or StartedOver. A file that exists but cannot be read skips
// the backups altogether.
std::unique_ptr<GameSaveDtoV2> SaveManager::ReadStoredDocument()
{
    // Comes before the existence test, so that a file brought back by finishing an interrupted
    // write is found.
    _files.RecoverInterruptedWrite(_saveFilePath);
    bool damaged = false;
    if (!_files.Exists(_saveFilePath))
    {
        Engine::Log::Warning("Save file not found.");
        // Logs the missing path as well.
        _files.LoadFileAsString(_saveFilePath);
    }
    else
    {
        auto text = _files.LoadFileAsString(_saveFilePath);
        if (!text)
        {
            // Not a new player: the file is there and may be whole. Nothing may replace it.
            _doNotSaveProgress = true;
            _health.loadOutcome = SaveLoadOutcome::NotReadable;
            Engine::Log::Error("Save file {0} is there but could not be read; it is left as it is and "
                               "progress will not be saved this run.",
                               _saveFilePath.generic_string());
            return nullptr;
        }
        // An empty file holds no progress of its own; a backup may.
        if (!FileManager::IsBlank(*text))
        {
            std::string reason;
            if (auto document = ReadDocument(*text, reason))
                return document;
            KeepAside(reason);
            damaged = true;
        }
    }
    if (auto backup = ReadNewestGoodBackup())
        return backup;
    if (damaged)
        _health.loadOutcome = SaveLoadOutcome::StartedOver;
    else if (_health.loadOutcome == SaveLoadOutcome::Loaded)
        _health.loadOutcome = SaveLoadOutcome::NewPlayer;
    return nullptr;
}

// Tries the backups from newest to oldest and skips gaps, blank files and ones that fail the same
// checks as the main file. A backup is only read here: the main path stays empty or blank until
// the next save writes the restored document there.
std::unique_ptr<GameSaveDtoV2> SaveManager::ReadNewestGoodBackup()
{
    for (int n = 1; n <= BackupsKept; ++n)
    {
        fs::path backup = FileManager::BackupPathFor(_saveFilePath, n);
        if (!_files.Exists(backup))
            continue;
        auto text = _files.LoadFileAsString(backup);
        if (!text || FileManager::IsBlank(*text))
            continue;
        std::string reason;
        auto document = ReadDocument(*text, reason);
        if (!document)
        {
            Engine::Log::Warning("Backup {0} could not be read either ({1}).", backup.generic_string(),
                                 reason);
            continue;
        }
        Engine::Log::Warning("Loaded the backup {0}.", backup.generic_string());
        _health.loadOutcome = SaveLoadOutcome::RestoredFromBackup;
        return document;
    }
    return nullptr;
}

// The checks run from cheap to thorough: checksum, version, full parse with upgrade, then required
// members. The first failure fills reason and nothing of the document is returned. The stored text
// is not changed, so an upgraded document reaches the disk with the next save.
std::unique_ptr<GameSaveDtoV2> SaveManager::ReadDocument(const std::string& text, std::string& reason)
{
    if (SaveChecksum::Check(text) == SaveChecksum::Verdict::Wrong)
    {
        reason = "its checksum does not match its content";
        return nullptr;
    }
    GameSaveVersionedDto versioned;
    if (!JsonSerializerPlix::DeserializeInto(text, versioned, &reason))
        return nullptr;
    // A record keeps its default for a member the text lacks, so whether the version was really
    // stored has to be asked of the tree. With exceptions turned off, unparsable text gives a
    // discarded value, which is not an object and is refused here too.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("SaveDataVersion"))
    {
        reason = "it has no SaveDataVersion";
        return nullptr;
    }
    // A version 23 file is refused rather than read as 22, since saving it again would drop
    // whatever members this version does not know.
    if (versioned.SaveDataVersion > SaveDataVersion)
    {
        reason = fmt::format("version {0} is newer than {1}", versioned.SaveDataVersion, SaveDataVersion);
        return nullptr;
    }
    if (versioned.SaveDataVersion < OldestKnownSaveDataVersion)
    {
        reason = fmt::format("version {0} is unknown", versioned.SaveDataVersion);
        return nullptr;
    }
    std::unique_ptr<GameSaveDtoV2> document = versioned.SaveDataVersion == SaveDataVersion
                                                  ? ParseWholeFile(text, reason)
                                                  : RunUpgradeChain(versioned.SaveDataVersion, text, reason);
    if (!document)
        return nullptr;
    // The check looks at the stored tree because the filled record no longer shows which members
    // were defaults. It follows the parse, so a member of the wrong kind is reported by the reader
    // first.
    if (auto missing = SaveDocumentCheck::FindMissingMember(root))
    {
        reason = *missing + " is missing";
        return nullptr;
    }
    return document;
}

// New entries go to the end, and existing ones keep their order and content. For a freshly
// generated document this adds nothing, as it already has an entry for each world.
void SaveManager::AddMissingWorlds(GameSaveDtoV2& document) const
{
    auto& worlds = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
    for (GameEnvironment world : AllGameEnvironments)
    {
        bool present = std::any_of(worlds.begin(), worlds.end(),
                                   [world](const PlayerInfoSaveEntryDtoV2& entry)
                                   { return entry.GameEnvironment == world; });
        if (present)
            continue;
        Engine::Log::Warning("The save has no entry for {0}; it starts over.", GameEnvironmentName(world));
        worlds.push_back(GenerateDefaultGameEnvironmentSaveEntryDtoV2(world));
    }
}

// The new state is stored before the event, so a subscriber that asks Health() sees it. Repeated
// failures raise the event once, at the first; the next success raises it again. A change of
// keptFile alone raises nothing.
void SaveManager::SetHealth(SaveHealth health)
{
    bool changed = health.writesFailing != _health.writesFailing || health.loadOutcome != _health.loadOutcome;
    _health = std::move(health);
    if (changed)
        OnHealthChanged.Raise(_health);
}

std::unique_ptr<GameSaveDtoV2> SaveManager::ParseWholeFile(const std::string& text, std::string& error) const
{
    // The text is read over a new document, so a member it lacks keeps the value set there, such
    // as daily rewards based on the present time.
    auto document = std::make_unique<GameSaveDtoV2>(NewDocument());
    if (!JsonSerializerPlix::DeserializeInto(text, *document, &error))
        return nullptr;
    return document;
}

std::unique_ptr<GameSaveDtoV2> SaveManager::RunUpgradeChain(int storedVersion, const std::string& text,
                                                            std::string& reason)
{
    std::unique_ptr<GameSaveDtoV2> document;
    int version = storedVersion;
    for (const UpgradeStep& step : UpgradeSteps)
    {
        // A stored 12 passes through the whole table: 12 to 19, 20, 21 and 22. A stored 20 skips
        // the first two steps and goes to 21 and 22. The text is parsed once, at the first step
        // that applies, and later steps work on the same document.
        if (version > step.atOrBelow)
            continue;
        int from = version;
        if (!document)
        {
            document = ParseWholeFile(text, reason);
            if (!document)
            {
                Engine::Log::Error("Could not load Save file while trying to update to version {0}.",
                                   step.target);
                Engine::Log::Info("Savefile migration from {0} to {1} complete.", from, step.target);
                return nullptr;
            }
        }
        step.change(*document);
        document->SaveDataVersion = step.target;
        version = step.target;
        Engine::Log::Info("Savefile migration from {0} to {1} complete.", from, step.target);
    }
    return document;
}

// Moves the damaged file instead of copying it, which frees the path for the next save while the
// old content stays available. Saving goes on in this run only if the move succeeded.
void SaveManager::KeepAside(std::string_view reason)
{
    auto kept = _files.MoveAside(_saveFilePath, "kept-" + FileStamp(_clock.UtcNow()));
    if (!kept)
    {
        // Overwriting the only copy of the player's progress is worse than not saving.
        _doNotSaveProgress = true;
        Engine::Log::Error(
            "Save file could not be read ({0}) nor kept aside; progress will not be saved this run.", reason);
        return;
    }
    _health.keptFile = kept->generic_string();
    Engine::Log::Error("Save file could not be read ({0}); kept it as {1} and loading the default save file.",
                       reason, kept->generic_string());
}

bool SaveManager::KeepCopyAside(std::string_view why)
{
    std::error_code error;
    if (!fs::exists(_saveFilePath, error))
        return true;
    fs::path aside = _saveFilePath;
    aside += ".kept-" + FileStamp(_clock.UtcNow());
    const fs::path stem = aside;
    // Two copies within one second would share a stamp, so a counter is added to the unnumbered
    // name: first "-1", then "-2", not "-1-2". The name must be free, because copy_file by default
    // fails on an existing target.
    for (int attempt = 1; fs::exists(aside, error); ++attempt)
        aside = fs::path(stem.string() + fmt::format("-{0}", attempt));
    fs::copy_file(_saveFilePath, aside, error);
    if (error)
    {
        Engine::Log::Error("Could not keep a copy of the save file before {0}: {1}", why, error.message());
        return false;
    }
    Engine::Log::Info("Kept the save file as {0} before {1}.", aside.generic_string(), why);
    return true;
}

std::string SaveManager::ExportTransferCode()
{
    if (!_lastSaveFileDto)
        return {};
    // Brings the document up to date without touching the disk, so a code can be made even in a
    // run that must not save. The save times stay as the last save left them.
    OnNeedToSave.Raise(*_lastSaveFileDto);
    _lastSaveFileDto->SaveDataVersion = SaveDataVersion;
    return SaveTransferCode::Encode(JsonSerializerPlix::SerializeNoFormatting(*_lastSaveFileDto));
}

std::unique_ptr<GameSaveDtoV2> SaveManager::DocumentOfCode(std::string_view code,
                                                           SaveTransferCode::Refusal& refusal) const
{
    SaveTransferCode::Decoded decoded = SaveTransferCode::Decode(code);
    refusal = decoded.refusal;
    if (refusal != SaveTransferCode::Refusal::None)
        return nullptr;
    GameSaveVersionedDto versioned;
    std::string reason;
    // Assumed from here on, so the early returns below report damage unless they set something
    // more exact; it is cleared once the document has parsed.
    refusal = SaveTransferCode::Refusal::Damaged;
    // A whole code whose text is no save of ours (no version) was made by something else.
    if (!JsonSerializerPlix::DeserializeInto(decoded.json, versioned, &reason) ||
        versioned.SaveDataVersion < 1)
        return nullptr;
    if (versioned.SaveDataVersion > SaveDataVersion)
    {
        refusal = SaveTransferCode::Refusal::NewerVersion;
        return nullptr;
    }
    auto document = ParseWholeFile(decoded.json, reason);
    if (!document)
    {
        Engine::Log::Warning("A pasted save code holds no usable save: {0}", reason);
        return nullptr;
    }
    refusal = SaveTransferCode::Refusal::None;
    return document;
}

SaveTransferCode::Refusal SaveManager::CheckTransferCode(std::string_view code) const
{
    SaveTransferCode::Refusal refusal = SaveTransferCode::Refusal::None;
    DocumentOfCode(code, refusal);
    return refusal;
}

// The order protects the old progress: pending writes land first, the live state is saved, that
// file is copied aside, and then the new text is written. A failure on the way returns before the
// flags are set, so normal saving continues.
bool SaveManager::ReplaceFileWith(std::string_view text, std::string_view why)
{
    // A run that stopped saving for another reason, such as an unreadable file, may not replace
    // the file. One that stopped because of an earlier import or reset may do so again.
    if (_doNotSaveProgress && !_replacedUntilReload)
        return false;
    WaitForWrites();
    // What the player did since the last save belongs in the copy that is kept.
    if (_lastSaveFileDto && !_doNotSaveProgress)
        SaveNow();
    // Stamped like every save, so damage to the new file is caught at the next load.
    if (!KeepCopyAside(why) || !_files.SafeWriteToFile(SaveChecksum::Stamp(std::string(text)), _saveFilePath))
        return false;
    // The live services hold the old progress; a save now would undo the replacement.
    _doNotSaveProgress = true;
    _replacedUntilReload = true;
    return true;
}

SaveTransferCode::Refusal SaveManager::ImportTransferCode(std::string_view code)
{
    SaveTransferCode::Refusal refusal = SaveTransferCode::Refusal::None;
    if (!DocumentOfCode(code, refusal))
        return refusal;
    // The decoded text is written as it came: an older version is upgraded by the next load.
    SaveTransferCode::Decoded decoded = SaveTransferCode::Decode(code);
    if (!ReplaceFileWith(decoded.json, "an import"))
        return SaveTransferCode::Refusal::CouldNotWrite;
    Engine::Log::Info("Imported a save code; the main scene reloads with it.");
    return SaveTransferCode::Refusal::None;
}

bool SaveManager::ResetProgress()
{
    GameSaveDtoV2 fresh = GenerateDefaultSaveFileV2();
    // Progress goes; the player's settings stay.
    if (_lastSaveFileDto)
    {
        // Raised for the settings' sake: a change made since the last save is not in the document
        // until the services write it there.
        OnNeedToSave.Raise(*_lastSaveFileDto);
        fresh.OptionsSaveEntryDto = _lastSaveFileDto->OptionsSaveEntryDto;
    }
    if (!ReplaceFileWith(JsonSerializerPlix::SerializeNoFormatting(fresh), "a reset"))
        return false;
    Engine::Log::Info("Progress reset; the main scene reloads with a new player's save.");
    return true;
}

std::optional<nlohmann::json> SaveManager::PrepareSave()
{
    if (!_lastSaveFileDto)
    {
        Engine::Log::Error("Trying to save game before it loaded.");
        return std::nullopt;
    }
    GameSaveDtoV2& document = *_lastSaveFileDto;
    OnNeedToSave.Raise(document);
    // Save times never move backward: with the clock set back, the time away is counted at the
    // next start from the later of the two, not paid twice.
    Engine::DateTimeOffset now = _clock.UtcNow();
    // With 12:00 stored and the clock set back to 10:00, the time stays 12:00; once the clock
    // passes 12:00 it moves on. The current world's entry follows the same rule, while the other
    // worlds keep the times they had.
    document.SaveTime = std::max(document.SaveTime, now);
    if (PlayerInfoSaveEntryDtoV2* entry = GetCurrentGameEnvironmentDtoFromSaveFile(document))
        entry->SaveTime = std::max(entry->SaveTime, now);
    document.SaveDataVersion = SaveDataVersion;
    // Tested after the stamping, so the document in memory is brought up to date even when nothing
    // may be written.
    if (_doNotSaveProgress)
        return std::nullopt;
    // The tree is the moment's copy; its text and checksum are made on the write's own thread.
    return nlohmann::json(document);
}

// The work fills the report on the queue's side and the completion reads it afterwards, so both
// share ownership of it. Both also use this object, which is why the destructor drains the queue.
// Submitting under the file's path lets a newer save take the place of one still waiting.
void SaveManager::QueueWrite(nlohmann::json tree)
{
    // The work owns its copy and reads nothing of the live document, which the game goes on
    // changing meanwhile.
    auto report = std::make_shared<FileManager::WriteReport>();
    auto work = [this, report, tree = std::move(tree)]
    {
        std::string text = SaveChecksum::Stamp(JsonSerializerPlix::SerializeNoFormatting(tree));
        *report = _files.WriteSafely(text, _saveFilePath, BackupsKept);
    };
    auto done = [this, report]
    {
        report->Log();
        ApplyWriteOutcome(report->written);
    };
    _writes.Submit(_saveFilePath.generic_string(), std::move(work), std::move(done));
}

void SaveManager::ApplyWriteOutcome(bool written)
{
    _lastWriteSucceeded = written;
    if (_closing)
        return;
    // Starts from a copy of the present health, so the load outcome and the kept file survive; one
    // successful write ends the failing state.
    SaveHealth health = _health;
    health.writesFailing = !written;
    SetHealth(std::move(health));
}

bool SaveManager::SaveNow()
{
    std::optional<nlohmann::json> tree = PrepareSave();
    if (!tree)
        return false;
    // Cleared so that an earlier success cannot answer for this save. Completions of older writes
    // may set it during the drain, but this save's own comes last and decides the result.
    _lastWriteSucceeded = false;
    QueueWrite(std::move(*tree));
    // Behind the writes before it; waiting here is what lets the lifecycle saves (pause, focus
    // loss, quit) promise the file holds this document when the app may be killed.
    _writes.Drain();
    return _lastWriteSucceeded;
}

void SaveManager::SaveInBackground()
{
    if (std::optional<nlohmann::json> tree = PrepareSave())
        QueueWrite(std::move(*tree));
}

void SaveManager::CollectFinishedWrites()
{
    _writes.DeliverFinished();
}

void SaveManager::WaitForWrites()
{
    _writes.Drain();
}

GameEnvironment SaveManager::GetCurrentGameEnvironment() const
{
    return _defaults.CurrentGameEnvironment ? _defaults.CurrentGameEnvironment() : GameEnvironment::Dragons;
}

// The pointer leads into the document's list, so it holds only until entries are added or the
// document is replaced by another load.
PlayerInfoSaveEntryDtoV2* SaveManager::GetCurrentGameEnvironmentDtoFromSaveFile(GameSaveDtoV2& document) const
{
    GameEnvironment current = GetCurrentGameEnvironment();
    for (auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        if (entry.GameEnvironment == current)
            return &entry;
    return nullptr;
}

void SaveManager::ClearSaveFile()
{
    // A save still queued would land after the deletion.
    WaitForWrites();
    // A backup left behind would bring the cleared progress back.
    for (int n = 1; n <= BackupsKept; ++n)
        _files.Delete(FileManager::BackupPathFor(_saveFilePath, n));
    if (!_files.Exists(_saveFilePath))
    {
        Engine::Log::Warning("Save file not found.");
        return;
    }
    _files.Delete(_saveFilePath);
    // A leftover temporary file would otherwise be taken for an interrupted write at the next start.
    _files.Delete(FileManager::TemporaryPathFor(_saveFilePath));
    Engine::Log::Warning("SaveFile deleted.");
    _doNotSaveProgress = true;
}

// Daily rewards need the clock, which a record's own defaults cannot reach. Both generated
// documents and parsed ones start from here.
GameSaveDtoV2 SaveManager::NewDocument() const
{
    GameSaveDtoV2 document;
    document.DailyRewardsSaveEntryDto = DailyRewardsSaveEntryDto(_clock.LocalNow());
    return document;
}

GameSaveDtoV2 SaveManager::GenerateDefaultSaveFileV2() const
{
    GameSaveDtoV2 document = NewDocument();
    document.SaveDataVersion = SaveDataVersion;
    document.SaveTime = _clock.UtcNow();
    auto& worlds = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
    for (GameEnvironment world : AllGameEnvironments)
        worlds.push_back(GenerateDefaultGameEnvironmentSaveEntryDtoV2(world));
    return document;
}

PlayerInfoSaveEntryDtoV2
SaveManager::GenerateDefaultGameEnvironmentSaveEntryDtoV2(GameEnvironment world) const
{
    // Read once, so the boost finish times and the entry's save time are the same instant.
    Engine::DateTimeOffset now = _clock.UtcNow();
    PlayerInfoSaveEntryDtoV2 entry;
    entry.GameEnvironment = world;
    entry.GameEnvironmentOptions = GameEnvironmentOptionsV2::Starting();
    entry.Level = 1;
    entry.Experience = 0;
    entry.MaxGameItemLevelReached = 1;
    entry.Money = BigInt::Parse(StartingMoney);
    entry.MoneyEarnedAllTime = BigInt(0);
    entry.Income = BigInt(0);
    // No boost running.
    entry.IncomeTimedBonusFinishTime = now;
    entry.SpeedTimedBonusFinishTime = now;
    // The earliest time there is, so what waits for these times is due at once. The three spin
    // attempts below are filled the same way.
    entry.TimeWhenGameItemForAdsAvailable = Engine::DateTimeOffset::MinValue();
    entry.TimeWhenGameItemUpgradeAvailable = Engine::DateTimeOffset::MinValue();
    entry.FreeLuckySpinAvailabilityTime = Engine::DateTimeOffset::MinValue();
    if (world == GetCurrentGameEnvironment() && _defaults.CurrentWorldGameItemsPrices)
        entry.CurrentGameItemsPrices = _defaults.CurrentWorldGameItemsPrices();
    entry.SpinAttemptsAvailabilityTimes.assign(SpinAttemptsCount, Engine::DateTimeOffset::MinValue());
    entry.PlatformInfoDtos.resize(PlatformsCount);
    if (_defaults.StartingQuestIds)
    {
        for (int questId : _defaults.StartingQuestIds())
        {
            // A repeated id is taken once, at its first place: 3, 5, 3 gives quests 3 and 5. Their
            // progress starts at zero.
            bool known =
                std::any_of(entry.QuestsProgress.begin(), entry.QuestsProgress.end(),
                            [questId](const PlayerQuestInfo& quest) { return quest.QuestId == questId; });
            if (!known)
                entry.QuestsProgress.push_back(PlayerQuestInfo{questId, 0, false, std::nullopt});
        }
    }
    entry.SaveTime = now;
    return entry;
}

} // namespace ZembraClicker
