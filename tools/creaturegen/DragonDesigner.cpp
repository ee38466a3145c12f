/*
 * Paints a dragon in unscaled design coordinates, with x 0 as the centre line and y growing
 * downward, and hands the result to the builder. Draw sets up the bones first, then adds slots
 * from back to front, and last fills in the idle motion for the bones and slots it has made. Limbs
 * and wings are drawn for the right side and shown again mirrored on the left. Back wings, glow,
 * crown and sparkles may be absent at lower levels, and the animation tests the same conditions as
 * the slots.
 */
#include "DragonDesigner.h"

#include "MotionBuilder.h"
#include "PartKit.h"

namespace ZembraClicker::CreatureGen
{
namespace
{
// Draws one horn from a right-hand centre line and its mirror image. widths runs parallel to line,
// one entry per point, and a final 0 gives a sharp tip.
void HornPair(SvgCanvas& canvas, const std::vector<Vec2>& line, const std::vector<double>& widths,
              const Color& color, int rings)
{
    for (bool mirrored : {false, true})
    {
        std::vector<Vec2> l = line;
        if (mirrored)
            for (auto& p : l)
                p = p.Mirrored();
        canvas.Shaded(PathBuilder::Taper(l, widths), color, 4.5);
        for (int r = 0; r < rings; ++r)
        {
            // Gold bands around the horn near its base.
            const double t = 0.22 + 0.2 * r;
            // Finds the segment the band sits on. With four points there are three segments, so t
            // 0.22 becomes 0.66, the first segment, and t 0.42 becomes 1.26, the second. A fifth
            // ring would reach t 1.02 and read past the last point.
            const size_t i = static_cast<size_t>(t * static_cast<double>(l.size() - 1));
            const Vec2 p =
                Lerp(l[i], l[i + 1], t * static_cast<double>(l.size() - 1) - static_cast<double>(i));
            const Vec2 n = (l[i + 1] - l[i]).Normalized().Perpendicular();
            const double w = widths[i] * 0.95;
            canvas.Stroke(PathBuilder().MoveTo(p + n * w).LineTo(p - n * w), Color::FromHex("#ffcc33"), 4.5);
        }
    }
}

SvgPart Horns(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("horns");
    const Vec2 b{28, -88};
    // One band for horn styles 5 and 6, two for style 7; the comparison adds itself as 0 or 1.
    const int rings = look.horns >= 5 ? 1 + (look.horns >= 7) : 0;
    // Crest spikes first: they peek out behind the horns.
    for (int i = 0; i < look.crest; ++i)
    {
        const double x = (i - (look.crest - 1) / 2.0) * 13;
        // Spikes get shorter outwards: with three of them, h is 32 in the middle and 28 at the
        // sides. The tip below also leans outwards by a tenth of x.
        const double h = 20 + 4 * (look.crest - std::abs(x) / 13);
        canvas.Shaded(PathBuilder::Polygon({{x - 8, -92}, {x + x * 0.1, -98 - h}, {x + 8, -92}}), look.wing,
                      4);
    }
    if (look.level >= 7)
    {
        // Ear fins with spines.
        for (bool mirrored : {false, true})
        {
            PathBuilder fin =
                PathBuilder::Smooth({{56, -74}, {84, -92}, {92, -70}, {86, -54}, {58, -48}}, true);
            canvas.Shaded(mirrored ? fin.Mirrored() : fin, look.wing, 4.5);
            PathBuilder spines;
            spines.MoveTo({60, -62}).LineTo({86, -86}).MoveTo({60, -60}).LineTo({88, -62});
            canvas.Stroke(mirrored ? spines.Mirrored() : spines, look.wing.Shaded(0.45), 3);
        }
    }
    // Side horns come before the main pair so the main pair overlaps them. From style 1 to 7 the
    // main tip rises from 16 to 72 above b, which makes the creature taller and may cause the
    // factory to shrink it.
    switch (look.horns)
    {
    case 0:
        break;
    case 1:
        HornPair(canvas, {b, b + Vec2{3, -16}}, {10, 5}, look.accent, 0);
        break;
    case 2:
        HornPair(canvas, {b, b + Vec2{6, -16}, b + Vec2{14, -30}}, {11, 7, 0}, look.accent, 0);
        break;
    case 3:
        HornPair(canvas, {b, b + Vec2{10, -18}, b + Vec2{24, -32}, b + Vec2{40, -36}}, {12, 9, 5, 0},
                 look.accent, 0);
        break;
    case 4:
        HornPair(canvas, {b + Vec2{20, 14}, b + Vec2{36, 8}, b + Vec2{48, -4}}, {7, 5, 0}, look.accent, 0);
        HornPair(canvas, {b, b + Vec2{8, -22}, b + Vec2{22, -40}, b + Vec2{40, -50}}, {13, 10, 6, 0},
                 look.accent, 0);
        break;
    case 5:
        HornPair(canvas, {b + Vec2{22, 14}, b + Vec2{42, 6}, b + Vec2{56, -8}}, {8, 6, 0}, look.accent, 0);
        HornPair(canvas, {b, b + Vec2{4, -24}, b + Vec2{16, -46}, b + Vec2{34, -58}}, {14, 11, 6, 0},
                 look.accent, rings);
        break;
    case 6:
        HornPair(canvas, {b + Vec2{22, 14}, b + Vec2{44, 8}, b + Vec2{60, -8}}, {9, 6, 0}, look.accent, 0);
        HornPair(canvas, {b + Vec2{4, -28}, b + Vec2{20, -34}, b + Vec2{30, -48}}, {7, 5, 0}, look.accent, 0);
        HornPair(canvas, {b, b + Vec2{2, -26}, b + Vec2{12, -50}, b + Vec2{28, -66}}, {14, 11, 6, 0},
                 look.accent, rings);
        break;
    default:
        HornPair(canvas, {b + Vec2{24, 24}, b + Vec2{44, 22}, b + Vec2{58, 12}}, {7, 5, 0}, look.accent, 0);
        HornPair(canvas, {b + Vec2{22, 12}, b + Vec2{46, 6}, b + Vec2{64, -10}}, {9, 6, 0}, look.accent, 0);
        HornPair(canvas, {b + Vec2{4, -30}, b + Vec2{22, -36}, b + Vec2{34, -52}}, {8, 5, 0}, look.accent, 0);
        HornPair(canvas, {b, b + Vec2{0, -28}, b + Vec2{10, -54}, b + Vec2{26, -72}}, {15, 12, 7, 0},
                 look.accent, rings);
        break;
    }
    return canvas.Finish();
}

SvgPart Head(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("head");
    // Half an outline, listed from the top of the centre line down the right side and back to it;
    // the helper supplies the left half.
    const auto shape =
        PartKit::MirrorClosed({{0, -102}, {38, -98}, {60, -78}, {66, -50}, {56, -24}, {34, -10}, {0, -6}});
    canvas.Shaded(PathBuilder::Smooth(shape, true), look.body);
    if (look.pattern == 1)
    {
        // Freckle scales on the brow.
        for (Vec2 p : {Vec2{-10, -90}, Vec2{0, -94}, Vec2{10, -90}})
            canvas.Filled(PathBuilder::Ellipse(p, 3.5, 3), look.body.Shaded(0.3).Hex());
    }
    canvas.Highlight({-30, -84}, 15, 8, -25);
    const auto muzzle = PartKit::MirrorClosed({{0, -46}, {26, -44}, {38, -30}, {30, -14}, {0, -10}});
    canvas.Shaded(PathBuilder::Smooth(muzzle, true), look.belly, 4);
    const Color ink = look.body.Outline();
    for (double x : {-10.0, 10.0})
        canvas.Filled(PathBuilder::Ellipse({x, -34}, 3.6, 2.6), ink.Hex());
    canvas.Stroke(PathBuilder().MoveTo({-13, -23}).QuadTo({0, -14}, {13, -23}), ink, 3.5);
    if (look.level >= 10)
    {
        // Little fangs for the grown-ups.
        for (double x : {-7.0, 7.0})
            canvas.Outlined(PathBuilder::Polygon({{x - 3.5, -19.5}, {x, -12}, {x + 3.5, -19.5}}), "#ffffff",
                            ink, 2);
    }
    if (look.level >= 13)
    {
        for (bool mirrored : {false, true})
        {
            PathBuilder brow = PathBuilder().MoveTo({12, -80}).QuadTo({26, -86}, {42, -78});
            canvas.Stroke(mirrored ? brow.Mirrored() : brow, ink, 5);
        }
    }
    if (look.gems >= 2)
        PartKit::Gem(canvas, {0, -80}, 7, look.gem);
    return canvas.Finish();
}

std::pair<SvgPart, SvgPart> Eyes(const CreatureLook& look, const CreatureBuilder& builder)
{
    const double t = (look.level - 1) / 29.0;
    // Young dragons get larger eyes: 17 by 19 at level 1, down to 15 by 17 at level 30.
    const double rx = 15 + 2 * (1 - t);
    const double ry = 17 + 2 * (1 - t);
    SvgCanvas open = builder.Canvas("eyes");
    SvgCanvas closed = builder.Canvas("eyes_closed");
    for (double x : {-27.0, 27.0})
    {
        PartKit::Eye(open, {x, -60}, rx, ry, look.eye, PartKit::Pupil::Slit, {x < 0 ? 0.12 : 0.18, 0.12});
        PartKit::ClosedEye(closed, {x, -60}, rx, look.body);
    }
    // Gives both parts the same bounds. The slot offset is worked out for the open eyes alone, so
    // closed eyes of another size would shift during a blink. The second call must see the already
    // widened box of the first.
    open.IncludeBounds(closed.Bounds());
    closed.IncludeBounds(open.Bounds());
    return {open.Finish(), closed.Finish()};
}

SvgPart Body(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("body");
    // Widens the body by up to 8 percent at level 30; the heights below are not multiplied by it.
    const double w = 1 + 0.08 * (look.level - 1) / 29.0;
    canvas.Shaded(
        PathBuilder::Smooth(PartKit::MirrorClosed(
                                {{0, -14}, {34 * w, -8}, {52 * w, 20}, {54 * w, 52}, {38 * w, 80}, {0, 92}}),
                            true),
        look.body);
    // Markings go on before the belly, so one that reaches inwards, such as the spot at (30, 72),
    // is partly hidden beneath it.
    if (look.pattern == 1)
    {
        for (Vec2 p : {Vec2{42, 26}, Vec2{40, 52}, Vec2{44, 6}, Vec2{30, 72}})
        {
            canvas.Filled(PathBuilder::Ellipse(p, 5, 4.5), look.body.Shaded(0.32).Hex());
            canvas.Filled(PathBuilder::Ellipse(p.Mirrored(), 5, 4.5), look.body.Shaded(0.32).Hex());
        }
    }
    else if (look.pattern == 2)
    {
        for (double y : {10.0, 30.0, 50.0})
        {
            PathBuilder stripe = PathBuilder().MoveTo({38 * w, y}).LineTo({50 * w, y + 8});
            canvas.Stroke(stripe, look.body.Shaded(0.35), 5);
            canvas.Stroke(stripe.Mirrored(), look.body.Shaded(0.35), 5);
        }
    }
    canvas.Shaded(
        PathBuilder::Smooth(
            PartKit::MirrorClosed({{0, 0}, {24 * w, 6}, {34 * w, 34}, {30 * w, 64}, {18, 82}, {0, 86}}),
            true),
        look.belly, 4);
    for (auto [y, half] : {std::pair{22.0, 30.0}, std::pair{42.0, 32.0}, std::pair{62.0, 27.0}})
        canvas.Stroke(PathBuilder().MoveTo({-half * w, y}).QuadTo({0, y + 7}, {half * w, y}),
                      look.belly.Shaded(0.35), 3);
    canvas.Highlight({-30, 14}, 10, 16, 20);
    // The chain dips to y 13 in the middle, and the gem below moves up from 30 to 18 to hang from
    // it.
    if (look.gems >= 3)
        canvas.Stroke(PathBuilder().MoveTo({-32, 0}).QuadTo({0, 26}, {32, 0}), Color::FromHex("#ffcc33"), 5);
    if (look.gems >= 1)
        PartKit::Gem(canvas, {0, look.gems >= 3 ? 18.0 : 30.0}, 9 + 2 * look.gems, look.gem);
    return canvas.Finish();
}

SvgPart Tail(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("tail");
    const std::vector<Vec2> line{{18, 74}, {50, 92}, {80, 86}, {98, 64}, {100, 42}};
    canvas.Shaded(PathBuilder::Taper(line, {17, 14, 11, 8, 6}), look.body);
    // Belly stripe along the tail's underside.
    canvas.Stroke(PathBuilder::Smooth({{44, 94}, {76, 92}, {96, 74}}, false), look.belly, 5);
    // Sits at the end of the tail line, two units above its last point. The tip shapes are offsets
    // from here, so both must move together.
    const Vec2 tip{100, 40};
    switch (look.tail)
    {
    case 0:
        canvas.Shaded(PathBuilder::Smooth({tip + Vec2{0, 6}, tip + Vec2{14, -2}, tip + Vec2{9, -16},
                                           tip + Vec2{0, -26}, tip + Vec2{-9, -16}, tip + Vec2{-14, -2}},
                                          true),
                      look.wing, 4.5);
        break;
    case 1:
        canvas.Shaded(PathBuilder::Polygon(
                          {tip + Vec2{0, 6}, tip + Vec2{17, -4}, tip + Vec2{0, -32}, tip + Vec2{-17, -4}}),
                      look.wing, 4.5);
        canvas.Stroke(PathBuilder().MoveTo(tip + Vec2{0, 0}).LineTo(tip + Vec2{0, -24}),
                      look.wing.Shaded(0.4), 3);
        break;
    // Style 2, from level 20. The core keeps its own fixed yellow, whatever the palette.
    default:
    {
        // A flame tip: two layers, hot core inside.
        const Color outer = look.wing;
        const Color inner = Color::FromHex("#fff07a");
        canvas.Shaded(PathBuilder::Smooth({tip + Vec2{0, 8}, tip + Vec2{16, -2}, tip + Vec2{14, -20},
                                           tip + Vec2{6, -30}, tip + Vec2{8, -46}, tip + Vec2{-4, -34},
                                           tip + Vec2{-12, -24}, tip + Vec2{-16, -6}},
                                          true),
                      outer, 4.5);
        canvas.Filled(PathBuilder::Smooth({tip + Vec2{0, 2}, tip + Vec2{8, -6}, tip + Vec2{5, -18},
                                           tip + Vec2{2, -28}, tip + Vec2{-5, -18}, tip + Vec2{-8, -6}},
                                          true),
                      inner.Hex(), 0.9);
        break;
    }
    }
    return canvas.Finish();
}

SvgPart Arm(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("arm");
    // The first point matches the armR bone, so the arm swings from its shoulder; the claws come
    // after and overlap the lower end.
    canvas.Shaded(PathBuilder::Taper({{38, 24}, {48, 38}, {42, 54}}, {10, 9, 8}), look.body, 4.5);
    for (double x : {36.0, 42.0, 48.0})
        canvas.Outlined(PathBuilder::Ellipse({x, 60}, 3, 3.6), look.accent.Hex(), look.accent.Outline(), 2);
    return canvas.Finish();
}

SvgPart Foot(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("foot");
    canvas.Shaded(PathBuilder::Smooth({{16, 84}, {30, 80}, {44, 88}, {42, 100}, {28, 104}, {14, 98}}, true),
                  look.body, 4.5);
    for (double x : {20.0, 29.0, 38.0})
        canvas.Outlined(PathBuilder::Ellipse({x, 104}, 3.4, 3), look.accent.Hex(), look.accent.Outline(), 2);
    return canvas.Finish();
}

SvgPart Wing(const CreatureLook& look, const CreatureBuilder& builder, const std::string& part,
             double sizeFactor)
{
    SvgCanvas canvas = builder.Canvas(part);
    // Style 0 gets no fingers, styles 1 to 4 get 2, 3, 4 and 4.
    const int fingers = look.wings == 0 ? 0 : std::min(4, look.wings + 1);
    const double span = (95 * look.wingSize + 18) * sizeFactor;
    const double height = (88 * look.wingSize + 14) * sizeFactor;
    PartKit::BatWing(canvas, {34, 6}, span, height, fingers, look.wing, look.body, look.accent);
    // The size test leaves back wings bare. The gem is part of the picture, so the mirrored slot
    // shows it as well.
    if (look.gems >= 3 && sizeFactor >= 1)
        PartKit::Gem(canvas, Vec2{34, 6} + Vec2{span * 0.42, -height * 0.85}, 6, look.gem);
    return canvas.Finish();
}
} // namespace

void DragonDesigner::Draw(const CreatureLook& look, CreatureBuilder& b)
{
    // Parents come first, since the builder looks them up. The positions are the joints: the front
    // wing, arm and tail bones sit on the very points where those parts begin, so a change in one
    // place needs the other.
    b.AddBone("body", "fly", {0, 40});
    b.AddBone("head", "body", {0, -8});
    b.AddBone("wingR", "body", {34, 6});
    b.AddBone("wingL", "body", {-34, 6});
    b.AddBone("tail", "body", {18, 74});
    b.AddBone("armR", "body", {38, 24});
    b.AddBone("armL", "body", {-38, 24});
    b.AddBone("footR", "body", {28, 82});
    b.AddBone("footL", "body", {-28, 82});
    const bool backWings = look.wings >= 4;
    if (backWings)
    {
        // Setup angles are opposite because the left picture is mirrored but its bone is not. With
        // no bones below these, the tilt upsets no stored position.
        b.AddBone("wingBackR", "body", {30, 16}, 35);
        b.AddBone("wingBackL", "body", {-30, 16}, -35);
    }

    // Unbounded, so a large glow neither shrinks the creature nor moves its centre; added first so
    // it lies behind the rest.
    if (look.glow > 0)
        b.AddSlot("glow", "fly", PartKit::Glow(b, {0, -20}, 150, look.glow + 1, look.gem), false, false);
    if (backWings)
    {
        const SvgPart back = Wing(look, b, "wing_back", 0.7);
        b.AddSlot("wingBackR", "wingBackR", back);
        b.AddSlot("wingBackL", "wingBackL", back, true);
    }
    // Wings and tail go in before the body, which hides where they join; feet, arms and head
    // follow in front.
    const SvgPart wing = Wing(look, b, "wing", 1.0);
    b.AddSlot("wingR", "wingR", wing);
    b.AddSlot("wingL", "wingL", wing, true);
    b.AddSlot("tail", "tail", Tail(look, b));
    b.AddSlot("body", "body", Body(look, b));
    const SvgPart foot = Foot(look, b);
    b.AddSlot("footR", "footR", foot);
    b.AddSlot("footL", "footL", foot, true);
    const SvgPart arm = Arm(look, b);
    b.AddSlot("armR", "armR", arm);
    b.AddSlot("armL", "armL", arm, true);
    b.AddSlot("horns", "head", Horns(look, b));
    b.AddSlot("head", "head", Head(look, b));
    const auto [eyes, eyesClosed] = Eyes(look, b);
    b.AddSlot("eyes", "head", eyes);
    // No slot starts out with the closed eyes, so the part is added by itself for the blink to
    // find by name.
    b.AddPart(eyesClosed);
    if (look.crown > 0)
    {
        SvgCanvas crown = b.Canvas("crown");
        PartKit::Crown(crown, {0, -96}, 44 + 8 * look.crown, look.crown, look.gem);
        b.AddSlot("crown", "head", crown.Finish());
    }
    if (look.sparkles)
    {
        std::vector<Vec2> points{{-118, -96}, {122, -60}, {-124, 44}};
        if (look.level >= 27)
            points.push_back({112, 78});
        if (look.level >= 29)
            points.push_back({-60, -150});
        b.AddSlot("sparkles", "fly", PartKit::Sparkles(b, points, 14, look.gem), false, false);
    }

    // Idle: three wing beats a loop, the body lifting on each downstroke.
    MotionBuilder m(2.4);
    AnimationData& idle = b.Idle();
    idle.duration = m.Duration();
    // Keep the 7 below 8, the margin left on each side by a creature 284 tall in a box of 300.
    idle.bones["fly"].translate = m.Sway({0, -7}, 3, 0);
    idle.bones["body"].scale = m.Squash(0.02, 3, 1);
    idle.bones["head"].rotate = m.Wave(0, 3, 1, 1);
    // Right and left take opposite signs here and for the limbs below, so that the mirrored parts
    // move as mirror images.
    idle.bones["wingR"].rotate = m.Wave(0, 24, 3, 0);
    idle.bones["wingL"].rotate = m.Wave(0, -24, 3, 0);
    idle.bones["wingR"].scale = m.Squash(0.06, 3, 1);
    idle.bones["wingL"].scale = m.Squash(0.06, 3, 1);
    if (backWings)
    {
        idle.bones["wingBackR"].rotate = m.Wave(0, 18, 3, 3);
        idle.bones["wingBackL"].rotate = m.Wave(0, -18, 3, 3);
    }
    idle.bones["tail"].rotate = m.Wave(0, 7, 1, 0);
    idle.bones["armR"].rotate = m.Wave(0, 8, 3, 1);
    idle.bones["armL"].rotate = m.Wave(0, -8, 3, 1);
    idle.bones["footR"].rotate = m.Wave(0, 6, 3, 2);
    idle.bones["footL"].rotate = m.Wave(0, -6, 3, 2);
    // Takes the part names, which carry the creature's prefix, and not the slot name.
    idle.slots["eyes"].attachment = m.Blink(eyes.name, eyesClosed.name, {1.38}, 0.14);
    // Same tests as when the slots were made, so no timeline names a slot that does not exist.
    if (look.glow > 0)
        idle.slots["glow"].color = m.AlphaPulse(0.65, 1.0, 1, 0);
    if (look.sparkles)
        idle.slots["sparkles"].color = m.AlphaPulse(0.2, 1.0, 2, 0);
}

} // namespace ZembraClicker::CreatureGen
