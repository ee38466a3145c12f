#pragma once
// The 128-pixel icons of MainUiItems: currencies, the main screen's buttons (boosts, shop, quests,
// rooms, map, tournament, daily rewards, free gold, lucky spin, settings), the ad icon, lock, tick,
// star, music and sound toggles, arrows, medals and the tutorial's hand cursor.
#include "Sprite.h"
#include "WorldStyle.h"

#include <vector>

namespace ZembraClicker::UiGen
{

class IconArt
{
public:
    static std::vector<Sprite> Make(const WorldStyle& world);
};

} // namespace ZembraClicker::UiGen
