#include "LayoutGeometry.h"

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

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

Engine::Rect Inset(const Engine::Rect& r, float margin)
{
    return {r.x + margin, r.y + margin, std::max(0.0f, r.width - 2.0f * margin),
            std::max(0.0f, r.height - 2.0f * margin)};
}

float ScreenScale(const Engine::GameObject& object)
{
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    const float local = rect ? rect->Size().x : 0.0f;
    return local > 0.0f ? rect->ScreenRect().width / local : 1.0f;
}

const Engine::GameObject* PanelUnder(const Engine::Text& text)
{
    const Engine::GameObject* parent = text.Object().Parent();
    if (!parent)
        return nullptr;
    const auto* image = parent->GetComponent<Engine::Image>();
    if (!image || !image->GetSprite() || !image->GetSprite()->HasBorder())
        return nullptr;
    return image->GetSprite()->name.starts_with("Panel") ? parent : nullptr;
}

} // namespace LayoutTest
