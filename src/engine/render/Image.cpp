/*
 * Turns a sprite or a plain colour into quads on the draw list. Draw takes the target rect from
 * DrawRect, then picks a path: a filled image becomes a radial fan or one cropped quad, a bordered
 * sprite becomes nine slices, and the rest is a single quad. Geometry is worked out in local y-up
 * space while uv runs top-down, so the paths flip v on the way. The radial path builds its own
 * quads because it needs a uv per corner; the others go through AddQuad.
 */
#include "engine/render/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    if (_sprite)
        if (RectTransform* rect = GetRectTransform())
            rect->SetSizeDelta(_sprite->size);
}

Rect Image::DrawRect() const
{
    RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform)
        return {};
    Rect rect = rectTransform->LocalRect();
    // Without a positive sprite size and rect size the aspect ratios below would divide by zero,
    // so the rect is returned unchanged.
    if (!_preserveAspect || !_sprite || _sprite->size.x <= 0.0f || _sprite->size.y <= 0.0f ||
        rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    // Shrink the long side around the pivot, as the rect itself is placed around it.
    Vec2 pivot = rectTransform->Pivot();
    float spriteAspect = _sprite->size.x / _sprite->size.y;
    float rectAspect = rect.width / rect.height;
    if (spriteAspect > rectAspect)
    {
        // A 200 x 100 sprite in a 100 x 100 rect has aspect 2 against 1, so the height becomes 50;
        // with pivot.y 0.5 the rect moves up by 25 and stays centred.
        float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    else
    {
        float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::AddQuad(RenderContext& context, const Affine2D& toPixels, Rect piece, Rect uv, Color color,
                    Vec2 rasterSize) const
{
    // Empty pieces are dropped here, so callers need not check; a nine-slice side with no border
    // gives such a piece.
    if (piece.width <= 0.0f || piece.height <= 0.0f)
        return;
    QuadCommand quad;
    quad.sprite = _sprite;
    LocalRectToPixels(toPixels, piece, quad.corners);
    quad.uv = uv;
    quad.color = color;
    quad.rasterSize = rasterSize;
    context.drawList.AddQuad(std::move(quad));
}

void Image::Draw(RenderContext& context) const
{
    Rect rect = DrawRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    Affine2D toPixels = LocalToPixels(context);
    Color color = DrawColor(context);
    if (_type == ImageType::Filled)
    {
        if (_fillAmount <= 0.0f)
            return;
        // A full radial image goes to DrawFilled, where neither crop branch matches Radial360 and
        // the whole rect comes out as one quad.
        if (_fillMethod == FillMethod::Radial360 && _fillAmount < 1.0f)
            DrawRadial(context, toPixels, rect, color);
        else
            DrawFilled(context, toPixels, rect, color);
        return;
    }
    // Borders matter only past this point: a filled image has already returned, so it is stretched
    // whole even when its sprite has borders.
    if (_sprite && _sprite->HasBorder())
    {
        DrawSliced(context, toPixels, rect, color);
        return;
    }
    Vec2 scale = toPixels.Scale();
    AddQuad(context, toPixels, rect, {0.0f, 0.0f, 1.0f, 1.0f}, color,
            {rect.width * scale.x, rect.height * scale.y});
}

void Image::DrawSliced(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const
{
    const SpriteData& sprite = *_sprite;
    float left = sprite.borderLeft, right = sprite.borderRight, bottom = sprite.borderBottom,
          top = sprite.borderTop;
    // A rect smaller than its borders shrinks them in proportion instead of folding over.
    if (left + right > rect.width && left + right > 0.0f)
    {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so both become 20 and the middle
        // column has no width left.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f)
    {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // The uv cuts use the original borders, not the shrunk ones, so a squeezed corner still shows
    // its whole picture at a smaller scale.
    float us[4] = {0.0f, sprite.borderLeft / sprite.size.x, 1.0f - sprite.borderRight / sprite.size.x, 1.0f};
    // uv runs top-down; ys run bottom-up.
    float vs[4] = {1.0f, 1.0f - sprite.borderBottom / sprite.size.y, sprite.borderTop / sprite.size.y, 0.0f};
    Vec2 scale = toPixels.Scale();
    // The raster size follows the sprite's own size, not the rect's, because the corners keep
    // their design scale however far the middle stretches.
    Vec2 raster{sprite.size.x * scale.x, sprite.size.y * scale.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Row 0 is the bottom strip. With a bottom border of 20 on a sprite 100 high, vs[0] is
            // 1 and vs[1] is 0.8, so the uv starts at 0.8 with height 0.2.
            Rect uv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            AddQuad(context, toPixels, piece, uv, color, raster);
        }
}

void Image::DrawFilled(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const
{
    float amount = _fillAmount;
    Rect piece = rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (_fillMethod == FillMethod::Horizontal)
    {
        // Rect and uv are cut by the same fraction, so the picture is cropped, not squeezed.
        // Amount 0.25 of a 200 wide rect from the right gives a piece 50 wide, moved by 150, with
        // uv.x at 0.75.
        piece.width = rect.width * amount;
        uv.width = amount;
        if (_fillOrigin == 1)
        {
            piece.x = rect.x + rect.width - piece.width;
            uv.x = 1.0f - amount;
        }
    }
    else if (_fillMethod == FillMethod::Vertical)
    {
        piece.height = rect.height * amount;
        uv.height = amount;
        // From the top, the piece moves up and uv.y stays 0, the top of the picture; from the
        // bottom, the piece stays and uv.y skips the hidden upper part.
        if (_fillOrigin == 1)
            piece.y = rect.y + rect.height - piece.height;
        else
            uv.y = 1.0f - amount;
    }
    // The raster size is that of the full rect, so it stays the same while the fill amount
    // changes.
    Vec2 scale = toPixels.Scale();
    AddQuad(context, toPixels, piece, uv, color, {rect.width * scale.x, rect.height * scale.y});
}

void Image::DrawRadial(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const
{
    // The filled part is a fan from the centre along the rect's border: the point at the
    // start angle, every corner the sweep passes, the point at the end angle.
    Vec2 centre = rect.Center();
    float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
    static constexpr float startAngles[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Angles are in degrees, counter-clockwise from the right, so 270 points down. An origin
    // outside 0..3 is clamped to keep the index inside the table.
    float start = startAngles[std::clamp(_fillOrigin, 0, 3)];
    float direction = _fillClockwise ? -1.0f : 1.0f;
    float sweep = _fillAmount * 360.0f;
    auto boundaryPoint = [&](float degrees)
    {
        float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
        // A ray from the centre meets a vertical side at distance hw/|c| and a horizontal one at
        // hh/|s|; the nearer one is the border. The huge value stands in when the ray runs
        // parallel to a side, which avoids dividing by zero.
        float t = std::min(std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e30f,
                           std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e30f);
        return Vec2{centre.x + c * t, centre.y + s * t};
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {Vec2{rect.x + rect.width, rect.y + rect.height}, Vec2{rect.x, rect.y + rect.height},
                        Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}})
    {
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x) / Deg2Rad;
        // Degrees swept before reaching the corner. Adding 720 keeps fmod's input positive, as its
        // result takes the sign of the input. In a square filled clockwise from the bottom, the
        // lower-left corner is at -135: (-135 - 270) * -1 + 720 = 1125, which leaves 45.
        float relative = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        // The strict bounds leave out a corner lying exactly on the start or end, where
        // boundaryPoint already adds a point.
        if (relative > 0.0f && relative < sweep)
            corners.emplace_back(relative, corner);
    }
    // The fan joins neighbouring points, so corners must come in sweep order or its triangles
    // would overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> fan{boundaryPoint(start)};
    for (const auto& corner : corners)
        fan.push_back(corner.second);
    fan.push_back(boundaryPoint(start + direction * sweep));

    auto uvOf = [&](Vec2 p) {
        return Vec2{(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height};
    };
    Vec2 scale = toPixels.Scale();
    for (std::size_t i = 0; i + 1 < fan.size(); ++i)
    {
        QuadCommand quad;
        quad.sprite = _sprite;
        // A triangle is sent as a quad whose last two corners coincide.
        Vec2 points[4] = {centre, fan[i], fan[i + 1], fan[i + 1]};
        for (int k = 0; k < 4; ++k)
        {
            quad.corners[k] = toPixels.Apply(points[k]);
            quad.cornerUv[k] = uvOf(points[k]);
        }
        quad.hasCornerUv = true;
        quad.color = color;
        quad.rasterSize = {rect.width * scale.x, rect.height * scale.y};
        context.drawList.AddQuad(std::move(quad));
    }
}

} // namespace Engine
