#pragma once
// The board's sprites of one world for its MainUiItems atlas: loot boxes of the three tiers and their
// shadow, the default platform and the pillow platform skins, the level-indicator shape, the trash
// can and the background skins.
#include "Sprite.h"
#include "WorldStyle.h"

#include <string>
#include <vector>

namespace ZembraClicker::UiGen
{

class BoardArt
{
public:
    static constexpr const char* LootBoxTier1 = "LootBoxTier1";
    static constexpr const char* LootBoxTier2 = "LootBoxTier2";
    static constexpr const char* LootBoxTier3 = "LootBoxTier3";
    static constexpr const char* LootBoxShadow = "LootBoxShadow";
    static constexpr const char* DefaultPlatform = "platform v1-150x76";
    static constexpr const char* LevelShape = "PlaygroundWindowPlatformPillowLevelShape";
    static constexpr const char* TrashCan = "TrashCan";

    static std::vector<Sprite> Make(const WorldStyle& world);

    static std::string PillowName(int skinId); // "PlaygroundWindowPlatformPillow_v<id>"
    static std::vector<std::string> BackgroundNames();

    static Sprite LootBox(const WorldStyle& world, int tier);
    static Sprite Platform(const WorldStyle& world);
    static Sprite Pillow(const WorldStyle& world, int skinId);
    static Sprite Background(const WorldStyle& world, int variant);
};

} // namespace ZembraClicker::UiGen
