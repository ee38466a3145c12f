#pragma once
// Implemented by components that drive rectangles during layout (safe area, layout groups).
// The layout walk calls BeforeResolve before the object's own rect is resolved, and
// ArrangeChildren after it, before the children are resolved. A component implementing it calls
// SetLayoutController(this) in its constructor: the walk finds controllers by that, not by a cast.
#include "engine/base/Math.h"

namespace Engine
{

class RectTransform;

class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void BeforeResolve(RectTransform& /*self*/) {}
    virtual void ArrangeChildren(RectTransform& /*self*/) {}
};

} // namespace Engine
