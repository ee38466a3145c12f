#pragma once
// The item levels of the current world's configuration, looked up by level without the
// configuration's own error: callers name what they were doing when a level is missing.
#include "config/ConfigsManager.h"

namespace ZembraClicker
{

class GameItemConfigs
{
public:
    explicit GameItemConfigs(const ConfigsManager& configs) : _configs(configs) {}

    // Levels start at 1; null for a level the world does not have.
    const GameItemDto* Find(int level) const;
    int LevelCount() const { return static_cast<int>(_configs.GetGameItemsDto().GameItems.size()); }

private:
    const ConfigsManager& _configs;
};

} // namespace ZembraClicker
