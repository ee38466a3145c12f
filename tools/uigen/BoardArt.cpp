/*
 * Draws the board's pictures as SVG: loot boxes, the platform and its pillows, a level shape, a
 * trash can and three tall backgrounds. Each function creates a document, paints through a Painter
 * bound to it, and hands the text to Finished with the sprite's name. Painting runs from back to
 * front, so the order of calls decides what covers what. Colours come from the world style or from
 * fixed tables chosen by world key, tier, skin or variant. Random details use seeded generators,
 * which keeps the output repeatable. Make runs the whole set.
 */
#include "BoardArt.h"

#include "Motifs.h"
#include "Painter.h"
#include "PathBuilder.h"
#include "Rng.h"

#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <numbers>

namespace ZembraClicker::UiGen
{

namespace
{
using N = SvgDocument;
const Color White(255, 255, 255);

// Takes the document's text at the moment of the call, so it must come after the last paint call.
Sprite Finished(std::string name, const SvgDocument& doc)
{
    return Sprite{std::move(name), doc.Text()};
}

// ---- loot boxes ---------------------------------------------------------------------------------

struct TierLook
{
    Color Body;
    Color Lid;
    // Colours the bow as well as the band.
    Color Band;
    Color Mark;
    // Equals the tier number, and LootBox centres the row of marks from it.
    int Stars;
};

// Tier 1 has no case of its own and uses the default. Tiers 1 and 3 borrow an accent colour from
// the world, while tier 2 looks the same in each.
TierLook LookOfTier(const WorldStyle& world, int tier)
{
    switch (tier)
    {
    case 2:
        return {Color::Hex(0x3f7fd9), Color::Hex(0x5b97ea), Color::Hex(0xd8e4f2), Color::Hex(0xffffff), 2};
    case 3:
        return {Color::Hex(0xf2b01e), Color::Hex(0xffc93c), world.Accent, Color::Hex(0xfff4b0), 3};
    default:
        return {Color::Hex(0xb9773f), Color::Hex(0xcc8a4e), world.Accent2, Color::Hex(0xffe27a), 1};
    }
}

} // namespace

// Paints the body first, then the lid, the band across both and the bow on top. Expects a tier
// from 1 to 3, because the look and the sprite name treat other values differently.
Sprite BoardArt::LootBox(const WorldStyle& world, int tier)
{
    SvgDocument doc(170, 170);
    Painter p(doc, world, 6);
    const auto look = LookOfTier(world, tier);

    // Glow behind the best box so it reads as the special one from across the board.
    if (tier == 3)
    {
        // Three circles of radius 80, 66 and 52 overlap at opacity 0.18, so the glow builds up to
        // about 0.45 in the middle and fades outwards in steps.
        for (int i = 0; i < 3; ++i)
            p.Flat(Shape::Circle(85, 95, 80 - i * 14), Color::Hex(0xfff1a0), 0.18);
    }
    const Shape body = Shape::Rect(24, 74, 122, 80, 14);
    p.Solid(body, look.Body, Finish().Spot(Box{34, 82, 30, 10}));
    if (tier == 1)
    {
        // Planks of a wooden crate.
        p.Line("M30 100 L140 100 M30 126 L140 126", look.Body.Darker(0.35), 4);
    }
    else
    {
        // Metal corners.
        for (double x : {24.0, 122.0})
            p.Solid(Shape::Rect(x, 128, 24, 26, 6), tier == 3 ? Color::Hex(0xc9cfd8) : Color::Hex(0xe4c46a),
                    Finish().Line(4).NoHighlight());
    }
    // Lid, a little wider than the body.
    p.Solid(Shape::Rect(14, 48, 142, 36, 14), look.Lid, Finish().Spot(Box{26, 54, 44, 9}));
    // Vertical band over lid and body.
    p.Solid(Shape::Rect(72, 48, 26, 106, 5), look.Band, Finish().Line(5).NoHighlight());
    // Bow: two loops and a knot.
    p.Solid(Shape::Ellipse(64, 36, 22, 14), look.Band,
            Finish().Line(5).NoHighlight().With("transform=\"rotate(-18 64 36)\""));
    // Mirrors the first loop about x = 85: the centres 64 and 106 are both 21 away, and the
    // rotation changes sign.
    p.Solid(Shape::Ellipse(106, 36, 22, 14), look.Band,
            Finish().Line(5).NoHighlight().With("transform=\"rotate(18 106 36)\""));
    p.Solid(Shape::Circle(85, 42, 12), look.Band, Finish().Line(5));
    // Tier mark: one, two or three stars on the front, so the tier is not told by colour alone.
    const double spacing = 30;
    // Centres the row on x = 85 for any count: one star sits at 85, two at 70 and 100, three at
    // 55, 85 and 115.
    const double first = 85 - spacing * (look.Stars - 1) / 2.0;
    for (int i = 0; i < look.Stars; ++i)
    {
        const double cx = first + i * spacing;
        // Keep the stars off the band: the middle one sits on it as a medallion.
        Motifs::DrawStar(p, cx, 114, 13, look.Mark);
    }
    // Painted last so that the gem lies over lid and band and the sparkles over everything.
    if (tier == 3)
    {
        Motifs::DrawGem(p, 85, 72, 11, world.Accent3);
        p.Flat(Motifs::Sparkle(150, 40, 26), White, 0.95);
        p.Flat(Motifs::Sparkle(20, 60, 18), White, 0.9);
        p.Flat(Motifs::Sparkle(150, 150, 16), White, 0.85);
    }
    return Finished(tier == 1 ? LootBoxTier1 : tier == 2 ? LootBoxTier2 : LootBoxTier3, doc);
}

namespace
{
Sprite LootBoxShadowSprite(const WorldStyle& world)
{
    SvgDocument doc(160, 48);
    Painter p(doc, world, 0);
    // Nested ellipses imitate a soft edge without a blur: the opacity adds up to about 0.16 at the
    // rim, 0.29 further in and 0.42 in the centre.
    p.Flat(Shape::Ellipse(80, 24, 76, 20), world.Outline, 0.16);
    p.Flat(Shape::Ellipse(80, 24, 60, 15), world.Outline, 0.16);
    p.Flat(Shape::Ellipse(80, 24, 42, 10), world.Outline, 0.18);
    return Finished(BoardArt::LootBoxShadow, doc);
}
} // namespace

// ---- platforms ----------------------------------------------------------------------------------

Sprite BoardArt::Platform(const WorldStyle& world)
{
    SvgDocument doc(230, 116);
    Painter p(doc, world, 6);
    // Centre, radii and thickness of the slab; the shapes below derive from these. It spans x 11
    // to 219 and reaches down to 48 + 20 + 38 = 106, which leaves a margin inside the 230 by 116
    // picture.
    const double cx = 115, top = 48, rx = 104, ry = 38, depth = 20;
    Color face, side, detail;
    // Any key other than these two gets the stone look, and the decoration below makes the same
    // choice.
    if (world.Key == "monsters")
    {
        face = Color::Hex(0x3aa39a);
        side = Color::Hex(0x24656b);
        detail = Color::Hex(0xa6e22e);
    }
    else if (world.Key == "babydragons")
    {
        face = Color::Hex(0xfdf7ff);
        side = Color::Hex(0xd6c8f0);
        detail = Color::Hex(0xffc2d6);
    }
    else
    {
        face = Color::Hex(0xe0ad6e);
        side = Color::Hex(0x9c5a3a);
        detail = Color::Hex(0x1f9e6e);
    }
    // The wall goes down the left side, along the front half of the lower ellipse and up the right
    // side. The false sweep flag makes the arc pass through the bottom; true would bend it over
    // the top.
    PathBuilder sidePath;
    sidePath.M(cx - rx, top)
        .L(cx - rx, top + depth)
        .A(rx, ry, 0, false, false, cx + rx, top + depth)
        .L(cx + rx, top)
        .Z();
    p.Solid(Shape::Path(sidePath.Text(), Box{cx - rx, top, 2 * rx, depth + ry}), side,
            Finish().NoHighlight());
    // Must follow the wall, whose straight closing edge at y = top it hides.
    p.Solid(Shape::Ellipse(cx, top, rx, ry), face, Finish().NoHighlight().Shade(0.75));
    p.Outline(Shape::Ellipse(cx, top + 2, rx - 18, ry - 12), 4, face.Darker(0.18));
    if (world.Key == "babydragons")
    {
        // Cloud puffs around the rim.
        for (int i = 0; i < 7; ++i)
        {
            // The angle runs from 0.08 pi to 0.92 pi, where the sine is positive, so the puffs
            // follow only the front rim from left to right. The fourth lands exactly in the
            // middle.
            const double a = std::numbers::pi * (0.08 + 0.14 * i);
            p.Solid(Shape::Circle(cx - std::cos(a) * (rx - 4), top + depth + std::sin(a) * (ry - 6), 13),
                    face, Finish().Line(4).NoHighlight().Shade(0.5));
        }
        p.Flat(Motifs::Heart(cx, top + 2, 22), detail, 0.9);
    }
    else if (world.Key == "monsters")
    {
        // Glowing rune dots.
        for (int i = 0; i < 5; ++i)
        {
            // Five dots 72 degrees apart, turned by 0.3 radians. The 62 by 18 radii flatten the
            // ring to match the tilted face, and a faint circle of radius 11 around each dot gives
            // the glow.
            const double a = std::numbers::pi * 2 * i / 5 + 0.3;
            p.Flat(Shape::Circle(cx + std::cos(a) * 62, top + 2 + std::sin(a) * 18, 6), detail, 0.9);
            p.Flat(Shape::Circle(cx + std::cos(a) * 62, top + 2 + std::sin(a) * 18, 11), detail, 0.25);
        }
    }
    else
    {
        // Cracks and moss on a warm stone.
        p.Line("M52 40 L66 48 L62 58 M160 32 L172 42 L186 40", face.Darker(0.35), 3);
        p.Solid(Shape::Ellipse(cx - rx + 22, top + depth + 10, 22, 9), detail,
                Finish().Line(4).NoHighlight());
        p.Solid(Shape::Ellipse(cx + rx - 30, top + depth + 12, 18, 8), detail,
                Finish().Line(4).NoHighlight());
    }
    p.Highlight(Box{cx - 70, top - 30, 60, 12}, 0.55);
    return Finished(DefaultPlatform, doc);
}

// The one place that builds a pillow's sprite name: skin 7 becomes
// PlaygroundWindowPlatformPillow_v7.
std::string BoardArt::PillowName(int skinId)
{
    return fmt::format("PlaygroundWindowPlatformPillow_v{}", skinId);
}

namespace
{
// The common cushion outline: a soft square seen from above at an angle.
Shape Cushion(double x, double y, double w, double h)
{
    // A quadratic curve goes only half way towards its control point, so a bulge of 10 lifts the
    // top edge from y + 6 to y - 2 in the middle. The upper corners are set further in than the
    // lower ones, which suggests the tilt. The box is taken from the control points and therefore
    // always contains the outline.
    const double b = 10; // bulge
    PathBuilder path;
    path.M(x + 18, y + 6)
        .Q(x + w / 2, y - b, x + w - 18, y + 6)
        .Q(x + w + 6, y + h / 2, x + w - 8, y + h - 6)
        .Q(x + w / 2, y + h + b, x + 8, y + h - 6)
        .Q(x - 6, y + h / 2, x + 18, y + 6)
        .Z();
    return Shape::Path(path.Text(), Box{x - 6, y - b, w + 12, h + 2 * b});
}

// Draws a slanted crease at each point and then the button over its middle, both in darker shades
// of the base colour.
void Tufts(Painter& p, Color base, const std::vector<std::pair<double, double>>& at)
{
    for (auto [x, y] : at)
    {
        p.Line(fmt::format("M{} {} L{} {}", N::Num(x - 9), N::Num(y - 4), N::Num(x + 9), N::Num(y + 4)),
               base.Darker(0.3), 3);
        p.Solid(Shape::Circle(x, y, 6), base.Darker(0.12), Finish().Line(3).NoHighlight());
    }
}
} // namespace

// Skins 2 to 12 each have a case, and any other id gets a plain cushion in the world's accent
// colour. Skins 8 to 12 draw their own shapes and leave the shared cushion unused.
Sprite BoardArt::Pillow(const WorldStyle& world, int skinId)
{
    SvgDocument doc(230, 140);
    Painter p(doc, world, 6);
    const double x = 14, y = 26, w = 202, h = 96;
    const Shape cushion = Cushion(x, y, w, h);
    const Box hl{40, 30, 70, 14};
    // Lays down the shadow and then the cushion, so a case must call it before adding its pattern
    // or the pattern would be covered.
    auto plain = [&](Color base)
    {
        p.DropShadow(cushion, 0, 8, 0.2);
        p.Solid(cushion, base, Finish().Spot(hl));
    };
    switch (skinId)
    {
    case 2: // Green: tufted velvet
    {
        const Color base = Color::Hex(0x3fb96b);
        plain(base);
        Tufts(p, base, {{75, 60}, {155, 60}, {115, 90}, {60, 100}, {170, 100}});
        break;
    }
    case 3: // Milka: lilac with white patches
    {
        const Color base = Color::Hex(0xb89be8);
        plain(base);
        p.Flat(Shape::Path("M60 50 Q80 40 92 56 Q98 74 78 78 Q56 80 60 50 Z", Box{}), White, 0.95);
        p.Flat(Shape::Path("M140 84 Q160 70 178 86 Q182 104 160 106 Q136 104 140 84 Z", Box{}), White, 0.95);
        p.Flat(Shape::Path("M150 44 Q162 38 168 48 Q166 58 154 56 Z", Box{}), White, 0.95);
        p.Flat(Shape::Ellipse(100, 104, 10, 6), White, 0.95);
        break;
    }
    case 4: // MyPet: paw prints
    {
        const Color base = Color::Hex(0xf59a3c);
        plain(base);
        for (auto [px, py] : std::vector<std::pair<double, double>>{{72, 66}, {118, 92}, {164, 62}})
        {
            const Color paw = base.Darker(0.35);
            p.Flat(Shape::Ellipse(px, py + 6, 11, 9), paw);
            // Toes sit at -12, -4, 4 and 12 from the centre; the outer two are 4 lower, which
            // bends the row into an arc over the pad.
            for (int i = 0; i < 4; ++i)
                p.Flat(Shape::Circle(px - 12 + i * 8, py - 8 + (i == 0 || i == 3 ? 4 : 0), 4.5), paw);
        }
        break;
    }
    case 5: // Rainbow: arcs of colour
    {
        plain(Color::Hex(0xffffff));
        const Color bands[] = {Color::Hex(0xff5a5a), Color::Hex(0xffa53a), Color::Hex(0xffe14a),
                               Color::Hex(0x5bd46b), Color::Hex(0x4aa3ff), Color::Hex(0x9a6bff)};
        for (int i = 0; i < 6; ++i)
        {
            // The radii shrink from 78 to 33 in steps of 9, equal to the stroke width, so
            // neighbouring bands touch. The factor 0.62 flattens the arcs to suit the tilted
            // cushion.
            const double r = 78 - i * 9;
            p.Line(fmt::format("M{} 108 A{} {} 0 0 1 {} 108", N::Num(115 - r), N::Num(r), N::Num(r * 0.62),
                               N::Num(115 + r)),
                   bands[i], 9);
        }
        break;
    }
    case 6: // Night: navy with moon and stars
    {
        const Color base = Color::Hex(0x2c3a7a);
        plain(base);
        p.Flat(Shape::Circle(150, 66, 20), Color::Hex(0xffe9a0));
        // Not a second moon: a disc close to the cushion's colour, shifted right and up, bites
        // into the first one and leaves a crescent.
        p.Flat(Shape::Circle(160, 60, 17), base.Lighter(0.05));
        for (auto [sx, sy, sr] : std::vector<std::tuple<double, double, double>>{
                 {70, 58, 9}, {98, 88, 6}, {60, 98, 5}, {120, 54, 5}, {184, 98, 6}})
            p.Flat(Motifs::Star(sx, sy, sr, sr * 0.45), Color::Hex(0xfff3b0));
        break;
    }
    case 7: // Love: pink with hearts
    {
        const Color base = Color::Hex(0xff8fb8);
        plain(base);
        for (auto [hx, hy, hs] : std::vector<std::tuple<double, double, double>>{
                 {70, 62, 22}, {115, 92, 26}, {162, 60, 20}, {170, 100, 14}, {62, 100, 14}})
            p.Flat(Motifs::Heart(hx, hy, hs), Color::Hex(0xe83a6e));
        break;
    }
    case 8: // Heart: a heart-shaped cushion
    {
        // The outline mirrors about x = 115, so a control point at x needs a partner at 230 - x:
        // 22 pairs with 208 and 66 with 164. Change them together.
        const Shape heart = Shape::Path("M115 128 C90 112 22 92 22 56 C22 22 66 12 115 44 C164 12 208 22 208 "
                                        "56 C208 92 140 112 115 128 Z",
                                        Box{22, 20, 186, 108});
        p.DropShadow(heart, 0, 8, 0.2);
        p.Solid(heart, Color::Hex(0xe8355f), Finish().Spot(Box{42, 34, 50, 14}));
        p.Line("M115 116 C96 104 40 88 40 58", Color::Hex(0xffffff), 3, 0.5);
        break;
    }
    case 9: // Donut: iced ring with sprinkles
    {
        // One path holds both the outer and the inner ellipse. The even-odd fill rule passed to
        // Painted turns the inner one into a real hole; the icing works the same way.
        const Shape dough = Shape::Path("M12 72 A103 50 0 1 0 218 72 A103 50 0 1 0 12 72 Z M85 72 A30 14 0 1 "
                                        "1 145 72 A30 14 0 1 1 85 72 Z",
                                        Box{12, 22, 206, 100});
        p.DropShadow(dough, 0, 8, 0.2);
        p.Painted(dough, p.TwoTone(Box{12, 22, 206, 100}, Color::Hex(0xe0a060)), -1, "fill-rule=\"evenodd\"");
        const Shape icing = Shape::Path(
            "M26 66 A89 40 0 1 0 204 66 A89 40 0 1 0 26 66 Z M80 68 A35 17 0 1 1 150 68 A35 17 0 1 1 80 68 Z",
            Box{26, 26, 178, 80});
        p.Painted(icing, p.TwoTone(Box{26, 26, 178, 80}, Color::Hex(0xff7fb0)), 4, "fill-rule=\"evenodd\"");
        // The fixed seed puts the sprinkles in the same places on each run. They share one stream,
        // so an extra draw inside the loop would move all the later ones.
        Rng rng(9);
        const Color sprinkles[] = {White, Color::Hex(0xffe14a), Color::Hex(0x4aa3ff), Color::Hex(0x5bd46b)};
        for (int i = 0; i < 18; ++i)
        {
            const double a = rng.Range(0, 2 * std::numbers::pi);
            // Keeps the sprinkle centres on the icing: sideways they lie 51 to 74 from the middle,
            // between the hole's 35 and the edge's 89.
            const double r = rng.Range(0.62, 0.9);
            const double sx = 115 + std::cos(a) * 82 * r, sy = 66 + std::sin(a) * 36 * r;
            const double d = rng.Range(0, 180);
            p.Doc().Element(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"10\" height=\"4\" rx=\"2\" "
                                        "fill=\"{}\" transform=\"rotate({} {} {})\"/>",
                                        N::Num(sx - 5), N::Num(sy - 2), sprinkles[i % 4].Text(), N::Num(d),
                                        N::Num(sx), N::Num(sy)));
        }
        p.Highlight(Box{50, 34, 50, 10}, 0.5);
        break;
    }
    case 10: // Pearl: an open scallop shell holding a pearl
    {
        const double hx = 115, hy = 122, rx = 100, ry = 92;
        // A point on an ellipse around the hinge, scaled in or out. As y grows downwards, angles
        // from pi to 2 pi give the upper half.
        auto rim = [&](double angle, double scale) {
            return std::pair<double, double>{hx + std::cos(angle) * rx * scale,
                                             hy + std::sin(angle) * ry * scale};
        };
        PathBuilder shell;
        shell.M(hx, hy);
        const int lobes = 7;
        // Seven lobes need eight rim points, hence the inclusive bound. The first is joined to the
        // hinge by a straight line and the rest by curves.
        for (int k = 0; k <= lobes; ++k)
        {
            const double angle = std::numbers::pi + k * std::numbers::pi / lobes;
            const auto [x0, y0] = rim(angle, 1.0);
            if (k == 0)
                shell.L(x0, y0);
            else
            {
                // The control point lies half a lobe back and 14 percent outside the rim. The
                // curve itself peaks at about 1.06 times the rim, inside the 1.1 allowed for in
                // the box below.
                const auto [cx0, cy0] = rim(angle - std::numbers::pi / lobes / 2, 1.14);
                shell.Q(cx0, cy0, x0, y0);
            }
        }
        shell.Z();
        const Shape shellShape = Shape::Path(shell.Text(), Box{hx - rx, hy - ry * 1.1, 2 * rx, ry * 1.1});
        p.DropShadow(shellShape, 0, 6, 0.2);
        p.Solid(shellShape, Color::Hex(0xffd6e4), Finish().NoHighlight().Shade(0.75));
        // Ribs run to the six notches between the lobes and skip both ends. The 0.96 stops them
        // just short of the outline.
        for (int k = 1; k < lobes; ++k)
        {
            const auto [x0, y0] = rim(std::numbers::pi + k * std::numbers::pi / lobes, 0.96);
            p.Line(fmt::format("M{} {} L{} {}", N::Num(hx), N::Num(hy - 6), N::Num(x0), N::Num(y0)),
                   Color::Hex(0xe8a7c0), 3);
        }
        p.Solid(Shape::Ellipse(hx, hy - 2, 26, 10), Color::Hex(0xf2a6c2), Finish().Line(4).NoHighlight());
        p.Solid(Shape::Circle(115, 84, 24), Color::Hex(0xf4f1ff),
                Finish().Line(5).Spot(Box{100, 70, 14, 10}));
        break;
    }
    case 11: // Towel: a folded, striped stack
    {
        const Color base = Color::Hex(0x4ec3d9);
        const Shape lower = Shape::Rect(16, 66, 198, 56, 18);
        const Shape upper = Shape::Rect(26, 30, 178, 50, 18);
        p.DropShadow(lower, 0, 8, 0.2);
        // The lower towel and its stripe go first because the upper one overlaps its top edge.
        p.Solid(lower, base.Darker(0.05), Finish().NoHighlight());
        p.Line("M16 100 L214 100", White, 6, 0.85);
        p.Solid(upper, base, Finish().Spot(Box{46, 36, 60, 10}));
        p.Line("M56 32 L56 78 M174 32 L174 78", White, 7, 0.9);
        p.Line("M70 32 L70 78 M160 32 L160 78", Color::Hex(0xffe14a), 4, 0.95);
        break;
    }
    case 12: // Chair: a padded seat on short legs
    {
        const Color wood = Color::Hex(0x9a5b32);
        // Built from the bottom up: legs, then the frame over their tops, then the cushion over
        // the frame.
        for (double lx : {34.0, 188.0})
            p.Solid(Shape::Rect(lx, 88, 14, 44, 5), wood, Finish().Line(5).NoHighlight());
        p.Solid(Shape::Rect(16, 70, 198, 32, 12), wood, Finish().NoHighlight());
        const Shape seat = Cushion(26, 30, 178, 58);
        p.Solid(seat, Color::Hex(0xc2264b), Finish().Spot(Box{50, 32, 60, 10}));
        Tufts(p, Color::Hex(0xc2264b), {{80, 58}, {150, 58}});
        break;
    }
    default:
        plain(world.Accent);
        break;
    }
    return Finished(PillowName(skinId), doc);
}

namespace
{
Sprite LevelShapeSprite(const WorldStyle& world)
{
    SvgDocument doc(76, 64);
    Painter p(doc, world, 5);
    const Shape shape = Cushion(8, 10, 60, 44);
    p.DropShadow(shape, 0, 4, 0.25);
    p.Solid(shape, world.Header, Finish().Spot(Box{18, 12, 20, 6}));
    // The same cushion moved in by 7 on each side: the position gains 7 and the size loses 14, so
    // the inner line runs parallel to the edge.
    p.Outline(Cushion(15, 17, 46, 30), 3, world.Header.Lighter(0.35));
    return Finished(BoardArt::LevelShape, doc);
}

Sprite TrashCanSprite(const WorldStyle& world)
{
    SvgDocument doc(150, 170);
    Painter p(doc, world, 6);
    const Color metal = Color::Hex(0x8fa6b8);
    p.Flat(Shape::Ellipse(75, 160, 56, 8), world.Outline, 0.2);
    const Shape bin = Shape::Path("M26 52 L124 52 L112 156 Q75 164 38 156 Z", Box{26, 52, 98, 110});
    p.Solid(bin, metal, Finish().Spot(Box{38, 60, 14, 60}));
    // The outer grooves lean inwards by 4 towards the bottom to follow the tapering bin.
    p.Line("M52 66 L56 146 M75 66 L75 148 M98 66 L94 146", metal.Darker(0.35), 5);
    // Lid, tipped a little open, with its handle.
    p.DropShadow(Shape::Rect(16, 34, 118, 20, 9), 0, 4, 0.2);
    p.Solid(Shape::Rect(60, 16, 30, 18, 8), metal.Darker(0.1), Finish().Line(5).NoHighlight());
    p.Solid(Shape::Rect(16, 34, 118, 20, 9), metal.Lighter(0.1), Finish().Spot(Box{26, 37, 40, 6}));
    // Coin badge: dropping a creature here sells it.
    Motifs::DrawCoin(p, 75, 104, 22);
    return Finished(BoardArt::TrashCan, doc);
}
} // namespace

// ---- backgrounds --------------------------------------------------------------------------------

std::vector<std::string> BoardArt::BackgroundNames()
{
    // Background indexes this list with variant - 1, so the order here fixes which picture gets
    // which name.
    return {"0000background", "0001background_v2", "0001background_v3"};
}

namespace
{
struct BackgroundRecipe
{
    // Top, middle and bottom colours of the sky gradient.
    Color Sky[3];
    Color Ground;
    Color Accent;
    // Chooses a moon and stars over the daytime sky objects.
    bool Night;
};

// Variant 1 uses the world's own palette; 2 and 3 have fixed colours. Variant 2 is a day scene and
// variant 3 a night scene in each world, while variant 1 is a night scene only for monsters.
BackgroundRecipe RecipeFor(const WorldStyle& world, int variant)
{
    if (world.Key == "monsters")
    {
        if (variant == 2)
            return {{Color::Hex(0x173a4f), Color::Hex(0x2b7f86), Color::Hex(0x9be0c8)},
                    Color::Hex(0x245a5e),
                    Color::Hex(0xa6e22e),
                    false};
        if (variant == 3)
            return {{Color::Hex(0x12082a), Color::Hex(0x2a1a5e), Color::Hex(0x4aa86a)},
                    Color::Hex(0x3b2366),
                    Color::Hex(0xff9f2e),
                    true};
        return {{world.Sky[0], world.Sky[1], world.Sky[2]}, world.Ground, world.Accent3, true};
    }
    if (world.Key == "babydragons")
    {
        if (variant == 2)
            return {{Color::Hex(0xffd1b8), Color::Hex(0xffe6d6), Color::Hex(0xfff3e6)},
                    Color::Hex(0xfffaf7),
                    Color::Hex(0xff9fc0),
                    false};
        if (variant == 3)
            return {{Color::Hex(0x6f64b8), Color::Hex(0xa595e0), Color::Hex(0xe2d6ff)},
                    Color::Hex(0xf3eeff),
                    Color::Hex(0xffe9a0),
                    true};
        return {{world.Sky[0], world.Sky[1], world.Sky[2]}, world.Ground, world.Accent, false};
    }
    if (variant == 2)
        return {{Color::Hex(0x2f7fb8), Color::Hex(0x8fd0c8), Color::Hex(0xffe2a0)},
                Color::Hex(0x7a8a4a),
                Color::Hex(0x1f9e6e),
                false};
    if (variant == 3)
        return {{Color::Hex(0x1c0b2e), Color::Hex(0x4e1838), Color::Hex(0x9c2f45)},
                Color::Hex(0x4e2430),
                Color::Hex(0xffc36b),
                true};
    return {{world.Sky[0], world.Sky[1], world.Sky[2]}, world.Ground, world.Accent2, false};
}

void Sky(Painter& p, const BackgroundRecipe& r)
{
    // The gradient ends at y = 1500 rather than at the bottom, so its last colour is reached above
    // the ground strips.
    p.Painted(Shape::Rect(0, 0, 1080, 1920, 0),
              p.Doc().LinearGradient(0, 0, 0, 1500, {{0, r.Sky[0]}, {0.55, r.Sky[1]}, {1, r.Sky[2]}}), 0);
}

void Stars(Painter& p, std::uint64_t seed, int count, double maxY, Color colour)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i)
    {
        // Separate declarations draw in a set order: x, y, then size. Merging them into one call's
        // arguments would leave that order open and could change the picture.
        const double x = rng.Range(20, 1060), y = rng.Range(20, maxY), s = rng.Range(8, 22);
        p.Flat(Motifs::Sparkle(x, y, s), colour, rng.Range(0.55, 0.95));
    }
}

void Glow(Painter& p, double cx, double cy, double r, Color colour)
{
    // Discs of 2.2, 1.9, 1.6 and 1.3 times the radius add up to an opacity of about 0.34 near the
    // body. All are larger than the body, which has to be painted afterwards.
    for (int i = 0; i < 4; ++i)
        p.Flat(Shape::Circle(cx, cy, r * (2.2 - i * 0.3)), colour, 0.1);
}

void Moon(Painter& p, double cx, double cy, double r)
{
    Glow(p, cx, cy, r, Color::Hex(0xfff3c4));
    p.Solid(Shape::Circle(cx, cy, r), Color::Hex(0xfff3c4), Finish().Line(8).Shade(0.8));
    // Craters are placed and sized as fractions of the radius, so they stay inside the disc at any
    // size.
    p.Flat(Shape::Circle(cx - r * 0.3, cy + r * 0.2, r * 0.18), Color::Hex(0xe8d8a0));
    p.Flat(Shape::Circle(cx + r * 0.35, cy - r * 0.25, r * 0.12), Color::Hex(0xe8d8a0));
    p.Flat(Shape::Circle(cx + r * 0.2, cy + r * 0.45, r * 0.1), Color::Hex(0xe8d8a0));
}

void Sun(Painter& p, double cx, double cy, double r, Color colour)
{
    Glow(p, cx, cy, r, colour.Lighter(0.4));
    p.Flat(Shape::Circle(cx, cy, r), colour.Lighter(0.3));
    p.Flat(Shape::Circle(cx, cy, r * 0.8), colour.Lighter(0.55));
}

void Clouds(Painter& p, std::uint64_t seed, int count, double minY, double maxY, Color colour, double opacity)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i)
    {
        // The width is drawn first because the limit for x depends on it. A cloud may hang up to
        // 80 over either side: at width 300, x goes up to 860 and the right edge to 1160.
        const double w = rng.Range(200, 360), x = rng.Range(-80, 1080 - w + 80), y = rng.Range(minY, maxY);
        p.Flat(Motifs::Cloud(x, y, w, w * 0.42), colour, opacity);
    }
}

// A ridge of peaks across the picture.
Shape Ridge(std::uint64_t seed, double baseY, double amplitude, int peaks, bool rounded)
{
    Rng rng(seed);
    PathBuilder path;
    // Starts and ends at the bottom corners, so the ridge fills everything beneath its crest and
    // hides what was painted there before.
    path.M(0, 1920).L(0, baseY);
    const double step = 1080.0 / peaks;
    for (int i = 0; i < peaks; ++i)
    {
        // Each peak rises by 40 to 100 percent of the amplitude, and the dip after it stays within
        // 30 percent of the base line. With base 1260 and amplitude 260, sharp peaks lie between y
        // 1000 and 1156.
        const double x0 = i * step, top = baseY - rng.Range(0.4, 1.0) * amplitude;
        // The rounded form lifts the control point by a further 30 percent, because the curve
        // reaches only part of the way towards it.
        if (rounded)
            path.Q(x0 + step / 2, top - amplitude * 0.3, x0 + step, baseY - rng.Range(0, 0.3) * amplitude);
        else
            path.L(x0 + step / 2, top).L(x0 + step, baseY - rng.Range(0, 0.3) * amplitude);
    }
    path.L(1080, 1920).Z();
    return Shape::Path(path.Text(), Box{0, baseY - amplitude, 1080, 1920 - baseY + amplitude});
}

// A tall cliff standing at the left (mirrored for the right), framing the board.
void Cliff(Painter& p, bool right, double top, Color rock, Color moss, std::uint64_t seed)
{
    Rng rng(seed);
    std::vector<std::pair<double, double>> points;
    points.emplace_back(0, top + 40);
    double y = top;
    double x = 150;
    points.emplace_back(90, top);
    // Walks down the inner face in jumps of 120 to 210, with a new x between 120 and 220 each
    // time, then widens to 260 at the foot.
    while (y < 1780)
    {
        points.emplace_back(x, y);
        y += rng.Range(120, 210);
        x = rng.Range(120, 220);
    }
    points.emplace_back(260, 1920);
    points.emplace_back(0, 1920);
    if (right)
    {
        // The points are always made for the left side and then reflected, so 150 becomes 930. The
        // gradient, strata and moss below choose their side themselves.
        for (auto& pt : points)
            pt.first = 1080 - pt.first;
    }
    const Shape cliff = Shape::Polygon(points);
    // Shades from dark at the picture's outer edge to light at the inner face, which is why the
    // right cliff runs the gradient backwards from 1080 to 840.
    p.Painted(cliff,
              p.Doc().LinearGradient(right ? 1080 : 0, 0, right ? 840 : 240, 0,
                                     {{0, rock.Darker(0.25)}, {0.6, rock}, {1, rock.Lighter(0.15)}}),
              8);
    // Strata.
    for (int i = 1; i < 6; ++i)
    {
        const double sy = top + i * 200 + rng.Range(-30, 30);
        // Only one branch of the conditional is evaluated, so a layer takes two draws on either
        // side and equal seeds give matching strata.
        const double x0 = right ? 1080 : 0, x1 = right ? 1080 - rng.Range(90, 150) : rng.Range(90, 150);
        p.Line(fmt::format("M{} {} Q{} {} {} {}", N::Num(x0), N::Num(sy), N::Num((x0 + x1) / 2),
                           N::Num(sy + 20), N::Num(x1), N::Num(sy - 10)),
               rock.Darker(0.3), 5, 0.7);
    }
    // Moss cap.
    const double mx = right ? 1080 - 150 : 0;
    // The numbered placeholders reuse values: {0} and {1} both open and close the path, and {2} is
    // the control x of the upper and the lower edge. Renumber them when adding an argument.
    p.Solid(Shape::Path(fmt::format("M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {9} Q{2} {10} {0} {1} Z",
                                    N::Num(mx), N::Num(top + 30), N::Num(mx + 75), N::Num(top - 40),
                                    N::Num(mx + 150), N::Num(top + 10), N::Num(mx + 160), N::Num(top + 50),
                                    N::Num(mx + 120), N::Num(top + 60), N::Num(top + 90)),
                        Box{mx, top - 40, 160, 130}),
            moss, Finish().Line(7));
}

void SpookyTree(Painter& p, double x, double baseY, double height, bool flip, Color colour)
{
    // Every x offset in the trunk is multiplied by this sign, so -1 mirrors the tree. The box
    // reaches 110 to both sides and fits either way. Only the y offsets scale with the height, so
    // a taller tree is not wider.
    const double s = flip ? -1 : 1;
    PathBuilder trunk;
    trunk.M(x - 26 * s, baseY)
        .Q(x - 10 * s, baseY - height * 0.5, x - 30 * s, baseY - height * 0.8)
        .Q(x - 60 * s, baseY - height * 0.95, x - 90 * s, baseY - height * 0.9)
        .Q(x - 40 * s, baseY - height * 1.05, x + 0 * s, baseY - height * 0.82)
        .Q(x + 50 * s, baseY - height * 1.1, x + 110 * s, baseY - height * 0.98)
        .Q(x + 50 * s, baseY - height * 0.92, x + 20 * s, baseY - height * 0.7)
        .Q(x + 30 * s, baseY - height * 0.4, x + 40 * s, baseY)
        .Z();
    p.Solid(Shape::Path(trunk.Text(), Box{x - 110, baseY - height * 1.1, 220, height * 1.1}), colour,
            Finish().Line(7).NoHighlight());
}

void Mushroom(Painter& p, double x, double y, double size, Color cap)
{
    // y is the foot of the stem. The glow comes first and is centred half way up, behind stem and
    // cap.
    Glow(p, x, y - size * 0.5, size * 0.5, cap);
    p.Solid(Shape::Rect(x - size * 0.14, y - size * 0.5, size * 0.28, size * 0.5, size * 0.1),
            Color::Hex(0xf3ead8), Finish().Line(5).NoHighlight());
    // The control point is 1.3 sizes above the foot, but the curve peaks at about 0.875, just
    // inside the box's top at 0.95.
    p.Solid(Shape::Path(fmt::format("M{} {} Q{} {} {} {} Z", N::Num(x - size * 0.5), N::Num(y - size * 0.45),
                                    N::Num(x), N::Num(y - size * 1.3), N::Num(x + size * 0.5),
                                    N::Num(y - size * 0.45)),
                        Box{x - size * 0.5, y - size * 0.95, size, size * 0.5}),
            cap, Finish().Line(5));
    p.Flat(Shape::Circle(x - size * 0.15, y - size * 0.7, size * 0.07), Color(255, 255, 255), 0.9);
    p.Flat(Shape::Circle(x + size * 0.18, y - size * 0.62, size * 0.05), Color(255, 255, 255), 0.9);
}

void Pumpkin(Painter& p, double x, double y, double r)
{
    const Color orange = Color::Hex(0xff8a1f);
    // The darker side lobes go first and the middle one overlaps them, which gives the ribbed
    // look.
    p.Solid(Shape::Ellipse(x - r * 0.45, y, r * 0.6, r * 0.8), orange.Darker(0.1),
            Finish().Line(5).NoHighlight());
    p.Solid(Shape::Ellipse(x + r * 0.45, y, r * 0.6, r * 0.8), orange.Darker(0.1),
            Finish().Line(5).NoHighlight());
    p.Solid(Shape::Ellipse(x, y, r * 0.62, r * 0.85), orange, Finish().Line(5));
    p.Solid(Shape::Rect(x - r * 0.1, y - r * 1.1, r * 0.2, r * 0.35, 4), Color::Hex(0x5b8a2a),
            Finish().Line(4).NoHighlight());
    // A friendly face, lit from inside.
    p.Flat(Shape::Polygon(
               {{x - r * 0.4, y - r * 0.15}, {x - r * 0.2, y - r * 0.4}, {x - r * 0.05, y - r * 0.15}}),
           Color::Hex(0xffe14a));
    p.Flat(Shape::Polygon(
               {{x + r * 0.05, y - r * 0.15}, {x + r * 0.2, y - r * 0.4}, {x + r * 0.4, y - r * 0.15}}),
           Color::Hex(0xffe14a));
    p.Flat(Shape::Path(fmt::format("M{} {} Q{} {} {} {} Z", N::Num(x - r * 0.4), N::Num(y + r * 0.15),
                                   N::Num(x), N::Num(y + r * 0.6), N::Num(x + r * 0.4), N::Num(y + r * 0.15)),
                       Box{}),
           Color::Hex(0xffe14a));
}

void Rainbow(Painter& p, double cx, double cy, double r, double opacity)
{
    const Color bands[] = {Color::Hex(0xffb3b3), Color::Hex(0xffd6a8), Color::Hex(0xfff2a8),
                           Color::Hex(0xbff2c4), Color::Hex(0xb8dcff), Color::Hex(0xd8c4ff)};
    for (int i = 0; i < 6; ++i)
    {
        // Bands step inwards by 34 but are 36 wide, so each overlaps its neighbour by 2 and no sky
        // shows between them.
        const double rr = r - i * 34;
        p.Line(fmt::format("M{} {} A{} {} 0 0 1 {} {}", N::Num(cx - rr), N::Num(cy), N::Num(rr), N::Num(rr),
                           N::Num(cx + rr), N::Num(cy)),
               bands[i], 36, opacity);
    }
}

void DragonsBackground(Painter& p, const BackgroundRecipe& r, int variant)
{
    Sky(p, r);
    if (r.Night)
    {
        // The star seed ignores the variant, unlike the cloud and ridge seeds below, which add it
        // so that the variants differ.
        Stars(p, 31, 60, 1100, Color::Hex(0xffe9c0));
        Moon(p, 780, 330, 90);
    }
    else
    {
        // Variant 2 puts the sun on the left and higher up, variant 1 on the right.
        Sun(p, variant == 2 ? 300 : 760, variant == 2 ? 360 : 520, 120, r.Sky[2]);
        Clouds(p, 17 + variant, 5, 160, 900, Color(255, 255, 255), 0.55);
    }
    // The two far ridges blend the sky's middle colour with the ground at weights 0.45 and 0.7, so
    // they step towards the foreground in colour. The higher one is painted first and the lower
    // one covers its foot.
    p.Flat(Ridge(5 + variant, 1260, 260, 5, false), r.Sky[1].Mix(r.Ground, 0.45), 1);
    p.Flat(Ridge(9 + variant, 1420, 180, 7, false), r.Sky[1].Mix(r.Ground, 0.7), 1);
    // Floating island far away.
    p.Solid(Shape::Path("M640 820 L840 820 Q790 900 740 960 Q690 900 640 820 Z", Box{640, 820, 200, 140}),
            r.Ground.Lighter(0.1), Finish().Line(6).NoHighlight());
    p.Solid(Shape::Ellipse(740, 818, 104, 18), r.Accent.Mix(Color::Hex(0x1f9e6e), 0.6),
            Finish().Line(6).NoHighlight());
    // Different heights, seeds and shades keep the cliffs from looking like mirror images. The
    // ground strip painted next covers their feet.
    Cliff(p, false, 860, r.Ground, Color::Hex(0x1f9e6e), 101 + variant);
    Cliff(p, true, 720, r.Ground.Darker(0.05), Color::Hex(0x1f9e6e), 202 + variant);
    // Ground strip with gems glinting in the rock.
    p.Solid(Ridge(11, 1760, 60, 4, true), r.Ground.Darker(0.15), Finish().Line(8).NoHighlight());
    Motifs::DrawGem(p, 120, 1300, 26, Color::Hex(0xd42a4f));
    Motifs::DrawGem(p, 960, 1180, 22, Color::Hex(0x1f9e6e));
    Motifs::DrawGem(p, 930, 1600, 28, Color::Hex(0xf5a623));
}

void MonstersBackground(Painter& p, const BackgroundRecipe& r, int variant)
{
    Sky(p, r);
    if (r.Night)
    {
        Stars(p, 41 + variant, 70, 1200, Color::Hex(0xf4f0ff));
        Moon(p, 760, 360, 110);
    }
    else
    {
        Sun(p, 540, 700, 140, Color::Hex(0xc8fff0));
        Clouds(p, 43, 6, 300, 1100, Color::Hex(0xd8fff4), 0.35);
    }
    // Bats.
    Rng rng(77 + variant);
    for (int i = 0; i < 4; ++i)
    {
        const double bx = rng.Range(150, 950), by = rng.Range(150, 600);
        // Mirrored about bx: the offsets 20, 30 and 44 appear on both sides, while the heights are
        // shared. Changing one wing means changing its partner.
        p.Solid(Shape::Path(
                    fmt::format(
                        "M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {0} {8} Q{9} {7} {10} {5} Q{11} {3} {0} {1} Z",
                        N::Num(bx), N::Num(by), N::Num(bx - 20), N::Num(by - 16), N::Num(bx - 44),
                        N::Num(by - 6), N::Num(bx - 30), N::Num(by + 8), N::Num(by + 10), N::Num(bx + 30),
                        N::Num(bx + 44), N::Num(bx + 20)),
                    Box{bx - 44, by - 16, 88, 26}),
                r.Sky[0].Darker(0.3), Finish().Line(3).NoHighlight());
    }
    p.Flat(Ridge(13 + variant, 1300, 220, 4, true), r.Sky[1].Mix(r.Ground, 0.5), 1);
    p.Flat(Ridge(19 + variant, 1480, 160, 5, true), r.Sky[1].Mix(r.Ground, 0.8), 1);
    // Both trunks end at 1760, below the crest of the ground ridge painted next, so their cut
    // bases are hidden. The second is flipped to lean the other way.
    SpookyTree(p, 90, 1760, 900, false, r.Sky[0].Darker(0.25));
    SpookyTree(p, 990, 1760, 820, true, r.Sky[0].Darker(0.2));
    p.Solid(Ridge(23, 1720, 90, 3, true), r.Ground, Finish().Line(8).NoHighlight());
    // Little gravestones and glowing mushrooms.
    for (auto [gx, gy] : std::vector<std::pair<double, double>>{{230, 1790}, {860, 1760}})
    {
        // The curves use the upper corners as control points and meet at the top centre, which
        // rounds the stone's head; the sides and base stay straight.
        p.Solid(Shape::Path(fmt::format("M{0} {1} L{0} {2} Q{0} {3} {4} {3} Q{5} {3} {5} {2} L{5} {1} Z",
                                        N::Num(gx - 40), N::Num(gy + 40), N::Num(gy - 40), N::Num(gy - 90),
                                        N::Num(gx), N::Num(gx + 40)),
                            Box{gx - 40, gy - 90, 80, 130}),
                Color::Hex(0x9c9ab8), Finish().Line(6));
        p.Line(
            fmt::format("M{} {} L{} {}", N::Num(gx - 14), N::Num(gy - 30), N::Num(gx + 14), N::Num(gy - 30)),
            Color::Hex(0x5c5a78), 5);
    }
    Mushroom(p, 120, 1700, 90, r.Accent);
    Mushroom(p, 990, 1660, 70, Color::Hex(0x1fb5a8));
    Mushroom(p, 540, 1880, 60, Color::Hex(0xff7ab8));
    // The day variant keeps one pumpkin, and the other two variants get both.
    if (variant != 2)
        Pumpkin(p, 360, 1860, 50);
    Pumpkin(p, 760, 1870, 44);
}

void BabyDragonsBackground(Painter& p, const BackgroundRecipe& r, int variant)
{
    Sky(p, r);
    if (r.Night)
    {
        Stars(p, 51, 50, 1200, Color::Hex(0xfff6c8));
        Moon(p, 280, 330, 80);
    }
    else
    {
        // Centred at 540 with radii from 720 down to 550, the arcs leave the picture on both sides
        // before they reach their base line, so their ends do not show.
        Rainbow(p, 540, 1700, 720, variant == 2 ? 0.55 : 0.75);
        Sun(p, 860, 300, 90, Color::Hex(0xfff0b0));
    }
    Clouds(p, 61 + variant, 6, 120, 1000, Color(255, 255, 255), 0.8);
    // Hearts and little stars drifting.
    Rng rng(71 + variant);
    for (int i = 0; i < 10; ++i)
    {
        const double hx = rng.Range(60, 1020), hy = rng.Range(200, 1500);
        // Alternates, giving five hearts and five stars. The two kinds share one stream, so their
        // positions follow from the seed and this order.
        if (i % 2 == 0)
            p.Flat(Motifs::Heart(hx, hy, rng.Range(20, 34)), r.Accent, 0.55);
        else
            p.Flat(Motifs::Star(hx, hy, rng.Range(10, 16), 6), Color::Hex(0xffe9a0), 0.8);
    }
    // Balloons tied at the sides.
    for (auto [bx, by, colour] :
         std::vector<std::tuple<double, double, Color>>{{110, 900, Color::Hex(0xff9fc0)},
                                                        {970, 820, Color::Hex(0x8fe3c0)},
                                                        {60, 1080, Color::Hex(0xc4b0ff)}})
    {
        // The string starts at by + 60, the balloon's lowest point, and is painted first so that
        // the balloon covers the joint.
        p.Line(fmt::format("M{} {} Q{} {} {} {}", N::Num(bx), N::Num(by + 60), N::Num(bx + 20),
                           N::Num(by + 160), N::Num(bx), N::Num(by + 260)),
               r.Ground.Darker(0.45), 4);
        p.Solid(Shape::Ellipse(bx, by, 48, 60), colour, Finish().Line(6));
    }
    // The cloud floor of the nursery: outlined puffs whose lower halves merge into one bank.
    const Color floor = r.Ground;
    // The back bank at y 1640 is tinted with the sky's lowest colour; the front one, 130 lower,
    // uses the plain ground colour and overlaps it.
    for (int layer = 0; layer < 2; ++layer)
    {
        // The seed depends only on the layer, so the cloud floor has the same shape in all three
        // variants.
        Rng puffs(81 + layer);
        const double baseY = 1640 + layer * 130;
        const Color c = layer == 0 ? floor.Mix(r.Sky[2], 0.5) : floor;
        std::vector<std::pair<double, double>> centres;
        centres.reserve(7);
        for (int i = 0; i < 7; ++i)
            centres.emplace_back(-60 + i * 180 + puffs.Range(-30, 30), baseY + puffs.Range(-30, 20));
        // Fill and outline are done puff by puff. With centres about 180 apart and a radius of 130
        // they overlap, and each fill wipes out the part of the previous outline it covers.
        // Filling all first would leave full circles visible.
        for (auto [x, y] : centres)
        {
            const Shape puff = Shape::Circle(x, y, 130);
            p.Flat(puff, c);
            p.Outline(puff, 7);
        }
        // Covers the lower halves and their outlines from 30 below the base line, leaving only the
        // bumpy top edge. The shade that follows starts 40 lower still.
        p.Flat(Shape::Rect(0, baseY + 30, 1080, 1920 - baseY, 0), c);
        p.Flat(Shape::Rect(0, baseY + 70, 1080, 1920 - baseY, 0), p.World().GroundShade, 0.35);
        // A second pass over the same centres, so that later puffs and the fill cannot cover the
        // highlights.
        for (auto [x, y] : centres)
            p.Highlight(Box{x - 70, y - 110, 80, 26}, 0.7);
    }
}
} // namespace

// The variant must be 1, 2 or 3. at() throws for anything else, since there is no name for it, but
// only after the picture has been painted.
Sprite BoardArt::Background(const WorldStyle& world, int variant)
{
    SvgDocument doc(1080, 1920);
    Painter p(doc, world, 8);
    const auto recipe = RecipeFor(world, variant);
    // An unknown key falls through to the dragons scene, in line with RecipeFor, which gives it
    // the same scene's colours.
    if (world.Key == "monsters")
        MonstersBackground(p, recipe, variant);
    else if (world.Key == "babydragons")
        BabyDragonsBackground(p, recipe, variant);
    else
        DragonsBackground(p, recipe, variant);
    return Finished(BackgroundNames().at(static_cast<std::size_t>(variant - 1)), doc);
}

// Returns 21 sprites for one world: three loot boxes and their shadow, the platform, eleven
// pillows, the level shape, the trash can and three backgrounds.
std::vector<Sprite> BoardArt::Make(const WorldStyle& world)
{
    std::vector<Sprite> sprites;
    for (int tier = 1; tier <= 3; ++tier)
        sprites.push_back(LootBox(world, tier));
    sprites.push_back(LootBoxShadowSprite(world));
    sprites.push_back(Platform(world));
    // Every world gets the whole pillow set in its own outline, so a skin table that grows in any
    // world finds its pictures.
    for (int skin = 2; skin <= 12; ++skin)
        sprites.push_back(Pillow(world, skin));
    sprites.push_back(LevelShapeSprite(world));
    sprites.push_back(TrashCanSprite(world));
    for (int variant = 1; variant <= 3; ++variant)
        sprites.push_back(Background(world, variant));
    return sprites;
}

} // namespace ZembraClicker::UiGen
