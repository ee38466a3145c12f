#pragma once
// The real file store for writes made on another thread: it can hold a chosen temporary-file
// write until the test opens the gate, refuse a step, and keeps, in order, the hard currency of
// every document it was asked to write, so a test sees which saves reached the disk and when.
#include "engine/platform/PosixFileStore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace SaveTestSupport
{

class GatedFileStore final : public Engine::IFileStore
{
public:
    enum class Refuse
    {
        Nothing,
        WriteAndFlush,
        Rename
    };

    std::atomic<Refuse> refuse = Refuse::Nothing;

    // The next temporary-file write waits (before touching the disk) until Open.
    void HoldNextWrite()
    {
        std::lock_guard lock(_mutex);
        _holdNext = true;
        _held = false;
        _open = false;
    }
    void WaitUntilHeld()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _held; });
    }
    void Open()
    {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    bool IsOpen() const
    {
        std::lock_guard lock(_mutex);
        return _open;
    }
    // The hard currency of each document written, in the order the writes began.
    std::vector<int> WrittenGems() const
    {
        std::lock_guard lock(_mutex);
        return _writtenGems;
    }

    bool Exists(const std::filesystem::path& path) const override { return _disk.Exists(path); }
    bool IsFile(const std::filesystem::path& path) const override { return _disk.IsFile(path); }
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override
    {
        return _disk.ReadText(path);
    }
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override
    {
        return _disk.CreateFolders(folder, error);
    }
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string& error) override
    {
        {
            std::unique_lock lock(_mutex);
            if (_holdNext)
            {
                _holdNext = false;
                _held = true;
                _changed.notify_all();
                _changed.wait(lock, [this] { return _open; });
            }
            _writtenGems.push_back(GemsOf(text));
        }
        if (refuse == Refuse::WriteAndFlush)
        {
            error = "refused by the test";
            return false;
        }
        return _disk.WriteAndFlush(path, text, error);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        // Only the move into place is refused; the backups' renames go on.
        if (refuse == Refuse::Rename && from.extension() == ".bintmp")
        {
            error = "refused by the test";
            return false;
        }
        return _disk.Rename(from, to, error);
    }
    void SyncFolder(const std::filesystem::path& folder) override { _disk.SyncFolder(folder); }
    bool Remove(const std::filesystem::path& path) override { return _disk.Remove(path); }

    static int GemsOf(std::string_view text)
    {
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object())
            return -1;
        return document["GlobalPlayerInfoSaveEntryDto"].value("HardCurrency", -1);
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _holdNext = false;
    bool _held = false;
    bool _open = false;
    std::vector<int> _writtenGems;
    Engine::PosixFileStore _disk;
};

} // namespace SaveTestSupport
