#include "LayoutGeometry.h"

#include "engine/ui/RectTransform.h"

namespace LayoutTest
{

namespace
{
constexpr float Slack = 0.5f;
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.x + Slack < b.x + b.width && b.x + Slack < a.x + a.width && a.y + Slack < b.y + b.height &&
           b.y + Slack < a.y + a.height;
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
{
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

std::string Describe(const Engine::Rect& r)
{
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

Engine::Rect DrawnRect(const Engine::Text& text)
{
    const auto& rect = Engine::RectTransform::Of(text.Object());
    const Engine::Rect box = rect.ScreenRect();
    const Engine::Vec2 local = rect.Size();
    const float scale = local.x > 0.0f ? box.width / local.x : 1.0f;
    const Engine::Vec2 measured = text.Measure(text.ResolvedFontSize(), text.Wrap() ? local.x : 0.0f) * scale;
    const int column = static_cast<int>(text.Alignment()) % 3;
    const int row = static_cast<int>(text.Alignment()) / 3;
    const float x = column == 0   ? box.x
                    : column == 1 ? box.x + (box.width - measured.x) * 0.5f
                                  : box.x + box.width - measured.x;
    // Alignment rows count from the top; screen rects grow upwards.
    const float y = row == 1   ? box.y + (box.height - measured.y) * 0.5f
                    : row == 0 ? box.y + box.height - measured.y
                               : box.y;
    return {x, y, measured.x, measured.y};
}

bool FitsItsBox(const Engine::Text& text)
{
    const auto& rect = Engine::RectTransform::Of(text.Object());
    const Engine::Vec2 measured = text.Measure(text.ResolvedFontSize(), text.Wrap() ? rect.Size().x : 0.0f);
    return measured.x <= rect.Size().x + Slack && (!text.Wrap() || measured.y <= rect.Size().y + Slack);
}

} // namespace LayoutTest
