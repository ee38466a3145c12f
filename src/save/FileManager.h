#pragma once
// File helpers for the game's own documents. Writes go through a temporary file that is flushed
// to disk and then renamed over the target, so at every instant the target is either the old
// document or the new one, whole; a write cut short before the rename is finished at the next
// load when the temporary file is complete. Every file operation goes through the host's
// file store.
#include "engine/base/LogLevel.h"
#include "engine/platform/IFileStore.h"
#include "foundation/JsonSerializerPlix.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PlixEngine
{

class FileManager
{
public:
    // What a safe write did, with the messages it would have logged: a write on an I/O thread
    // hands them to the main thread, where the log lives.
    struct WriteReport
    {
        bool written = false;
        std::vector<std::pair<Engine::LogLevel, std::string>> messages;

        void Log() const;
    };

    explicit FileManager(Engine::IFileStore& files) : _files(files) {}

    // The file's text, or nothing with the warning "File not found: " + path.
    std::optional<std::string> LoadFileAsString(const std::filesystem::path& path) const;

    // Nothing when the file is missing, empty or not a T (the last with a warning).
    template <typename T> std::optional<T> LoadFromStorageJson(const std::filesystem::path& path)
    {
        RecoverInterruptedWrite(path);
        auto text = LoadFileAsString(path);
        if (!text || IsBlank(*text))
            return std::nullopt;
        std::string error;
        auto value = JsonSerializerPlix::Deserialize<T>(*text, &error);
        if (!value)
            WarnUnreadable(path, error);
        return value;
    }

    // False (with an error logged) when the file could not be written; the old file is then intact.
    template <typename T>
    bool SaveToStorageAsJson(const T& item, const std::filesystem::path& path, bool withFormating)
    {
        std::string text = withFormating ? JsonSerializerPlix::SerializeWithFormatting(item)
                                         : JsonSerializerPlix::SerializeNoFormatting(item);
        return SafeWriteToFile(text, path);
    }

    // Creates the folder, writes path + "tmp", flushes it to disk and renames it over path. With
    // backups, the file it replaces becomes path + ".backup1" first (the older ones moving up to
    // ".backup" + backups, the oldest dropped). A failed write leaves no temporary file behind.
    bool SafeWriteToFile(std::string_view text, const std::filesystem::path& path, int backups = 0);
    // The same steps, logging nothing: safe on a thread of its own as long as the file store is
    // (the POSIX one keeps no state) and nothing else writes the same file meanwhile.
    WriteReport WriteSafely(std::string_view text, const std::filesystem::path& path, int backups = 0);

    // path + ".backup" + n, n from 1 (the newest).
    static std::filesystem::path BackupPathFor(const std::filesystem::path& path, int n);

    // path + "tmp": SaveFile.bin is written as SaveFile.bintmp first.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

    // When the target is missing and its temporary file holds one whole JSON document, the
    // write that was cut short is finished by moving the temporary file into place. True when
    // it did so.
    bool RecoverInterruptedWrite(const std::filesystem::path& path);

    // Renames the file to path + "." + tag (with "-1", "-2"... when taken) so that nothing
    // replaces it. The new path, or nothing with an error when it could not be moved.
    std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag);

    bool Exists(const std::filesystem::path& path) const { return _files.Exists(path); }
    // False when there was nothing to delete.
    bool Delete(const std::filesystem::path& path) { return _files.Remove(path); }

    static bool IsBlank(std::string_view text);

private:
    void RotateBackups(const std::filesystem::path& path, int backups, WriteReport& report);
    static void WarnUnreadable(const std::filesystem::path& path, std::string_view reason);

    Engine::IFileStore& _files;
};

} // namespace PlixEngine
