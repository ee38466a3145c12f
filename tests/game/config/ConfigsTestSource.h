#pragma once
// Test doubles for the configuration: an in-memory text asset source, and a check for one exact
// logged message.
#include "config/ITextAssetSource.h"
#include "engine/base/Log.h"

#include <map>
#include <string>

namespace ZembraClicker::Testing
{

class MemoryTextAssetSource final : public ITextAssetSource
{
public:
    std::map<std::string, std::string, std::less<>> Assets;

    std::optional<std::string> GetTextAsset(std::string_view name) const override
    {
        auto it = Assets.find(name);
        if (it == Assets.end())
            return std::nullopt;
        return it->second;
    }
};

// The log holds exactly this message at this level (not merely a fragment of it).
inline bool LoggedExactly(const Engine::LogCapture& log, Engine::LogLevel level, std::string_view message)
{
    for (const auto& entry : log.Entries())
        if (entry.level == level && entry.message == message)
            return true;
    return false;
}

} // namespace ZembraClicker::Testing
