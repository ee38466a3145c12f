/*
 * Looks up a text asset by joining its name to the folder and reading the whole file anew on each
 * call.
 */
#pragma once
// Reads text assets from one bundle folder on disk.
#include "config/ITextAssetSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ZembraClicker::BalanceGen
{

class FolderTextAssetSource final : public ITextAssetSource
{
public:
    explicit FolderTextAssetSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> GetTextAsset(std::string_view name) const override
    {
        // Binary mode keeps line endings as they are on disk. A file that can't be opened gives
        // nullopt, an empty one an empty string.
        std::ifstream file(_folder / std::string(name), std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _folder;
};

} // namespace ZembraClicker::BalanceGen
