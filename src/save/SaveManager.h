#pragma once
// Owns the save document: loads it once per main scene (finishing an interrupted write,
// upgrading older versions, keeping unreadable files aside, falling back to a new player's
// document), hands it out, and on every save lets each service write its slice before the
// document goes to disk through the safe write.
#include "save/GameSaveDtoV2.h"
#include "save/SaveDefaultsSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "save/FileManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class SaveManager
{
public:
    static constexpr int SaveDataVersion = 22;
    static constexpr std::string_view SaveFileName = "SaveFile.bin";
    static constexpr int PlatformsCount = 12;
    static constexpr int SpinAttemptsCount = 3;
    static constexpr const char* StartingMoney = "10000";

    // The document lives in files (the host's file store) under the persistent data folder.
    SaveManager(const Engine::Clock& clock, Engine::IFileStore& files,
                const std::filesystem::path& persistentDataPath, SaveDefaultsSource defaults);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Loads, upgrades or creates the document, makes it current and passes it to the callback.
    // Always finishes with a document.
    void LoadNow(const std::function<void(GameSaveDtoV2&)>& callback);

    // Raises OnNeedToSave, stamps the save times and version, and writes the file.
    void SaveNow();

    // Raised by SaveNow before writing; each subscriber copies its live state into the document.
    Engine::Event<GameSaveDtoV2&> OnNeedToSave;

    // The current document; none before LoadNow. It stays at the same address until this
    // service is destroyed, so services may keep references into it.
    GameSaveDtoV2* GetLatestSaveFile() { return _lastSaveFileDto.get(); }

    GameEnvironment GetCurrentGameEnvironment() const;

    // The first world entry of the current world, or none when the document has no entry for it.
    PlayerInfoSaveEntryDtoV2* GetCurrentGameEnvironmentDtoFromSaveFile(GameSaveDtoV2& document) const;

    // Deletes the file and stops every further write until the next start.
    void ClearSaveFile();

    // Absolute, with "/" separators.
    const std::filesystem::path& GetSaveFilePath() const { return _saveFilePath; }

    GameSaveDtoV2 GenerateDefaultSaveFileV2() const;
    // Only the current world's entry gets prices: another world's prices come from its own
    // configuration, which its first load appends to the empty list.
    PlayerInfoSaveEntryDtoV2 GenerateDefaultGameEnvironmentSaveEntryDtoV2(GameEnvironment world) const;

private:
    // A document as constructed: every member at its default, the calendar due now.
    GameSaveDtoV2 NewDocument() const;
    std::unique_ptr<GameSaveDtoV2> ReadStoredDocument();
    std::unique_ptr<GameSaveDtoV2> ParseWholeFile(const std::string& text, std::string& error) const;
    std::unique_ptr<GameSaveDtoV2> RunUpgradeChain(int storedVersion, const std::string& text);
    void KeepAside(std::string_view reason);

    const Engine::Clock& _clock;
    PlixEngine::FileManager _files;
    SaveDefaultsSource _defaults;
    std::filesystem::path _saveFilePath;
    std::unique_ptr<GameSaveDtoV2> _lastSaveFileDto;
    bool _doNotSaveProgress = false;
};

} // namespace ZembraClicker
