#include "save/FileManager.h"

#include "engine/base/Log.h"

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

bool FileManager::SafeWriteToFile(std::string_view text, const fs::path& path)
{
    std::string reason;
    fs::path folder = path.parent_path();
    if (!folder.empty() && !_files.CreateFolders(folder, reason))
    {
        Engine::Log::Error("Could not create folder {0}: {1}", Describe(folder), reason);
        return false;
    }
    fs::path temporary = TemporaryPathFor(path);
    if (!_files.WriteAndFlush(temporary, text, reason))
    {
        Engine::Log::Error("Could not write file {0}: {1}", Describe(temporary), reason);
        return false;
    }
    // The rename replaces the target in one step: there is no moment without a whole file.
    if (!_files.Rename(temporary, path, reason))
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(temporary), Describe(path), reason);
        return false;
    }
    _files.SyncFolder(folder);
    return true;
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
