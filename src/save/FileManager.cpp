#include "save/FileManager.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace PlixEngine
{

namespace fs = std::filesystem;

namespace
{

std::string Describe(const fs::path& path)
{
    return path.generic_string();
}

// A file descriptor that closes itself.
class FileHandle
{
public:
    explicit FileHandle(int descriptor) : _descriptor(descriptor) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int Get() const { return _descriptor; }
    // Closing can report a write the kernel deferred, so its result counts.
    bool Close()
    {
        int descriptor = _descriptor;
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

bool WriteAllAndSync(const fs::path& path, std::string_view text, std::string& error)
{
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0)
    {
        error = std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        ssize_t written = ::write(file.Get(), data, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(file.Get()) != 0 || !file.Close())
    {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Makes the rename itself durable. Failing here does not undo the write, so it is not an error.
void SyncFolder(const fs::path& folder)
{
    FileHandle directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0)
        ::fsync(directory.Get());
}

} // namespace

std::optional<std::string> FileManager::LoadFileAsString(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
    {
        Engine::Log::Warning("File not found: " + Describe(path));
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
    {
        Engine::Log::Warning("File not found: " + Describe(path));
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool FileManager::SafeWriteToFile(std::string_view text, const fs::path& path)
{
    std::error_code error;
    fs::path folder = path.parent_path();
    if (!folder.empty())
    {
        fs::create_directories(folder, error);
        if (error)
        {
            Engine::Log::Error("Could not create folder {0}: {1}", Describe(folder), error.message());
            return false;
        }
    }
    fs::path temporary = TemporaryPathFor(path);
    std::string reason;
    if (!WriteAllAndSync(temporary, text, reason))
    {
        Engine::Log::Error("Could not write file {0}: {1}", Describe(temporary), reason);
        return false;
    }
    // rename replaces the target in one step: there is no moment without a whole file.
    fs::rename(temporary, path, error);
    if (error)
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(temporary), Describe(path),
                           error.message());
        return false;
    }
    SyncFolder(folder);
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
    std::error_code error;
    fs::path temporary = TemporaryPathFor(path);
    if (fs::exists(path, error) || !fs::is_regular_file(temporary, error))
        return false;
    std::ifstream stream(temporary, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // A write cut short leaves a prefix of the document, which never parses as JSON.
    if (!stream || IsBlank(text.str()) || nlohmann::json::accept(text.str()) == false)
        return false;
    stream.close();
    fs::rename(temporary, path, error);
    if (error)
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(temporary), Describe(path),
                           error.message());
        return false;
    }
    SyncFolder(path.parent_path());
    Engine::Log::Warning("Finished an interrupted write of {0}.", Describe(path));
    return true;
}

std::optional<fs::path> FileManager::MoveAside(const fs::path& path, std::string_view tag)
{
    std::error_code error;
    fs::path aside = path;
    aside += fmt::format(".{0}", tag);
    for (int attempt = 1; fs::exists(aside, error); ++attempt)
    {
        aside = path;
        aside += fmt::format(".{0}-{1}", tag, attempt);
    }
    fs::rename(path, aside, error);
    if (error)
    {
        Engine::Log::Error("Could not move {0} to {1}: {2}", Describe(path), Describe(aside),
                           error.message());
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
