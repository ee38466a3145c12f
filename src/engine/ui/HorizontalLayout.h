#pragma once
// A LayoutGroup that lines its children up from left to right.
#include "engine/ui/LayoutGroup.h"

namespace Engine
{

class HorizontalLayout : public LayoutGroup
{
public:
    HorizontalLayout() : LayoutGroup(false) {}
};

} // namespace Engine
