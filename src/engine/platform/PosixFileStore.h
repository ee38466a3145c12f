#pragma once
// The file store of POSIX systems (desktop Linux, Android, iOS): flushing goes through fsync,
// of the file and of its folder.
#include "engine/platform/IFileStore.h"

namespace Engine
{

class PosixFileStore final : public IFileStore
{
public:
    bool Exists(const std::filesystem::path& path) const override;
    bool IsFile(const std::filesystem::path& path) const override;
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override;
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override;
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string& error) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;
};

} // namespace Engine
