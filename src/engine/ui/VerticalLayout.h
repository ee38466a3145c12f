#pragma once
// A LayoutGroup that stacks its children from the top down.
#include "engine/ui/LayoutGroup.h"

namespace Engine
{

class VerticalLayout : public LayoutGroup
{
public:
    VerticalLayout() : LayoutGroup(true) {}
};

} // namespace Engine
