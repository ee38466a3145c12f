/*
 * Places children along one axis from a running cursor and can size the element to its content.
 * Both jobs use the same child filter, so the measured length matches what gets placed. During a
 * layout pass BeforeResolve sets the element's own length first, and ArrangeChildren then reads
 * the resolved size to position the children. Setters do not move anything themselves; they mark
 * the layout as changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
template <typename Visit> void ForEachLaidOutChild(const GameObject& object, Visit visit)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.Child(i);
        // Destroyed or inactive children, and those without a RectTransform, take up no room and
        // add no spacing.
        if (child.IsDestroyed() || !child.ActiveSelf())
            continue;
        if (auto* rect = child.GetComponent<RectTransform>())
            visit(*rect);
    }
}
} // namespace

// Settings only change the rects at the next layout pass, which has to know to run.
void LayoutGroup::SetSpacing(float spacing)
{
    _spacing = spacing;
    GetRuntime().MarkLayoutChanged();
}

void LayoutGroup::SetPadding(Padding padding)
{
    _padding = padding;
    GetRuntime().MarkLayoutChanged();
}

void LayoutGroup::SetControlChildSize(bool value)
{
    _controlChildSize = value;
    GetRuntime().MarkLayoutChanged();
}

void LayoutGroup::SetFitContent(bool value)
{
    _fitContent = value;
    GetRuntime().MarkLayoutChanged();
}

float LayoutGroup::ContentLength() const
{
    float length = _vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right;
    int count = 0;
    ForEachLaidOutChild(Object(),
                        [&](RectTransform& child)
                        {
                            length += _vertical ? child.SizeDelta().y : child.SizeDelta().x;
                            ++count;
                        });
    // Spacing goes between children only: padding 10 + 10, three children of 50 and spacing 5 give
    // 20 + 150 + 10 = 180. Without the check, an empty group would come out one spacing too short.
    if (count > 1)
        length += _spacing * float(count - 1);
    return length;
}

void LayoutGroup::BeforeResolve(RectTransform& self)
{
    if (!_fitContent)
        return;
    // Grow along the line only; the anchors' span along it counts as part of the size.
    Vec2 delta = self.SizeDelta();
    // Size minus delta leaves the part that comes from the anchors. With a size of 280 and a delta
    // of -20 the span is 300, so content of 180 needs a delta of -120.
    Vec2 span = self.Size() - delta;
    if (_vertical)
        delta.y = ContentLength() - span.y;
    else
        delta.x = ContentLength() - span.x;
    self.SetDriven(self.AnchorMin(), self.AnchorMax(), delta, self.AnchoredPosition());
}

void LayoutGroup::ArrangeChildren(RectTransform& self)
{
    Vec2 size = self.Size();
    float cursor = _vertical ? _padding.top : _padding.left;
    ForEachLaidOutChild(
        Object(),
        [&](RectTransform& child)
        {
            Vec2 childSize = child.SizeDelta();
            Vec2 pivot = child.Pivot();
            if (_vertical)
            {
                if (_controlChildSize)
                    childSize.x = size.x - _padding.left - _padding.right;
                // Anchored to the top-left corner; the position puts the pivot where it belongs.
                Vec2 position{_padding.left + childSize.x * pivot.x,
                              -cursor - childSize.y * (1.0f - pivot.y)};
                // The cursor grows downwards while y points up, hence the minus signs. With top
                // padding 10, spacing 5 and children 50 high with pivot 0.5, the first sits at y =
                // -35 and the second at -90.
                child.SetDriven({0.0f, 1.0f}, {0.0f, 1.0f}, childSize, position);
                cursor += childSize.y + _spacing;
            }
            else
            {
                if (_controlChildSize)
                    childSize.y = size.y - _padding.top - _padding.bottom;
                // Along the line x grows with the cursor: left padding 10 and a width of 40 with
                // pivot 0.5 put the first pivot at x = 30.
                Vec2 position{cursor + childSize.x * pivot.x, -_padding.top - childSize.y * (1.0f - pivot.y)};
                child.SetDriven({0.0f, 1.0f}, {0.0f, 1.0f}, childSize, position);
                cursor += childSize.x + _spacing;
            }
        });
}

} // namespace Engine
