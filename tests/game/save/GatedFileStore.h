#pragma once
// The real file store for writes made on another thread: it can hold the next write at a chosen
// step until the test opens the gate (or hand that moment to the test, which may never return:
// a kill test hangs there), refuse a step, and keeps, in order, the hard currency of every
// document it was asked to write, so a test sees which saves reached the disk and when.
#include "engine/platform/PosixFileStore.h"

#include <atomic>
#include <condition_variable>
#include <functional>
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

    // Where a held write stops, in the order a safe write passes them.
    enum class Step
    {
        // Before the temporary file is touched.
        BeforeTheTemporaryFile,
        // Half the temporary file is on the disk.
        HalfOfTheTemporaryFile,
        // The temporary file is whole and flushed; the backups have not moved yet.
        WholeTemporaryFile,
        // The old document is the first backup and the new one not in place: no SaveFile.bin.
        MoveIntoPlace,
        // The new document is in place; its folder not yet synced.
        FolderSync
    };

    std::atomic<Refuse> refuse = Refuse::Nothing;

    // The next write waits at step until Open; with atStep, that is called there instead (on the
    // writing thread) and the write goes on when it returns.
    void HoldNextWrite(Step step = Step::BeforeTheTemporaryFile, std::function<void()> atStep = {})
    {
        std::lock_guard lock(_mutex);
        _holdAt = step;
        _atStep = std::move(atStep);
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
            std::lock_guard lock(_mutex);
            _writtenGems.push_back(GemsOf(text));
        }
        Reach(Step::BeforeTheTemporaryFile);
        if (refuse == Refuse::WriteAndFlush)
        {
            error = "refused by the test";
            return false;
        }
        if (IsHeldAt(Step::HalfOfTheTemporaryFile))
        {
            _disk.WriteAndFlush(path, text.substr(0, text.size() / 2), error);
            Reach(Step::HalfOfTheTemporaryFile);
        }
        bool written = _disk.WriteAndFlush(path, text, error);
        Reach(Step::WholeTemporaryFile);
        return written;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        // Only the move into place stops or is refused; the backups' renames go on.
        if (from.extension() == ".bintmp")
        {
            Reach(Step::MoveIntoPlace);
            if (refuse == Refuse::Rename)
            {
                error = "refused by the test";
                return false;
            }
        }
        return _disk.Rename(from, to, error);
    }
    void SyncFolder(const std::filesystem::path& folder) override
    {
        Reach(Step::FolderSync);
        _disk.SyncFolder(folder);
    }
    bool Remove(const std::filesystem::path& path) override { return _disk.Remove(path); }

    static int GemsOf(std::string_view text)
    {
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object())
            return -1;
        return document["GlobalPlayerInfoSaveEntryDto"].value("HardCurrency", -1);
    }

private:
    bool IsHeldAt(Step step) const
    {
        std::lock_guard lock(_mutex);
        return _holdNext && _holdAt == step;
    }

    // The one gate: the held write stops here once, then the store writes through again.
    void Reach(Step step)
    {
        std::function<void()> atStep;
        {
            std::unique_lock lock(_mutex);
            if (!_holdNext || _holdAt != step)
                return;
            _holdNext = false;
            _held = true;
            _changed.notify_all();
            if (!_atStep)
            {
                _changed.wait(lock, [this] { return _open; });
                return;
            }
            atStep = std::move(_atStep);
        }
        atStep();
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Step _holdAt = Step::BeforeTheTemporaryFile;
    std::function<void()> _atStep;
    bool _holdNext = false;
    bool _held = false;
    bool _open = false;
    std::vector<int> _writtenGems;
    Engine::PosixFileStore _disk;
};

} // namespace SaveTestSupport
