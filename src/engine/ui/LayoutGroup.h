#pragma once
// Lines up the active children of its element one after another, top to bottom (vertical)
// or left to right (horizontal), with padding and spacing. Each child keeps its own size
// along the line; across it, the child fills the padded element when ControlChildSize is set.
// With FitContent, the element grows or shrinks along the line to hold all children (the
// content of a scrolling list). Children are anchored to the start corner (top-left).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine
{

class LayoutGroup : public Component, public ILayoutController
{
public:
    struct Padding
    {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    explicit LayoutGroup(bool vertical) : _vertical(vertical) { SetLayoutController(this); }

    bool IsVertical() const { return _vertical; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding);
    bool ControlChildSize() const { return _controlChildSize; }
    void SetControlChildSize(bool value);
    bool FitContent() const { return _fitContent; }
    void SetFitContent(bool value);

    // Length along the line that the children and spacing need, padding included.
    float ContentLength() const;

    void BeforeResolve(RectTransform& self) override;
    void ArrangeChildren(RectTransform& self) override;

private:
    bool _vertical;
    float _spacing = 0.0f;
    Padding _padding;
    bool _controlChildSize = true;
    bool _fitContent = false;
};

} // namespace Engine
