/*
 * Turns one CreatureLook into a rigged monster: bones, the SVG parts hung on them and a looping
 * idle animation. Small helpers paint one part each, while Draw places the bones, adds the slots
 * from the glow to the sparkles and then keys the motion. The silhouette is the common reference:
 * eyes, top, shoulders, wings and crown take their positions from its top or its width. Y grows
 * downwards, so a smaller y is higher up. Bones and slots are tied to the animation by name
 * strings, which have to match.
 */
#include "MonsterDesigner.h"

#include "MotionBuilder.h"
#include "PartKit.h"

#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{
namespace
{
// The points run down the right side from top centre to bottom centre, and MirrorClosed adds the
// left side. The first point has to stay the top of the head on the axis, because TopOf and Draw
// read it as such.
std::vector<Vec2> Silhouette(const CreatureLook& look)
{
    // Only x is widened: level 1 gives 1.0 and level 30 gives 1.1, so the round blob's half-width
    // goes from 78 to 85.8 while its height stays the same.
    const double w = 1 + 0.1 * (look.level - 1) / 29.0;
    std::vector<Vec2> side;
    switch (look.shape)
    {
    case 0: // round blob
        side = {{0, -80}, {55, -70}, {78, -20}, {72, 35}, {45, 62}, {0, 68}};
        break;
    case 1: // tall bean
        side = {{0, -98}, {42, -90}, {60, -45}, {62, 20}, {44, 60}, {0, 68}};
        break;
    case 2: // wide pear
        side = {{0, -70}, {46, -66}, {70, -32}, {88, 20}, {70, 58}, {0, 66}};
        break;
    default: // boxy
        side = {{0, -80}, {56, -78}, {72, -58}, {74, 30}, {62, 60}, {0, 66}};
        break;
    }
    for (auto& p : side)
        p.x *= w;
    return PartKit::MirrorClosed(side);
}

double TopOf(const CreatureLook& look)
{
    return Silhouette(look).front().y;
}

struct EyeSpot
{
    Vec2 centre;
    double r;
};

// Heights are measured from the top, so the eyes follow the shape: on the round blob (top -80) a
// single eye sits at y -28, on the tall bean (top -98) at -46.
std::vector<EyeSpot> EyeSpots(const CreatureLook& look)
{
    const double top = TopOf(look);
    switch (look.eyes)
    {
    case 1:
        return {{{0, top + 52}, 30}};
    case 2:
        return {{{-25, top + 50}, 19}, {{25, top + 50}, 19}};
    default:
        return {{{-29, top + 58}, 16}, {{29, top + 58}, 16}, {{0, top + 30}, 15}};
    }
}

SvgPart Body(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("body");
    const auto outline = Silhouette(look);
    canvas.Shaded(PathBuilder::Smooth(outline, true), look.body);
    const double top = outline.front().y;
    if (look.pattern == 1)
    {
        // Spots, in a fixed scatter so every build is the same.
        const Vec2 spots[] = {{-46, top + 40}, {52, top + 30}, {-58, 10}, {56, 0}, {-30, top + 12}, {38, 44}};
        // The i % 3 term cycles the horizontal radius through 7, 6 and 5, so the spots vary
        // without any random source.
        for (size_t i = 0; i < std::size(spots); ++i)
            canvas.Filled(PathBuilder::Ellipse(spots[i], 7 - static_cast<double>(i % 3),
                                               6 - static_cast<double>(i % 3)),
                          look.wing.Hex(), 0.85);
    }
    else if (look.pattern == 2)
    {
        for (double y : {top + 14, top + 30})
            canvas.Stroke(PathBuilder().MoveTo({-36, y + 8}).QuadTo({0, y - 6}, {36, y + 8}),
                          look.body.Shaded(0.3), 6);
    }
    canvas.Shaded(PathBuilder::Ellipse({0, 50}, 34, 12), look.belly, 4);
    canvas.Highlight({-38, top + 26}, 14, 20, 25);

    // Mouth: wide smile with fangs, toothy grin, or an "o" with a tongue.
    const Color ink = look.body.Outline();
    const Color inside = Color::FromHex("#6a1230");
    // The mouth height is fixed instead of measured from the top, so a taller shape gets a wider
    // gap between eyes and mouth.
    const double my = 14;
    switch (look.mouth)
    {
    case 0:
    {
        PathBuilder mouth;
        mouth.MoveTo({-30, my - 4})
            .QuadTo({0, my + 26}, {30, my - 4})
            .QuadTo({0, my + 6}, {-30, my - 4})
            .Close();
        canvas.Outlined(mouth, inside.Hex(), ink, 4);
        for (double x : {-14.0, 14.0})
            canvas.Outlined(PathBuilder::Polygon({{x - 5, my + 2}, {x, my + 12}, {x + 5, my + 2}}), "#ffffff",
                            ink, 2);
        break;
    }
    case 1:
    {
        PathBuilder mouth;
        mouth.MoveTo({-36, my - 8}).QuadTo({0, my + 36}, {36, my - 8}).Close();
        canvas.Outlined(mouth, inside.Hex(), ink, 4);
        canvas.Filled(PathBuilder::Ellipse({0, my + 12}, 14, 6), Color::FromHex("#ff6f91").Hex());
        // The teeth are one zigzag polygon: from (-32, 7) each pass adds a tip at y 16 and a
        // return to y 7, first at x -26.7 and -21.3, ending at x 32. Closing the polygon draws the
        // straight upper edge.
        std::vector<Vec2> teeth{{-32, my - 7}};
        for (int i = 0; i < 6; ++i)
        {
            teeth.push_back({-32 + 64.0 * (i + 0.5) / 6, my + 2});
            teeth.push_back({-32 + 64.0 * (i + 1) / 6, my - 7});
        }
        canvas.Outlined(PathBuilder::Polygon(teeth), "#ffffff", ink, 2);
        break;
    }
    default:
    {
        canvas.Outlined(PathBuilder::Ellipse({0, my + 6}, 13, 15), inside.Hex(), ink, 4);
        canvas.Filled(PathBuilder::Ellipse({0, my + 14}, 8, 5), Color::FromHex("#ff6f91").Hex());
        canvas.Outlined(PathBuilder::Polygon({{-5, my - 9}, {0, my - 2}, {5, my - 9}}), "#ffffff", ink, 1.5);
        break;
    }
    }
    if (look.gems >= 1)
        PartKit::Gem(canvas, {0, 50}, 7 + 2 * look.gems, look.gem);
    return canvas.Finish();
}

// Paints the open and closed eyes from the same spots, so the blink can swap one part for the
// other.
std::pair<SvgPart, SvgPart> Eyes(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas open = builder.Canvas("eyes");
    SvgCanvas closed = builder.Canvas("eyes_closed");
    for (const auto& spot : EyeSpots(look))
    {
        PartKit::Eye(open, spot.centre, spot.r, spot.r * 1.08, look.eye, PartKit::Pupil::Round,
                     {spot.centre.x < 0 ? 0.2 : 0.1, 0.12});
        PartKit::ClosedEye(closed, spot.centre, spot.r, look.body);
    }
    // The first call widens the open canvas to cover both drawings and the second gives the closed
    // one that same area. With differing bounds the eyes could shift when the attachments swap.
    open.IncludeBounds(closed.Bounds());
    closed.IncludeBounds(open.Bounds());
    return {open.Finish(), closed.Finish()};
}

SvgPart Top(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("top");
    const double top = TopOf(look);
    // Runs once per side, with s flipping x. A break inside the switch leaves only the switch, so
    // the single central tuft is skipped on the mirrored pass and drawn just once.
    for (bool mirrored : {false, true})
    {
        const double s = mirrored ? -1 : 1;
        switch (look.antennae)
        {
        case 0:
        {
            // A tuft of three hair spikes.
            if (mirrored)
                break;
            for (int i = -1; i <= 1; ++i)
                canvas.Shaded(
                    PathBuilder::Taper(
                        {{i * 10.0, top + 8}, {i * 14.0, top - 8}, {i * 22.0, top - 24 - (i == 0) * 8}},
                        {8, 5, 0}),
                    look.wing, 4);
            break;
        }
        case 1:
        {
            const double len = 1 + 0.25 * look.horns;
            const Vec2 tip{s * (30 + 6 * len), top - 30 * len};
            // The same path is stroked twice, 9 wide in the outline colour and then 4 wide in the
            // body colour, which leaves a rim of 2.5 on each side of the stalk.
            canvas.Stroke(PathBuilder::Smooth({{s * 16, top + 10}, {s * 22, top - 14 * len}, tip}, false),
                          look.body.Outline(), 9);
            canvas.Stroke(PathBuilder::Smooth({{s * 16, top + 10}, {s * 22, top - 14 * len}, tip}, false),
                          look.body, 4);
            canvas.Shaded(PathBuilder::Ellipse(tip, 9 + 2 * look.horns, 9 + 2 * look.horns), look.wing, 4);
            canvas.Highlight(tip + Vec2{-3, -3}, 3, 2.5);
            break;
        }
        default:
        {
            // With horns at 2, len is 46 and the right tip lands at x 83.6, 46 above the top, so a
            // higher value makes the horn reach outwards as well as up.
            const double len = 22 + 12 * look.horns;
            canvas.Shaded(PathBuilder::Taper({{s * 26, top + 12},
                                              {s * (30 + len * 0.3), top - len * 0.5},
                                              {s * (40 + len * 0.55), top - len * 0.85},
                                              {s * (56 + len * 0.6), top - len}},
                                             {12, 9, 5, 0}),
                          look.accent, 4.5);
            break;
        }
        }
    }
    return canvas.Finish();
}

SvgPart Tentacle(const CreatureLook& look, const CreatureBuilder& builder, int index, Vec2 root)
{
    SvgCanvas canvas = builder.Canvas(fmt::format("tentacle{}", index));
    // Neighbouring tentacles curl to opposite sides, even indices to the right and odd ones to the
    // left.
    const double curl = index % 2 == 0 ? 1 : -1;
    const double len = 1 + 0.2 * (look.level - 1) / 29.0;
    const std::vector<Vec2> line{root, root + Vec2{curl * 5, 24 * len}, root + Vec2{-curl * 3, 46 * len},
                                 root + Vec2{curl * 9, 62 * len}, root + Vec2{curl * 18, 66 * len}};
    canvas.Shaded(PathBuilder::Taper(line, {13, 11, 9, 6, 0}), look.body, 4.5);
    // Points 1 to 3 skip the root, where the tentacle joins the body, and the tip, which tapers to
    // nothing.
    for (int i = 1; i <= 3; ++i)
        canvas.Filled(PathBuilder::Ellipse(line[static_cast<size_t>(i)] + Vec2{-curl * 2, 0}, 3.2, 3),
                      look.belly.Hex());
    return canvas.Finish();
}

// Paints the right arm only; Draw hangs the same part on both arm bones and mirrors it for the
// left.
SvgPart Arm(const CreatureLook& look, const CreatureBuilder& builder, Vec2 shoulder)
{
    SvgCanvas canvas = builder.Canvas("arm");
    canvas.Shaded(
        PathBuilder::Taper({shoulder, shoulder + Vec2{16, -6}, shoulder + Vec2{24, -20}}, {9, 8, 7}),
        look.body, 4.5);
    const Vec2 hand = shoulder + Vec2{26, -26};
    // The angles point up and outwards because y grows downwards. The fingers go first so that the
    // palm covers their inner ends.
    for (double a : {-130.0, -80.0, -30.0})
        canvas.Shaded(PathBuilder::Ellipse(Polar(hand, 7, a), 4.5, 4.5), look.body, 3);
    canvas.Shaded(PathBuilder::Ellipse(hand, 8, 8), look.body, 4);
    return canvas.Finish();
}
} // namespace

void MonsterDesigner::Draw(const CreatureLook& look, CreatureBuilder& b)
{
    const auto outline = Silhouette(look);
    const double top = outline.front().y;
    double halfWidth = 0;
    for (const auto& p : outline)
        halfWidth = std::max(halfWidth, p.x);
    // This point is both the bone position and the start of the arm drawing, so the arm turns
    // about its own joint. Its inset of 10 keeps that joint inside the widest part of the body.
    const Vec2 shoulder{halfWidth - 10, -6};
    const Vec2 wingRoot{halfWidth * 0.6, top + 34};

    b.AddBone("body", "fly", {0, 0});
    b.AddBone("top", "body", {0, top + 10});
    b.AddBone("armR", "body", shoulder);
    b.AddBone("armL", "body", shoulder.Mirrored());
    if (look.wings > 0)
    {
        b.AddBone("wingR", "body", wingRoot);
        b.AddBone("wingL", "body", wingRoot.Mirrored());
    }
    std::vector<Vec2> roots;
    for (int i = 0; i < look.limbs; ++i)
    {
        // A single limb goes in the middle, which also avoids dividing by zero. Five limbs get x
        // -40, -20, 0, 20 and 40 and y 50, 53, 56, 53 and 50, following the curve of the
        // underside.
        const double x = look.limbs == 1 ? 0 : -40 + 80.0 * i / (look.limbs - 1);
        roots.push_back({x, 50 + 6 * (1 - std::abs(x) / 40)});
        b.AddBone(fmt::format("tentacle{}", i), "body", roots.back());
    }

    if (look.glow > 0)
        b.AddSlot("glow", "fly", PartKit::Glow(b, {0, -10}, 150, look.glow + 1, look.gem), false, false);
    if (look.wings > 0)
    {
        SvgCanvas canvas = b.Canvas("wing");
        // With wings at 1 and wingSize at 1 the span is 80 and the height 72. Passing wings + 1
        // gives BatWing at least two fingers here.
        const double span = 70 * look.wingSize + 10 * look.wings;
        PartKit::BatWing(canvas, wingRoot, span, span * 0.9, look.wings + 1, look.wing, look.body,
                         look.accent);
        const SvgPart wing = canvas.Finish();
        b.AddSlot("wingR", "wingR", wing);
        b.AddSlot("wingL", "wingL", wing, true);
    }
    for (int i = 0; i < look.limbs; ++i)
        b.AddSlot(fmt::format("tentacle{}", i), fmt::format("tentacle{}", i),
                  Tentacle(look, b, i, roots[static_cast<size_t>(i)]));
    b.AddSlot("top", "top", Top(look, b));
    b.AddSlot("body", "body", Body(look, b));
    const SvgPart arm = Arm(look, b, shoulder);
    b.AddSlot("armR", "armR", arm);
    b.AddSlot("armL", "armL", arm, true);
    const auto [eyes, eyesClosed] = Eyes(look, b);
    b.AddSlot("eyes", "body", eyes);
    // The closed eyes are added as a part without a slot of their own; the blink keys below put
    // them into the eyes slot by name.
    b.AddPart(eyesClosed);
    if (look.crown > 0)
    {
        SvgCanvas crown = b.Canvas("crown");
        PartKit::Crown(crown, {0, top + 8}, 56 + 10 * look.crown, look.crown, look.gem);
        b.AddSlot("crown", "top", crown.Finish());
    }
    else if (look.gems >= 2)
    {
        // The brow gem uses the place of the crown, so it appears only on a look without one.
        SvgCanvas gem = b.Canvas("browgem");
        PartKit::Gem(gem, {0, top + 14}, 8, look.gem);
        b.AddSlot("browgem", "top", gem.Finish());
    }
    if (look.sparkles)
    {
        std::vector<Vec2> points{{-120, -80}, {118, -100}, {-110, 70}};
        // Added points go at the end because Sparkles picks the star size by index; inserting one
        // earlier would resize those after it.
        if (look.level >= 27)
            points.push_back({120, 60});
        if (look.level >= 29)
            points.push_back({0, -150});
        b.AddSlot("sparkles", "fly", PartKit::Sparkles(b, points, 14, look.gem), false, false);
    }

    // Idle: a slow float with a jelly wobble, tentacles rippling one after another.
    MotionBuilder m(2.0);
    AnimationData& idle = b.Idle();
    idle.duration = m.Duration();
    idle.bones["fly"].translate = m.Sway({0, -9}, 1, 0);
    idle.bones["body"].scale = m.Squash(0.035, 2, 1);
    idle.bones["top"].rotate = m.Wave(0, 7, 2, 1);
    idle.bones["armR"].rotate = m.Wave(0, 16, 2, 0);
    // Two quarters of phase negate the sine, so at 0.25 s the arms stand at 16 and -16 degrees,
    // mirror images of each other. The wings get the same effect from a negated amplitude.
    idle.bones["armL"].rotate = m.Wave(0, 16, 2, 2);
    // Each tentacle runs a quarter period, here 0.25 s, ahead of the one before it, so tentacles
    // four apart move in step.
    for (int i = 0; i < look.limbs; ++i)
        idle.bones[fmt::format("tentacle{}", i)].rotate = m.Wave(0, 11, 2, i);
    if (look.wings > 0)
    {
        idle.bones["wingR"].rotate = m.Wave(0, 22, 4, 0);
        idle.bones["wingL"].rotate = m.Wave(0, -22, 4, 0);
    }
    idle.slots["eyes"].attachment = m.Blink(eyes.name, eyesClosed.name, {1.1}, 0.15);
    // This test and the ones for wings and sparkles repeat the conditions under which the bones
    // and slots were added, so the animation names none that were left out.
    if (look.glow > 0)
        idle.slots["glow"].color = m.AlphaPulse(0.6, 1.0, 1, 0);
    if (look.sparkles)
        idle.slots["sparkles"].color = m.AlphaPulse(0.2, 1.0, 2, 1);
}

} // namespace ZembraClicker::CreatureGen
