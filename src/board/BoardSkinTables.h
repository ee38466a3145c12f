#pragma once
// The fixed tables of platform and background skins of each world: which sprite of the main
// atlas a skin shows, where the platform picture sits, and what it costs in hard currency.
#include "economy/ISkinsCatalog.h"
#include "engine/base/Math.h"
#include "foundation/GameEnvironment.h"

#include <string>
#include <vector>

namespace ZembraClicker
{

struct PlatformSkin
{
    int SkinId = 0;
    std::string SpriteName;
    Engine::Vec2 Offset{};
    int HardCurrencyPrice = 0;
    std::string DisplayedName;
};

struct BackgroundSkin
{
    int SkinId = 0;
    std::string SpriteName;
    int HardCurrencyPrice = 0;
};

class BoardSkinTables final : public ISkinsCatalog
{
public:
    // In the order the shop lists them.
    static const std::vector<PlatformSkin>& PlatformSkins(GameEnvironment world);
    static const std::vector<BackgroundSkin>& BackgroundSkins(GameEnvironment world);
    // Nullptr when the world has no skin with that id.
    static const PlatformSkin* FindPlatformSkin(GameEnvironment world, int skinId);
    static const BackgroundSkin* FindBackgroundSkin(GameEnvironment world, int skinId);

    std::optional<int> GetPlatformSkinHardCurrencyPrice(GameEnvironment world, int skinId) const override;
    std::optional<int> GetBackgroundSkinHardCurrencyPrice(GameEnvironment world, int skinId) const override;
};

} // namespace ZembraClicker
