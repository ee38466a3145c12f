/*
 * Paints the reusable pieces of a creature, such as eyes, gems, crowns, wings and light effects,
 * from simple shapes scaled by a few sizes. Most functions draw onto a canvas the caller owns and
 * finishes, while Glow and Sparkles create their own and return a finished part. Later shapes
 * cover earlier ones, so the order of the calls is part of each design. Upward offsets are
 * negative because y grows downwards.
 */
#include "PartKit.h"

namespace ZembraClicker::CreatureGen
{
namespace
{
const Color White(1, 1, 1);
const Color Ink = Color::FromHex("#1e0f24");
const Color Gold = Color::FromHex("#ffcc33");
} // namespace

// The look vector is a fraction of the eye's radii, not a distance: 0.2 on an eye with rx 19 moves
// the iris 3.8 to the right. Iris, pupil and catch-lights are placed from the shifted centre, so
// they move together.
void PartKit::Eye(SvgCanvas& canvas, Vec2 centre, double rx, double ry, const Color& iris, Pupil pupil,
                  Vec2 look)
{
    canvas.Outlined(PathBuilder::Ellipse(centre, rx, ry), White.Hex(), Ink, 4);
    const Vec2 irisCentre = centre + Vec2{look.x * rx, look.y * ry};
    // At 0.68 of the smaller radius, a sideways look of up to about 0.32 keeps the iris inside the
    // white of an eye that is at least as tall as it is wide.
    const double irisR = std::min(rx, ry) * 0.68;
    canvas.Filled(PathBuilder::Ellipse(irisCentre, irisR, irisR * ry / rx * 1.02),
                  canvas.LinearGradient(irisCentre - Vec2{0, irisR}, irisCentre + Vec2{0, irisR},
                                        {{0.0, iris.Shaded(0.35)}, {0.55, iris}, {1.0, iris.Lighter(0.35)}}));
    if (pupil == Pupil::Slit)
        canvas.Filled(PathBuilder::Ellipse(irisCentre, irisR * 0.28, irisR * 0.85), Ink.Hex());
    else
        canvas.Filled(PathBuilder::Ellipse(irisCentre, irisR * 0.52, irisR * 0.56), Ink.Hex());
    // Two catch-lights make the eyes look wet and alive.
    canvas.Filled(
        PathBuilder::Ellipse(irisCentre + Vec2{-irisR * 0.38, -irisR * 0.42}, irisR * 0.32, irisR * 0.32),
        White.Hex());
    canvas.Filled(
        PathBuilder::Ellipse(irisCentre + Vec2{irisR * 0.35, irisR * 0.38}, irisR * 0.14, irisR * 0.14),
        White.Hex());
}

void PartKit::ClosedEye(SvgCanvas& canvas, Vec2 centre, double rx, const Color& skin)
{
    // A lid of skin colour behind the lash line keeps the sprite solid over the white.
    PathBuilder lid;
    // A quadratic curve reaches only halfway to its control point here, so the lid spans from 0.1
    // to 0.375 of rx below the centre at its middle. The lash, at 0.35, runs close to the lower
    // edge.
    lid.MoveTo(centre + Vec2{-rx, 0})
        .QuadTo(centre + Vec2{0, rx * 0.75}, centre + Vec2{rx, 0})
        .QuadTo(centre + Vec2{0, rx * 0.2}, centre + Vec2{-rx, 0})
        .Close();
    canvas.Filled(lid, skin.Hex());
    PathBuilder lash;
    lash.MoveTo(centre + Vec2{-rx, 0}).QuadTo(centre + Vec2{0, rx * 0.7}, centre + Vec2{rx, 0});
    canvas.Stroke(lash, Ink, 4.5);
}

// Starting at -90 degrees puts one corner of the hexagon straight up. The inner hexagon uses the
// same angles at half the radius, so its corners line up with the outer ones and read as a cut
// facet.
void PartKit::Gem(SvgCanvas& canvas, Vec2 centre, double radius, const Color& color)
{
    std::vector<Vec2> outer;
    outer.reserve(6);
    for (int i = 0; i < 6; ++i)
        outer.push_back(Polar(centre, radius, -90 + 60.0 * i));
    canvas.Outlined(
        PathBuilder::Polygon(outer),
        canvas.LinearGradient(centre - Vec2{radius, radius}, centre + Vec2{radius, radius},
                              {{0.0, color.Lighter(0.45)}, {0.5, color}, {1.0, color.Shaded(0.35)}}),
        color.Outline(), 3.5);
    std::vector<Vec2> table;
    table.reserve(6);
    for (int i = 0; i < 6; ++i)
        table.push_back(Polar(centre, radius * 0.5, -90 + 60.0 * i));
    canvas.Filled(PathBuilder::Polygon(table), color.Lighter(0.3).Hex(), 0.8);
    canvas.Filled(
        PathBuilder::Star(centre + Vec2{-radius * 0.35, -radius * 0.35}, 4, radius * 0.45, radius * 0.12, 0),
        White.Hex(), 0.95);
}

// The base is the middle of the lower edge, and the crown rises from there. Style 1 or less gives
// the circlet, 2 gives three points, and 3 or more gives five taller points with two extra gems.
void PartKit::Crown(SvgCanvas& canvas, Vec2 base, double width, int style, const Color& gem)
{
    const double w = width / 2;
    if (style <= 1)
    {
        // A circlet: a gold band with a single gem.
        PathBuilder band;
        band.MoveTo(base + Vec2{-w, 0})
            .QuadTo(base + Vec2{0, -w * 0.35}, base + Vec2{w, 0})
            .LineTo(base + Vec2{w, -w * 0.28})
            .QuadTo(base + Vec2{0, -w * 0.65}, base + Vec2{-w, -w * 0.28})
            .Close();
        canvas.Shaded(band, Gold, 4);
        Gem(canvas, base + Vec2{0, -w * 0.42}, w * 0.26, gem);
        return;
    }
    const int points = style == 2 ? 3 : 5;
    const double height = style == 2 ? w * 0.95 : w * 1.25;
    std::vector<Vec2> outline{base + Vec2{-w, 0}};
    for (int i = 0; i < points; ++i)
    {
        const double x0 = -w + 2 * w * i / points;
        const double x1 = -w + 2 * w * (i + 1) / points;
        const double tipX = (x0 + x1) / 2;
        // The middle point gets the full height and the others 0.78 of it. Style 2 at width 76 has
        // w 38 and height 36.1, so its first tip lies at x -25.3, 28.2 above the base.
        const double tipH = height * (i == points / 2 ? 1.0 : 0.78);
        outline.push_back(base + Vec2{x0, -height * 0.35});
        outline.push_back(base + Vec2{tipX, -tipH});
        // Each pass adds only the valley to the left of its tip, so the last one must also add the
        // valley on the right.
        if (i == points - 1)
            outline.push_back(base + Vec2{x1, -height * 0.35});
    }
    outline.push_back(base + Vec2{w, 0});
    canvas.Shaded(PathBuilder::Polygon(outline), Gold, 4);
    // Pearls on the tips, a band of gems at the brow.
    for (int i = 0; i < points; ++i)
    {
        // This is the tipX of the outline loop in shorter form, and tipH is the same too; both
        // loops have to change together or the pearls leave the tips.
        const double tipX = -w + 2 * w * (i + 0.5) / points;
        const double tipH = height * (i == points / 2 ? 1.0 : 0.78);
        canvas.Outlined(PathBuilder::Ellipse(base + Vec2{tipX, -tipH}, w * 0.1, w * 0.1), White.Hex(), Ink,
                        2.5);
    }
    canvas.Stroke(PathBuilder()
                      .MoveTo(base + Vec2{-w * 0.92, -height * 0.18})
                      .LineTo(base + Vec2{w * 0.92, -height * 0.18}),
                  Gold.Shaded(0.4), 3);
    Gem(canvas, base + Vec2{0, -height * 0.42}, w * 0.22, gem);
    if (style >= 3)
    {
        Gem(canvas, base + Vec2{-w * 0.55, -height * 0.28}, w * 0.13, gem.HueShifted(140));
        Gem(canvas, base + Vec2{w * 0.55, -height * 0.28}, w * 0.13, gem.HueShifted(140));
    }
    canvas.Highlight(base + Vec2{-w * 0.5, -height * 0.5}, w * 0.12, height * 0.18, 15, 0.5);
}

// Draws a wing that extends to the right of the shoulder; a left wing has to come from mirroring
// the finished part. The outline runs from shoulder to wrist, over the finger tips and back along
// the trailing edge, with the bones stroked on top.
void PartKit::BatWing(SvgCanvas& canvas, Vec2 shoulder, double span, double height, int fingers,
                      const Color& membrane, const Color& arm, const Color& claw)
{
    if (fingers <= 0)
    {
        // A stubby rounded wing for the youngest.
        const std::vector<Vec2> leaf{shoulder,
                                     shoulder + Vec2{span * 0.35, -height * 0.55},
                                     shoulder + Vec2{span * 0.85, -height * 0.95},
                                     shoulder + Vec2{span, -height * 0.55},
                                     shoulder + Vec2{span * 0.75, -height * 0.1},
                                     shoulder + Vec2{span * 0.35, height * 0.12}};
        canvas.Shaded(PathBuilder::Smooth(leaf, true), membrane);
        canvas.Stroke(PathBuilder::Smooth({shoulder + Vec2{span * 0.2, -height * 0.15},
                                           shoulder + Vec2{span * 0.55, -height * 0.5},
                                           shoulder + Vec2{span * 0.8, -height * 0.7}},
                                          false),
                      membrane.Shaded(0.45), 3);
        return;
    }
    const Vec2 wrist = shoulder + Vec2{span * 0.42, -height * 0.85};
    std::vector<Vec2> tips;
    for (int i = 0; i < fingers + 1; ++i)
    {
        // Fingers fan from high and outwards down to the trailing edge.
        const double a = fingers == 0 ? 0 : static_cast<double>(i) / fingers;
        // With two fingers, a is 0, 0.5 and 1. At span 80 and height 72 the first tip lies about
        // 68 out and 72 up, the second 80 out and 34 up.
        tips.push_back(shoulder +
                       Vec2{span * (0.72 + 0.28 * std::sin(a * 2.2 + 0.5)), -height * (1.0 - 1.05 * a)});
    }
    // The last entry is no finger tip but the inner end of the membrane, below the shoulder. That
    // is why the list holds fingers + 1 entries and the finger strokes stop one short of its end.
    tips.back() = shoulder + Vec2{span * 0.38, height * 0.18};
    PathBuilder outline;
    outline.MoveTo(shoulder);
    outline.QuadTo(Lerp(shoulder, wrist, 0.5) + Vec2{-span * 0.05, -height * 0.12}, wrist);
    outline.QuadTo(Lerp(wrist, tips[0], 0.5) + Vec2{0, -height * 0.08}, tips[0]);
    for (size_t i = 1; i < tips.size(); ++i)
    {
        // Scalloped membrane between finger tips, pulled in towards the wrist.
        const Vec2 mid = Lerp(tips[i - 1], tips[i], 0.5);
        // The control point lies 0.32 of the way from the middle of the edge to the wrist; a
        // larger share would cut the scallops deeper.
        outline.QuadTo(Lerp(mid, wrist, 0.32), tips[i]);
    }
    outline.QuadTo(Lerp(tips.back(), shoulder, 0.5) + Vec2{0, -height * 0.05}, shoulder);
    outline.Close();
    canvas.Shaded(outline, membrane);
    for (size_t i = 0; i + 1 < tips.size(); ++i)
        canvas.Stroke(
            PathBuilder().MoveTo(wrist).QuadTo(Lerp(wrist, tips[i], 0.5) + Vec2{span * 0.03, 0}, tips[i]),
            arm.Shaded(0.25), 4.5);
    // Uses the same control point as the first curve of the outline, so the thick arm lies exactly
    // on the leading edge.
    canvas.Stroke(PathBuilder().MoveTo(shoulder).QuadTo(
                      Lerp(shoulder, wrist, 0.5) + Vec2{-span * 0.05, -height * 0.12}, wrist),
                  arm, 8);
    canvas.Outlined(
        PathBuilder::Taper({wrist + Vec2{-2, 2}, wrist + Vec2{-3, -8}, wrist + Vec2{-8, -16}}, {5, 3.5, 0}),
        claw.Hex(), claw.Outline(), 2.5);
    canvas.Highlight(Lerp(shoulder, wrist, 0.45) + Vec2{span * 0.12, height * 0.1}, span * 0.1, height * 0.06,
                     -40, 0.35);
}

SvgPart PartKit::Glow(const CreatureBuilder& builder, Vec2 centre, double radius, int layers,
                      const Color& color)
{
    SvgCanvas canvas = builder.Canvas("glow");
    canvas.Filled(PathBuilder::Ellipse(centre, radius, radius),
                  canvas.RadialGlow(centre, radius, color, 0.55));
    for (int i = 0; i < layers; ++i)
    {
        // At radius 150 the discs measure 82.5, 103.5, 124.5 and 145.5. They overlap, so their
        // faint opacity adds up towards the centre. A fifth layer would reach 1.11 times the
        // radius and stick out past the base disc.
        const double r = radius * (0.55 + 0.14 * i);
        canvas.Filled(PathBuilder::Ellipse(centre, r, r), color.Lighter(0.25).Hex(), 0.10);
    }
    // Soft rays for the grandest.
    if (layers >= 3)
    {
        for (int i = 0; i < 8; ++i)
        {
            // The half step of 22.5 degrees keeps the eight rays off the horizontal and vertical
            // axes.
            const double a = 22.5 + 45.0 * i;
            canvas.Filled(
                PathBuilder::Polygon({Polar(centre, radius * 0.3, a - 7), Polar(centre, radius * 0.98, a),
                                      Polar(centre, radius * 0.3, a + 7)}),
                color.Lighter(0.5).Hex(), 0.16);
        }
    }
    return canvas.Finish();
}

SvgPart PartKit::Sparkles(const CreatureBuilder& builder, const std::vector<Vec2>& points, double size,
                          const Color& color)
{
    SvgCanvas canvas = builder.Canvas("sparkles");
    for (size_t i = 0; i < points.size(); ++i)
    {
        // Even indices get the full size and odd ones 0.65 of it, so a size of 14 alternates with
        // 9.1.
        const double s = size * (i % 2 == 0 ? 1.0 : 0.65);
        canvas.Filled(PathBuilder::Star(points[i], 4, s, s * 0.28, 0), color.Lighter(0.5).Hex(), 0.95);
        canvas.Filled(PathBuilder::Ellipse(points[i], s * 0.22, s * 0.22), White.Hex());
    }
    return canvas.Finish();
}

void PartKit::Blush(SvgCanvas& canvas, Vec2 centre, double rx, double ry)
{
    canvas.Filled(PathBuilder::Ellipse(centre, rx, ry), Color::FromHex("#ff6f8f").Hex(), 0.45);
}

// The first and last points must lie on the vertical axis, since they are shared by both halves
// and not mirrored.
std::vector<Vec2> PartKit::MirrorClosed(const std::vector<Vec2>& rightSide)
{
    std::vector<Vec2> all = rightSide;
    // Walks back from the second-last point to the second, so the left side continues upwards from
    // the bottom. Six points on the right give ten in all.
    for (size_t i = rightSide.size() - 1; i-- > 1;)
        all.push_back(rightSide[i].Mirrored());
    return all;
}

} // namespace ZembraClicker::CreatureGen
