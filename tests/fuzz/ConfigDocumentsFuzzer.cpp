// A world's configuration documents as they come from a bundle: the first byte picks which of
// GameItems.json, Balance.json and Rooms.json the rest replaces (the other two are the shipped
// Dragons documents), then the configuration is read, checked and looked up the way the game does.
#include "config/ConfigsManager.h"
#include "config/GameItemsContentCheck.h"
#include "engine/base/Log.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace ZembraClicker;

namespace
{
// The order decides what the first input byte means: the byte modulo 3 is the index, so 4 picks
// index 1, the balance document. Reordering the names changes the meaning of inputs already
// collected.
constexpr std::array<std::string_view, 3> DocumentNames = {ConfigsManager::GameItemsConfigFileName,
                                                           ConfigsManager::BalanceConfigFileName,
                                                           ConfigsManager::RoomItemsConfigFileName};

class MapTextSource final : public ITextAssetSource
{
public:
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<std::string> GetTextAsset(std::string_view name) const override
    {
        auto it = texts.find(name);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

const MapTextSource& Shipped()
{
    // Read from the disk on the first call only; later runs in the same process reuse the loaded
    // texts.
    static const MapTextSource source = []
    {
        MapTextSource loaded;
        const std::filesystem::path bundle =
            std::filesystem::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / "maincontent_dragons";
        for (std::string_view name : DocumentNames)
        {
            // Binary mode keeps the bytes as they are in the bundle, with no line ending
            // translation.
            std::ifstream stream(bundle / name, std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            loaded.texts[std::string(name)] = text.str();
        }
        return loaded;
    }();
    return source;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is nothing to pick a document with, and size - 1 below would wrap
    // around.
    if (size == 0)
        return 0;
    Engine::LogCapture log;
    // A copy, so the replaced document does not carry over into the next run.
    MapTextSource source = Shipped();
    // An input of one byte replaces the picked document with an empty text.
    source.texts[std::string(DocumentNames[data[0] % DocumentNames.size()])] =
        std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    ConfigsManager configs(source);
    if (!configs.IsConfigsLoaded())
        return 0;
    GameItemsContentCheck::FindProblem(configs.GetGameItemsDto());
    const int levels = static_cast<int>(configs.GetGameItemsDto().GameItems.size());
    // Values on both sides of the list's edges: with 40 items the list asks for 40 and 41. The
    // results are ignored, since the lookups only have to return for levels the documents do not
    // cover.
    for (int level : {-1, 0, 1, levels, levels + 1, 1000000})
    {
        configs.GetGameItemConfigByLevel(level);
        configs.GetIncomeMultiplierFromUpgradeLevel(level);
        configs.GetShopDiscountMultiplierFromUpgradeLevel(level);
        configs.GetSpeedMultiplierFromUpgradeLevel(level);
        configs.GetPlayerLevelsInfoForLevel(level);
        configs.GetPlayerExpRequiredForLevelUp(level);
        configs.GetOfflineRewardPercentForHour(level);
        configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(level);
    }
    configs.GetLevelsWithRewards();
    configs.GetMaxPlayerExperience();
    return 0;
}
