#pragma once
// How the windows find a creature's picture: the skeleton of an item's configuration and the
// atlas its parts come from.
#include "engine/content/SpriteAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <utility>

namespace ZembraClicker
{

struct GameItemDto;

using ItemArt =
    std::pair<std::shared_ptr<const Engine::SkeletonData>, std::shared_ptr<const Engine::SpriteAtlas>>;
using ItemArtSource = std::function<ItemArt(const GameItemDto& item)>;

} // namespace ZembraClicker
