#pragma once
// Owns the save document: loads it once per main scene (finishing an interrupted write,
// upgrading older versions, keeping unreadable files aside, falling back to a new player's
// document), hands it out, and on every save lets each service write its slice before the
// document goes to disk through the safe write. The document is copied into its JSON tree on the
// main thread, at the moment of the save; the text, its checksum and the write are made on the
// host's write queue, so an auto-save's fsyncs can run off the main thread while every other save
// waits for its own.
#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/platform/IWriteQueue.h"
#include "save/FileManager.h"
#include "save/GameSaveDtoV2.h"
#include "save/SaveDefaultsSource.h"
#include "save/SaveHealth.h"
#include "save/SaveTransferCode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class SaveManager
{
public:
    static constexpr int SaveDataVersion = 22;
    // A stored version below this (or none) is no document this game ever wrote.
    static constexpr int OldestKnownSaveDataVersion = 1;
    // The last good saves kept beside the current one, SaveFile.bin.backup1 the newest.
    static constexpr int BackupsKept = 3;
    static constexpr std::string_view SaveFileName = "SaveFile.bin";
    static constexpr int PlatformsCount = 12;
    static constexpr int SpinAttemptsCount = 3;
    static constexpr const char* StartingMoney = "10000";

    // The document lives in files (the host's file store) under the persistent data folder.
    // Writes go through writes (the host's queue), or are made at once without one.
    SaveManager(const Engine::Clock& clock, Engine::IFileStore& files,
                const std::filesystem::path& persistentDataPath, SaveDefaultsSource defaults,
                Engine::IWriteQueue* writes = nullptr);
    // Waits for a write still running: its work reads this service's file manager.
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Loads, upgrades or creates the document, makes it current and passes it to the callback.
    // Always finishes with a document.
    void LoadNow(const std::function<void(GameSaveDtoV2&)>& callback);

    // Raises OnNeedToSave, stamps the save times, version and checksum, and writes the file
    // (the file it replaces becomes the newest backup). Waits for the writes before it and for
    // its own, so the file holds this document when it returns. False when nothing was written.
    bool SaveNow();

    // The same document, stamped the same way, handed to the write queue without waiting: the
    // auto-save's way. Its outcome reaches Health() when CollectFinishedWrites (or any later
    // wait) sees it finish. A newer save replaces one still waiting to be written.
    void SaveInBackground();
    // Applies the outcome of writes that finished since the last call; main thread, every frame.
    void CollectFinishedWrites();
    // Returns once no write of this run is waiting or running, their outcomes applied.
    void WaitForWrites();

    // How the load went and whether writes work; OnHealthChanged is raised when it changes.
    const SaveHealth& Health() const { return _health; }
    Engine::Event<const SaveHealth&> OnHealthChanged;

    // Raised by LoadNow with the document, before the callback hands it to the services: the
    // player's settings apply before anything is drawn with them.
    Engine::Event<GameSaveDtoV2&> OnLoaded;

    // Raised by SaveNow before writing; each subscriber copies its live state into the document.
    Engine::Event<GameSaveDtoV2&> OnNeedToSave;

    // The current document; none before LoadNow. It stays at the same address until this
    // service is destroyed, so services may keep references into it.
    GameSaveDtoV2* GetLatestSaveFile() { return _lastSaveFileDto.get(); }

    GameEnvironment GetCurrentGameEnvironment() const;

    // The first world entry of the current world, or none when the document has no entry for it.
    PlayerInfoSaveEntryDtoV2* GetCurrentGameEnvironmentDtoFromSaveFile(GameSaveDtoV2& document) const;

    // Deletes the file (and its backups) and stops every further write until the next start.
    void ClearSaveFile();

    // The whole progress as a transfer code, after every service wrote its slice; empty before
    // the document is loaded.
    std::string ExportTransferCode();
    // Why a pasted code cannot become the save (None when it can). Changes nothing.
    SaveTransferCode::Refusal CheckTransferCode(std::string_view code) const;
    // Keeps a copy of the current file aside and writes the code's document in its place. From
    // then on this run writes nothing (the live services still hold the old progress): the
    // caller reloads the main scene. A refused code changes nothing.
    SaveTransferCode::Refusal ImportTransferCode(std::string_view code);
    // The same with a new player's document; false when the old file could not be kept aside
    // (then nothing changed).
    bool ResetProgress();
    // True once an import or reset replaced the file this run.
    bool IsReplacedUntilReload() const { return _replacedUntilReload; }

    // Absolute, with "/" separators.
    const std::filesystem::path& GetSaveFilePath() const { return _saveFilePath; }
    // The game's other documents (the tournament file) go through the same safe write.
    PlixEngine::FileManager& Files() { return _files; }

    GameSaveDtoV2 GenerateDefaultSaveFileV2() const;
    // Only the current world's entry gets prices: another world's prices come from its own
    // configuration, which its first load appends to the empty list.
    PlayerInfoSaveEntryDtoV2 GenerateDefaultGameEnvironmentSaveEntryDtoV2(GameEnvironment world) const;

private:
    // A document as constructed: every member at its default, the calendar due now.
    GameSaveDtoV2 NewDocument() const;
    std::unique_ptr<GameSaveDtoV2> ReadStoredDocument();
    // The document in text, checked and upgraded; nothing (with the reason) when it is damaged.
    std::unique_ptr<GameSaveDtoV2> ReadDocument(const std::string& text, std::string& reason);
    std::unique_ptr<GameSaveDtoV2> ReadNewestGoodBackup();
    std::unique_ptr<GameSaveDtoV2> ParseWholeFile(const std::string& text, std::string& error) const;
    std::unique_ptr<GameSaveDtoV2> RunUpgradeChain(int storedVersion, const std::string& text,
                                                   std::string& reason);
    void KeepAside(std::string_view reason);
    // A world without an entry would never load again: it starts over instead.
    void AddMissingWorlds(GameSaveDtoV2& document) const;
    void SetHealth(SaveHealth health);
    // A copy of the current file beside it, named like KeepAside's; true when there is no file.
    bool KeepCopyAside(std::string_view why);
    // The document a transfer code holds, checked as the loader would read it.
    std::unique_ptr<GameSaveDtoV2> DocumentOfCode(std::string_view code,
                                                  SaveTransferCode::Refusal& refusal) const;
    bool ReplaceFileWith(std::string_view text, std::string_view why);
    // Stamps the document and takes its JSON tree, the copy the write is made from; nothing
    // when this run must not write.
    std::optional<nlohmann::json> PrepareSave();
    // Hands the tree to the write queue, which turns it into text, checksums and writes it;
    // the outcome lands in Health() on the main thread.
    void QueueWrite(nlohmann::json tree);
    void ApplyWriteOutcome(bool written);

    const Engine::Clock& _clock;
    PlixEngine::FileManager _files;
    SaveDefaultsSource _defaults;
    std::filesystem::path _saveFilePath;
    std::unique_ptr<GameSaveDtoV2> _lastSaveFileDto;
    bool _doNotSaveProgress = false;
    SaveHealth _health;
    bool _replacedUntilReload = false;
    std::unique_ptr<Engine::IWriteQueue> _ownWrites;
    Engine::IWriteQueue& _writes;
    // Outcomes of writes that finish while this service is being torn down are logged only.
    bool _closing = false;
    // The outcome of the newest write delivered, for SaveNow's answer.
    bool _lastWriteSucceeded = false;
};

} // namespace ZembraClicker
