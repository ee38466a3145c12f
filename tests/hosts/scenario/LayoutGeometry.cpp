/*
 * Turns UI texts and panels into screen rectangles and compares them with a small tolerance.
 * DrawnRect places the measured glyphs, PanelUnder finds the panel behind them, and
 * ClearOfPanelFrame judges the two together, taking its bounds from PanelClearArea. Sizes come in
 * two units: RectTransform's Size() is local, ScreenRect() is in screen pixels, and the ratio of
 * the two converts one to the other.
 */
#include "LayoutGeometry.h"

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace LayoutTest
{

namespace
{
constexpr float Slack = 0.5f;
}

// Rects that merely touch, or share no more than Slack on either axis, do not count as
// overlapping.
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

// Casts drop the fraction, so 12.9 prints as 12 and a miss of under a pixel may not show in the
// message.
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
    // Local to screen: a box 200 wide locally and 100 on screen gives 0.5, so a text measured at
    // 120x40 is drawn at 60x20. A box without width keeps 1 to avoid dividing by zero.
    const float scale = local.x > 0.0f ? box.width / local.x : 1.0f;
    const Engine::Vec2 measured = text.Measure(text.ResolvedFontSize(), text.Wrap() ? local.x : 0.0f) * scale;
    // Alignment values run row by row, three columns each: 5 gives column 2, row 1, which is right
    // and middle.
    const int column = static_cast<int>(text.Alignment()) % 3;
    const int row = static_cast<int>(text.Alignment()) / 3;
    // Nothing is clipped to the box: a centred text 20 pixels too wide starts 10 pixels left of
    // it, so overflow stays visible to the caller.
    const float x = column == 0   ? box.x
                    : column == 1 ? box.x + (box.width - measured.x) * 0.5f
                                  : box.x + box.width - measured.x;
    // Alignment rows count from the top; screen rects grow upwards.
    const float y = row == 1   ? box.y + (box.height - measured.y) * 0.5f
                    : row == 0 ? box.y + box.height - measured.y
                               : box.y;
    return {x, y, measured.x, measured.y};
}

// Compares in local units, so the screen scale plays no part. Height counts only for wrapped text.
bool FitsItsBox(const Engine::Text& text)
{
    const auto& rect = Engine::RectTransform::Of(text.Object());
    const Engine::Vec2 measured = text.Measure(text.ResolvedFontSize(), text.Wrap() ? rect.Size().x : 0.0f);
    return measured.x <= rect.Size().x + Slack && (!text.Wrap() || measured.y <= rect.Size().y + Slack);
}

const Engine::GameObject* PanelUnder(const Engine::Text& text)
{
    const Engine::GameObject* parent = text.Object().Parent();
    const auto* image = parent ? parent->GetComponent<Engine::Image>() : nullptr;
    if (!image || !image->GetSprite())
        return nullptr;
    // The boxes drawn with a frame and a lip; the title ribbon is a shape of its own.
    const std::string& name = image->GetSprite()->name;
    return name == "PanelInner" || name == "PanelRow" || name == "PanelWindow" ? parent : nullptr;
}

Engine::Rect PanelClearArea(const Engine::GameObject& panel)
{
    constexpr float Frame = 16.0f;
    constexpr float Lip = 24.0f;
    const auto* rect = panel.GetComponent<Engine::RectTransform>();
    const auto* image = panel.GetComponent<Engine::Image>();
    if (!rect || !image || !image->GetSprite())
        return {};
    const Engine::SpriteData& sprite = *image->GetSprite();
    const Engine::Rect box = rect->ScreenRect();
    const Engine::Vec2 local = rect->Size();
    float across = local.x > 0.0f ? box.width / local.x : 1.0f;
    float down = local.y > 0.0f ? box.height / local.y : 1.0f;
    if (sprite.HasBorder())
    {
        // Sliced: the frame keeps its drawn size, shrunk only in a box smaller than the borders.
        across *= std::min(1.0f, local.x / (sprite.borderLeft + sprite.borderRight));
        // With borders adding up to 120, a box 60 high halves the frame to 8 and the lip to 12
        // local pixels.
        down *= std::min(1.0f, local.y / (sprite.borderBottom + sprite.borderTop));
    }
    else
    {
        // Stretched: the frame grows with the box.
        across *= local.x / sprite.size.x;
        down *= local.y / sprite.size.y;
    }
    // Screen rects grow upwards: the lip is at the top, y + height.
    return {box.x + Frame * across, box.y + Frame * down, std::max(0.0f, box.width - 2.0f * Frame * across),
            std::max(0.0f, box.height - (Frame + Lip) * down)};
}

bool ClearOfPanelFrame(const Engine::Rect& drawn, const Engine::GameObject& panel)
{
    const Engine::Rect clear = PanelClearArea(panel);
    const auto* rect = panel.GetComponent<Engine::RectTransform>();
    const auto* image = panel.GetComponent<Engine::Image>();
    const bool pill = rect && image && image->GetSprite() && image->GetSprite()->HasBorder() &&
                      rect->Size().y < image->GetSprite()->borderTop + image->GetSprite()->borderBottom;
    if (!pill)
        return Inside(drawn, clear);
    const Engine::Rect box = rect->ScreenRect();
    // The lip is thicker than the frame, so a pill's clear area sits below its middle: in that
    // 60-high box it spans 8 to 48, and a centred caption 44 high, spanning 8 to 52, would fail
    // Inside. Height and centre are therefore checked against the whole box.
    return drawn.x >= clear.x - Slack && drawn.x + drawn.width <= clear.x + clear.width + Slack &&
           drawn.height <= box.height + Slack && std::abs(drawn.Center().y - box.Center().y) <= 1.0f;
}

} // namespace LayoutTest
