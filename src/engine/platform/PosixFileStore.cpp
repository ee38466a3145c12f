/*
 * Wraps the file system calls so that their errors come back as a false or empty result, with a
 * message where the method takes one. Writing, renaming and syncing the folder are separate steps
 * that share no state. A caller replacing a file can thus write a temporary one, rename it over
 * the target and then sync the folder.
 */
#include "engine/platform/PosixFileStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{

// Owner read and write, everyone else read: the usual mode of a document.
constexpr mode_t DocumentMode = 0644;

// A file descriptor that closes itself.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    // Two owners would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int Get() const { return _descriptor; }
    bool IsOpen() const { return _descriptor >= 0; }
    // Closing can report a write the kernel deferred, so its result counts.
    bool Close()
    {
        int descriptor = _descriptor;
        // Cleared before closing, so the destructor does not close the number again, even when
        // close fails.
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

} // namespace

bool PosixFileStore::Exists(const fs::path& path) const
{
    std::error_code error;
    return fs::exists(path, error);
}

bool PosixFileStore::IsFile(const fs::path& path) const
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> PosixFileStore::ReadText(const fs::path& path) const
{
    if (!IsFile(path))
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of text, but str() still gives an empty string, which stays
    // distinct from nullopt.
    text << stream.rdbuf();
    return text.str();
}

bool PosixFileStore::CreateFolders(const fs::path& folder, std::string& error)
{
    std::error_code code;
    fs::create_directories(folder, code);
    // The code decides, not the return value, which is also false when the folder already exists.
    if (code)
        error = code.message();
    return !code;
}

bool PosixFileStore::WriteAndFlush(const fs::path& path, std::string_view text, std::string& error)
{
    // O_TRUNC empties an existing file at once, so a failure further down leaves it incomplete.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, DocumentMode));
    if (!file.IsOpen())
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
            // A signal interrupted the call before any byte was written, so the same write is
            // tried again.
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            return false;
        }
        // A write may take fewer bytes than asked: with 10 left and 4 written, the next round
        // sends the remaining 6.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The flush needs the descriptor open, so it comes first; if it fails, the destructor does the
    // closing.
    if (::fsync(file.Get()) != 0 || !file.Close())
    {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool PosixFileStore::Rename(const fs::path& from, const fs::path& to, std::string& error)
{
    std::error_code code;
    fs::rename(from, to, code);
    if (code)
        error = code.message();
    return !code;
}

void PosixFileStore::SyncFolder(const fs::path& folder)
{
    // An empty path, such as the parent of a bare file name, stands for the current folder.
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        ::fsync(directory.Get());
}

bool PosixFileStore::Remove(const fs::path& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace Engine
