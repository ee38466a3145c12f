#include "save/SaveManager.h"

#include "save/FileManager.h"
#include "foundation/GlobalConstants.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/SaveDocumentJson.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

namespace ZembraClicker
{

namespace fs = std::filesystem;
using PlixEngine::FileManager;
using PlixEngine::JsonSerializerPlix;

namespace
{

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

constexpr UpgradeStep UpgradeSteps[] = {
    {18, 19, &AddSkinOptions},
    {19, 20, &FinishLongTutorials},
    {20, 21, &ResetCrossPromoBadge},
    {21, 22, &ResetCrossPromoAndSkinsBadges},
};

} // namespace

SaveManager::SaveManager(const Engine::Clock& clock, Engine::IFileStore& files,
                         const fs::path& persistentDataPath, SaveDefaultsSource defaults)
    : _clock(clock), _files(files), _defaults(std::move(defaults)),
      _saveFilePath(MakeSaveFilePath(persistentDataPath))
{
}

void SaveManager::LoadNow(const std::function<void(GameSaveDtoV2&)>& callback)
{
    Engine::Log::Info("Savefile load started.");
    std::unique_ptr<GameSaveDtoV2> document = ReadStoredDocument();
    if (!document)
    {
        Engine::Log::Warning("Loading default SaveFile V2.");
        document = std::make_unique<GameSaveDtoV2>(GenerateDefaultSaveFileV2());
    }
    _lastSaveFileDto = std::move(document);
    if (callback)
        callback(*_lastSaveFileDto);
    Engine::Log::Info("Savefile load ended.");
}

std::unique_ptr<GameSaveDtoV2> SaveManager::ReadStoredDocument()
{
    _files.RecoverInterruptedWrite(_saveFilePath);
    if (!_files.Exists(_saveFilePath))
    {
        Engine::Log::Warning("Save file not found.");
        // Logs the missing path as well.
        _files.LoadFileAsString(_saveFilePath);
        return nullptr;
    }
    auto text = _files.LoadFileAsString(_saveFilePath);
    // An empty file holds no progress to keep: it is simply replaced.
    if (!text || FileManager::IsBlank(*text))
        return nullptr;

    GameSaveVersionedDto versioned;
    std::string reason;
    if (!JsonSerializerPlix::DeserializeInto(*text, versioned, &reason))
    {
        KeepAside(reason);
        return nullptr;
    }
    if (versioned.SaveDataVersion > SaveDataVersion)
    {
        KeepAside(fmt::format("version {0} is newer than {1}", versioned.SaveDataVersion, SaveDataVersion));
        return nullptr;
    }
    if (versioned.SaveDataVersion == SaveDataVersion)
    {
        auto document = ParseWholeFile(*text, reason);
        if (!document)
            KeepAside(reason);
        return document;
    }
    return RunUpgradeChain(versioned.SaveDataVersion, *text);
}

std::unique_ptr<GameSaveDtoV2> SaveManager::ParseWholeFile(const std::string& text, std::string& error) const
{
    auto document = std::make_unique<GameSaveDtoV2>(NewDocument());
    if (!JsonSerializerPlix::DeserializeInto(text, *document, &error))
        return nullptr;
    return document;
}

std::unique_ptr<GameSaveDtoV2> SaveManager::RunUpgradeChain(int storedVersion, const std::string& text)
{
    std::unique_ptr<GameSaveDtoV2> document;
    int version = storedVersion;
    for (const UpgradeStep& step : UpgradeSteps)
    {
        if (version > step.atOrBelow)
            continue;
        int from = version;
        if (!document)
        {
            std::string reason;
            document = ParseWholeFile(text, reason);
            if (!document)
            {
                Engine::Log::Error("Could not load Save file while trying to update to version {0}.",
                                   step.target);
                KeepAside(reason);
                document = std::make_unique<GameSaveDtoV2>(GenerateDefaultSaveFileV2());
                version = document->SaveDataVersion;
                Engine::Log::Info("Savefile migration from {0} to {1} complete.", from, step.target);
                continue;
            }
        }
        step.change(*document);
        document->SaveDataVersion = step.target;
        version = step.target;
        Engine::Log::Info("Savefile migration from {0} to {1} complete.", from, step.target);
    }
    return document;
}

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
    Engine::Log::Error("Save file could not be read ({0}); kept it as {1} and loading the default save file.",
                       reason, kept->generic_string());
}

void SaveManager::SaveNow()
{
    if (!_lastSaveFileDto)
    {
        Engine::Log::Error("Trying to save game before it loaded.");
        return;
    }
    GameSaveDtoV2& document = *_lastSaveFileDto;
    OnNeedToSave.Raise(document);
    Engine::DateTimeOffset now = _clock.UtcNow();
    document.SaveTime = now;
    if (PlayerInfoSaveEntryDtoV2* entry = GetCurrentGameEnvironmentDtoFromSaveFile(document))
        entry->SaveTime = now;
    document.SaveDataVersion = SaveDataVersion;
    if (!_doNotSaveProgress)
        _files.SaveToStorageAsJson(document, _saveFilePath, false);
}

GameEnvironment SaveManager::GetCurrentGameEnvironment() const
{
    return _defaults.CurrentGameEnvironment ? _defaults.CurrentGameEnvironment() : GameEnvironment::Dragons;
}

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
    if (_defaults.NewPlayerStartsWithFinishedTutorial)
        document.TutorialV2StepsList = GetCompletelyFinishedTutorialList();
    auto& worlds = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
    for (GameEnvironment world : AllGameEnvironments)
        worlds.push_back(GenerateDefaultGameEnvironmentSaveEntryDtoV2(world));
    return document;
}

PlayerInfoSaveEntryDtoV2
SaveManager::GenerateDefaultGameEnvironmentSaveEntryDtoV2(GameEnvironment world) const
{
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
