#pragma once
// What a new Dragons save starts from in the tests: the world, and the prices of the items the
// configuration holds when the save asks (the tests may load another configuration in between).
#include "config/ConfigsManager.h"
#include "save/SaveDefaultsSource.h"

#include <memory>
#include <vector>

namespace ZembraClicker::Testing
{

inline SaveDefaultsSource DragonsSaveDefaults(const std::unique_ptr<ConfigsManager>& configs)
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
    defaults.CurrentWorldGameItemsPrices = [&configs]
    {
        std::vector<BigInt> prices;
        for (const auto& item : configs->GetGameItemsDto().GameItems)
            prices.push_back(item.Price.Clone());
        return prices;
    };
    return defaults;
}

} // namespace ZembraClicker::Testing
