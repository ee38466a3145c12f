#pragma once
// The file operations the game's own documents need, one step each, so that a document writer
// can make its write crash-safe (write a temporary file, flush it, rename it over the target,
// make the rename durable) and tests can cut any step short. Hosts supply the operating
// system's implementation to the runtime as a service.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class IFileStore
{
public:
    virtual ~IFileStore() = default;

    virtual bool Exists(const std::filesystem::path& path) const = 0;
    virtual bool IsFile(const std::filesystem::path& path) const = 0;
    // The whole file, or nothing when it is not a readable file.
    virtual std::optional<std::string> ReadText(const std::filesystem::path& path) const = 0;

    // The failing calls below return false and describe the reason in error.
    virtual bool CreateFolders(const std::filesystem::path& folder, std::string& error) = 0;
    // Creates or truncates the file, writes all of text and flushes it to the disk.
    virtual bool WriteAndFlush(const std::filesystem::path& path, std::string_view text,
                               std::string& error) = 0;
    // Replaces to in one step, so there is no moment without one of the two files.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error) = 0;
    // Makes the renames inside the folder durable; best effort, a failure undoes nothing.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    // False when there was nothing to remove or it could not be removed.
    virtual bool Remove(const std::filesystem::path& path) = 0;
};

} // namespace Engine
