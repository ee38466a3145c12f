#pragma once
// The DynamicUi atlas of a world: the icons of the three permanent upgrades (income, speed, shop
// discount) shown in the shop's upgrade rows and on the room quests' rewards.
#include "Sprite.h"
#include "WorldStyle.h"

#include <vector>

namespace ZembraClicker::UiGen
{

class UpgradeArt
{
public:
    static std::vector<Sprite> Make(const WorldStyle& world);
};

} // namespace ZembraClicker::UiGen
