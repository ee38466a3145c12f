#pragma once
// Files kept in memory for the fuzz targets: the save service reads and writes through it exactly
// as through the disk, without a run ever touching one (thousands of runs a second).
#include "engine/platform/IFileStore.h"

#include <map>

namespace ZembraClicker::Fuzzing
{

class MemoryFileStore final : public Engine::IFileStore
{
public:
    std::map<std::filesystem::path, std::string> files;

    bool Exists(const std::filesystem::path& path) const override { return files.contains(path); }
    bool IsFile(const std::filesystem::path& path) const override { return files.contains(path); }
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override
    {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool CreateFolders(const std::filesystem::path&, std::string&) override { return true; }
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string&) override
    {
        files[path] = std::string(text);
        return true;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        auto it = files.find(from);
        if (it == files.end())
        {
            error = "no such file";
            return false;
        }
        std::string text = std::move(it->second);
        files.erase(it);
        files[to] = std::move(text);
        return true;
    }
    void SyncFolder(const std::filesystem::path&) override {}
    bool Remove(const std::filesystem::path& path) override { return files.erase(path) > 0; }
};

} // namespace ZembraClicker::Fuzzing
