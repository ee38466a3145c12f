/*
 * Wraps a PosixFileStore and asks Refused before the three steps that can fail by choice; the
 * other calls go straight to the disk. A refused step returns false with Reason as its error and
 * never touches the disk, so what earlier steps left there can be inspected.
 */
#pragma once
// The real file store with chosen steps made to fail, to see what a document writer leaves on
// disk when the system refuses a step. Counts the writes it was asked for.
#include "engine/platform/PosixFileStore.h"

#include <set>

namespace SaveTestSupport
{

enum class FileStep
{
    CreateFolders,
    WriteAndFlush,
    Rename
};

class FaultyFileStore final : public Engine::IFileStore
{
public:
    static constexpr const char* Reason = "refused by the test";

    // A step stays refused until it is taken out of the set, so one store can fail and then
    // recover within a test.
    std::set<FileStep> failing;
    int writes = 0;

    bool Exists(const std::filesystem::path& path) const override { return _disk.Exists(path); }
    bool IsFile(const std::filesystem::path& path) const override { return _disk.IsFile(path); }
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override
    {
        return _disk.ReadText(path);
    }
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override
    {
        return !Refused(FileStep::CreateFolders, error) && _disk.CreateFolders(folder, error);
    }
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string& error) override
    {
        // Counted before the refusal, so attempts that fail are included.
        ++writes;
        return !Refused(FileStep::WriteAndFlush, error) && _disk.WriteAndFlush(path, text, error);
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        return !Refused(FileStep::Rename, error) && _disk.Rename(from, to, error);
    }
    void SyncFolder(const std::filesystem::path& folder) override { _disk.SyncFolder(folder); }
    bool Remove(const std::filesystem::path& path) override { return _disk.Remove(path); }

private:
    bool Refused(FileStep step, std::string& error) const
    {
        // Leaves error untouched when the step is allowed, so the real store's own message gets
        // through.
        if (!failing.contains(step))
            return false;
        error = Reason;
        return true;
    }

    Engine::PosixFileStore _disk;
};

} // namespace SaveTestSupport
