#pragma once
// The browser's file store: the POSIX calls of emscripten's file system over a folder mounted
// on IndexedDB. Emscripten keeps those files in memory and copies them to IndexedDB only when
// asked, so every step that makes a document durable also asks the page to flush; a reload or a
// closed tab then finds the last safe write.
#include "engine/platform/PosixFileStore.h"

namespace ZembraHost
{

class WebFileStore final : public Engine::IFileStore
{
public:
    bool Exists(const std::filesystem::path& path) const override { return _files.Exists(path); }
    bool IsFile(const std::filesystem::path& path) const override { return _files.IsFile(path); }
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override
    {
        return _files.ReadText(path);
    }
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override
    {
        return _files.CreateFolders(folder, error);
    }
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string& error) override
    {
        return _files.WriteAndFlush(path, text, error);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        return _files.Rename(from, to, error);
    }
    // The end of every safe write: the rename is in memory, now copy it to IndexedDB.
    void SyncFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;

    // How many flushes this store has asked for (the page coalesces them).
    int FlushRequests() const { return _flushRequests; }

private:
    Engine::PosixFileStore _files;
    int _flushRequests = 0;
};

} // namespace ZembraHost
