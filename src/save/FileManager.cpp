#include "save/FileManager.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace PlixEngine
{

namespace fs = std::filesystem;

namespace
{
std::string Describe(const fs::path& path)
{
    return path.generic_string();
}
} // namespace

std::optional<std::string> FileManager::LoadFileAsString(const fs::path& path) const
{
    std::optional<std::string> text = _files.ReadText(path);
    if (!text)
        Engine::Log::Warning("File not found: " + Describe(path));
    return text;
}

void FileManager::WriteReport::Log() const
{
    for (const auto& [level, message] : messages)
        Engine::Log::Write(level, message);
}

bool FileManager::SafeWriteToFile(std::string_view text, const fs::path& path, int backups)
{
    WriteReport report = WriteSafely(text, path, backups);
    report.Log();
    return report.written;
}

FileManager::WriteReport FileManager::WriteSafely(std::string_view text, const fs::path& path, int backups)
{
    WriteReport report;
    auto fail = [&report](std::string message)
    {
        report.messages.emplace_back(Engine::LogLevel::Error, std::move(message));
        return report;
    };
    std::string reason;
    fs::path folder = path.parent_path();
    if (!folder.empty() && !_files.CreateFolders(folder, reason))
        return fail(fmt::format("Could not create folder {0}: {1}", Describe(folder), reason));
    fs::path temporary = TemporaryPathFor(path);
    if (!_files.WriteAndFlush(temporary, text, reason))
    {
        _files.Remove(temporary);
        return fail(fmt::format("Could not write file {0}: {1}", Describe(temporary), reason));
    }
    if (backups > 0)
        RotateBackups(path, backups, report);
    // The rename replaces the target in one step: there is no moment without a whole file. (With
    // backups the target is gone for an instant after its rotation; the temporary file is whole
    // and on disk by then, and the next load finishes the move.)
    if (!_files.Rename(temporary, path, reason))
    {
        _files.Remove(temporary);
        std::string message =
            fmt::format("Could not move {0} to {1}: {2}", Describe(temporary), Describe(path), reason);
        // The rotation already moved the old document to the first backup: put it back, so a
        // failed write leaves the file as it was and the next load is not taken for damage.
        std::string ignored;
        if (backups > 0 && !_files.Exists(path) && _files.Rename(BackupPathFor(path, 1), path, ignored))
            _files.SyncFolder(folder);
        return fail(std::move(message));
    }
    _files.SyncFolder(folder);
    report.written = true;
    return report;
}

void FileManager::RotateBackups(const fs::path& path, int backups, WriteReport& report)
{
    std::string reason;
    for (int n = backups; n >= 1; --n)
    {
        fs::path from = n == 1 ? path : BackupPathFor(path, n - 1);
        if (!_files.IsFile(from))
            continue;
        if (!_files.Rename(from, BackupPathFor(path, n), reason))
            report.messages.emplace_back(
                Engine::LogLevel::Warning,
                fmt::format("Could not keep {0} as a backup: {1}", Describe(from), reason));
    }
}

fs::path FileManager::BackupPathFor(const fs::path& path, int n)
{
    fs::path backup = path;
    backup += fmt::format(".backup{0}", n);
    return backup;
}

fs::path FileManager::TemporaryPathFor(const fs::path& path)
{
    fs::path temporary = path;
    temporary += "tmp";
    return temporary;
}

bool FileManager::RecoverInterruptedWrite(const fs::path& path)
{
    fs::path temporary = TemporaryPathFor(path);
    if (_files.Exists(path) || !_files.IsFile(temporary))
        return false;
    std::optional<std::string> text = _files.ReadText(temporary);
    // A write cut short leaves a prefix of the document, which never parses as JSON.
    if (!text || IsBlank(*text) || !nlohmann::json::accept(*text))
        return false;
    std::string reason;
    if (!_files.Rename(temporary, path, reason))
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(temporary), Describe(path), reason);
        return false;
    }
    _files.SyncFolder(path.parent_path());
    Engine::Log::Warning("Finished an interrupted write of {0}.", Describe(path));
    return true;
}

std::optional<fs::path> FileManager::MoveAside(const fs::path& path, std::string_view tag)
{
    fs::path aside = path;
    aside += fmt::format(".{0}", tag);
    for (int attempt = 1; _files.Exists(aside); ++attempt)
    {
        aside = path;
        aside += fmt::format(".{0}-{1}", tag, attempt);
    }
    std::string reason;
    if (!_files.Rename(path, aside, reason))
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(path), Describe(aside), reason);
        return std::nullopt;
    }
    return aside;
}

bool FileManager::IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void FileManager::WarnUnreadable(const fs::path& path, std::string_view reason)
{
    Engine::Log::Warning("Could not read {0}: {1}", Describe(path), reason);
}

} // namespace PlixEngine
