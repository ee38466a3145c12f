#pragma once
// Marks the trash can: a dragged item dropped on an object carrying this is sold.
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class TrashCanHandler : public Engine::Component
{
};

} // namespace ZembraClicker
