/*
 * Turns a creature look into a layered, jointed baby dragon with an idle loop. Draw first adds the
 * bones, then draws each body part on its own canvas and hangs it on a bone as a slot, and last
 * fills the idle animation, which refers to those bones, slots and parts by name. The slots are
 * added from back to front, so the order of the calls decides what covers what. The helpers share
 * one coordinate space with y growing downwards, and the bone pivots in Draw repeat positions used
 * in their drawings, so the two must be changed together.
 */
#include "BabyDragonDesigner.h"

#include "MotionBuilder.h"
#include "PartKit.h"

namespace ZembraClicker::CreatureGen
{
namespace
{
const Color Shell = Color::FromHex("#fff6e6");

// Zigzag edge of a broken shell between two points.
std::vector<Vec2> Zigzag(Vec2 from, Vec2 to, int teeth, double depth)
{
    // Gives teeth * 2 + 1 points evenly spaced along the line, with the odd ones moved by depth in
    // y. A negative depth points the teeth up: five teeth from (-56, 34) to (56, 34) with depth
    // -14 give 11 points, alternating between y 34 and y 20.
    std::vector<Vec2> points;
    for (int i = 0; i <= teeth * 2; ++i)
    {
        Vec2 p = Lerp(from, to, static_cast<double>(i) / (teeth * 2));
        if (i % 2 == 1)
            p.y += depth;
        points.push_back(p);
    }
    return points;
}

void ShellSpots(SvgCanvas& canvas, const std::vector<Vec2>& spots, const Color& color)
{
    for (const auto& p : spots)
        canvas.Filled(PathBuilder::Ellipse(p, 6, 4.5), color.Hex(), 0.7);
}

SvgPart Head(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("head");
    // Only the right half of the outline is listed, starting and ending on the centre line x = 0;
    // MirrorClosed supplies the other side.
    canvas.Shaded(
        PathBuilder::Smooth(
            PartKit::MirrorClosed({{0, -106}, {50, -101}, {78, -70}, {80, -34}, {62, -6}, {30, 8}, {0, 10}}),
            true),
        look.body);
    // Pattern 1 draws five spots and pattern 2 two stars; with another value the forehead stays
    // plain.
    if (look.pattern == 1)
        for (Vec2 p : {Vec2{-20, -94}, Vec2{2, -99}, Vec2{24, -93}, Vec2{-44, -84}, Vec2{46, -82}})
            canvas.Filled(PathBuilder::Ellipse(p, 5, 4), look.wing.Hex(), 0.9);
    else if (look.pattern == 2)
        for (Vec2 p : {Vec2{-30, -92}, Vec2{30, -92}})
            canvas.Filled(PathBuilder::Star(p, 5, 8, 3.6, 0), look.wing.Hex(), 0.95);
    canvas.Highlight({-40, -80}, 16, 9, -30);
    PartKit::Blush(canvas, {-52, -16}, 12, 7);
    PartKit::Blush(canvas, {52, -16}, 12, 7);
    // The muzzle is painted after the blush and before the nostrils and smile, which have to lie
    // on top of it.
    canvas.Shaded(PathBuilder::Ellipse({0, -12}, 28, 15), look.belly, 4);
    const Color ink = look.body.Outline();
    for (double x : {-8.0, 8.0})
        canvas.Filled(PathBuilder::Ellipse({x, -16}, 2.8, 2), ink.Hex());
    // A little "w" smile.
    canvas.Stroke(PathBuilder().MoveTo({-10, -7}).QuadTo({-5, -1}, {0, -6}).QuadTo({5, -1}, {10, -7}), ink,
                  3);
    // The forehead gem needs a gem count of 2; a count of 1 only gives the one on the belly, drawn
    // in Body.
    if (look.gems >= 2)
        PartKit::Gem(canvas, {0, -88}, 7, look.gem);
    return canvas.Finish();
}

std::pair<SvgPart, SvgPart> Eyes(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas open = builder.Canvas("eyes");
    SvgCanvas closed = builder.Canvas("eyes_closed");
    for (double x : {-31.0, 31.0})
    {
        PartKit::Eye(open, {x, -48}, 19, 23, look.eye, PartKit::Pupil::Round, {x < 0 ? 0.14 : 0.08, 0.14});
        PartKit::ClosedEye(closed, {x, -46}, 18, look.body);
    }
    // Both drawings must end up with the same bounds, because the blink swaps one for the other in
    // a single slot and parts are placed by their centre. The first call widens the open eyes to
    // cover both, and the second gives the closed eyes that same union; with different sizes the
    // eyes would jump at each blink.
    open.IncludeBounds(closed.Bounds());
    closed.IncludeBounds(open.Bounds());
    return {open.Finish(), closed.Finish()};
}

SvgPart Horns(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("horns");
    // Round ear fins on every baby, drawn behind the head with the horns.
    for (bool mirrored : {false, true})
    {
        PathBuilder fin = PathBuilder::Smooth({{66, -78}, {96, -88}, {100, -62}, {76, -46}}, true);
        canvas.Shaded(mirrored ? fin.Mirrored() : fin, look.wing, 4.5);
    }
    // The root of the right horn lies inside the head outline, so the head, whose slot is added
    // later, hides the blunt start.
    const Vec2 b{32, -96};
    for (bool mirrored : {false, true})
    {
        std::vector<Vec2> line;
        std::vector<double> widths;
        // Each case needs as many widths as points, since Taper gets one width for each point. The
        // shapes grow from a stub to a curl, and a value without a case of its own gets the
        // largest.
        switch (look.horns)
        {
        case 0:
            break;
        case 1:
            line = {b, b + Vec2{2, -12}};
            widths = {9, 6};
            break;
        case 2:
            line = {b, b + Vec2{4, -12}, b + Vec2{8, -22}};
            widths = {10, 6, 0};
            break;
        case 3:
            line = {b, b + Vec2{6, -14}, b + Vec2{16, -24}, b + Vec2{26, -26}};
            widths = {11, 8, 5, 0};
            break;
        case 4:
            line = {b, b + Vec2{8, -16}, b + Vec2{22, -26}, b + Vec2{32, -20}, b + Vec2{30, -10}};
            widths = {12, 9, 7, 5, 2};
            break;
        default:
            line = {b,
                    b + Vec2{6, -20},
                    b + Vec2{20, -34},
                    b + Vec2{36, -32},
                    b + Vec2{38, -18},
                    b + Vec2{30, -14}};
            widths = {13, 10, 8, 6, 4, 1};
            break;
        }
        // Style 0 leaves the line empty, and this break ends the loop for both sides. The ear fins
        // are already on the canvas, so the part is not empty.
        if (line.empty())
            break;
        if (mirrored)
            for (auto& p : line)
                p = p.Mirrored();
        canvas.Shaded(PathBuilder::Taper(line, widths), look.accent, 4.5);
    }
    return canvas.Finish();
}

SvgPart Body(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("body");
    canvas.Shaded(
        PathBuilder::Smooth(PartKit::MirrorClosed({{0, 0}, {30, 6}, {46, 36}, {40, 66}, {0, 78}}), true),
        look.body);
    canvas.Shaded(PathBuilder::Ellipse({0, 46}, 25, 24), look.belly, 4);
    canvas.Highlight({-26, 30}, 6, 10, 20);
    // Bow style 2 puts a bib on the body. The ribbon on the head is decided separately in Draw, so
    // style 2 without a crown gets both, and with a crown only the bib.
    if (look.bow == 2)
    {
        // A bib with a heart.
        canvas.Outlined(PathBuilder::Smooth({{-26, 10}, {26, 10}, {22, 34}, {0, 44}, {-22, 34}}, true),
                        "#ffffff", look.body.Outline(), 4);
        canvas.Filled(PathBuilder::Smooth({{0, 36}, {-9, 26}, {-5, 19}, {0, 23}, {5, 19}, {9, 26}}, true),
                      look.gem.Hex());
    }
    // With a bib the gem moves from y 44 to y 54, because the bib reaches down to y 44. Its size
    // grows with the count: one gem gives 9, two give 11.
    if (look.gems >= 1)
        PartKit::Gem(canvas, {0, look.bow == 2 ? 54.0 : 44.0}, 7 + 2 * look.gems, look.gem);
    return canvas.Finish();
}

SvgPart Tail(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("tail");
    const std::vector<Vec2> line{{22, 60}, {48, 72}, {66, 62}, {70, 44}};
    canvas.Shaded(PathBuilder::Taper(line, {13, 10, 7, 5}), look.body, 4.5);
    // The tip sits 4 above the end of the tail line at (70, 44). The first two shapes start at tip
    // + (0, 6), which is y 46, so they overlap the end and hide the join.
    const Vec2 tip{70, 40};
    if (look.tail == 0)
        canvas.Shaded(PathBuilder::Smooth({tip + Vec2{0, 6}, tip + Vec2{11, -4}, tip + Vec2{8, -14},
                                           tip + Vec2{0, -9}, tip + Vec2{-8, -14}, tip + Vec2{-11, -4}},
                                          true),
                      look.wing, 4);
    else if (look.tail == 1)
        canvas.Shaded(
            PathBuilder::Smooth(
                {tip + Vec2{0, 6}, tip + Vec2{12, -4}, tip + Vec2{0, -22}, tip + Vec2{-12, -4}}, true),
            look.wing, 4);
    else
        canvas.Shaded(PathBuilder::Star(tip + Vec2{0, -8}, 5, 15, 7, 0), Color::FromHex("#ffd84d"), 4);
    return canvas.Finish();
}

SvgPart Foot(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("foot");
    // Only the right foot is drawn; Draw uses the same part for the left one with the mirror flag
    // set.
    canvas.Shaded(PathBuilder::Ellipse({20, 78}, 15, 11), look.body, 4.5);
    canvas.Filled(PathBuilder::Ellipse({20, 81}, 7, 5), look.belly.Hex());
    return canvas.Finish();
}

SvgPart Arm(const CreatureLook& look, const CreatureBuilder& builder)
{
    SvgCanvas canvas = builder.Canvas("arm");
    // The line starts at (34, 22), the pivot of the armR bone, so the arm turns about its
    // shoulder.
    canvas.Shaded(PathBuilder::Taper({{34, 22}, {42, 34}, {38, 44}}, {8, 8, 7}), look.body, 4.5);
    return canvas.Finish();
}

SvgPart BottomShell(const CreatureBuilder& builder, const CreatureLook& look)
{
    SvgCanvas canvas = builder.Canvas("shell");
    // The rim runs from left to right, and the points added below carry on from its right end,
    // under the egg and back to the left. Keep that order, or the closed outline would cross
    // itself.
    std::vector<Vec2> points = Zigzag({-56, 34}, {56, 34}, 5, -14);
    for (Vec2 p : {Vec2{60, 60}, Vec2{40, 88}, Vec2{0, 98}, Vec2{-40, 88}, Vec2{-60, 60}})
        points.push_back(p);
    PathBuilder path;
    path.MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    path.Close();
    canvas.Shaded(path, Shell, 5);
    ShellSpots(canvas, {{-30, 62}, {12, 76}, {36, 54}}, look.wing.Shaded(0.1));
    canvas.Highlight({-38, 56}, 5, 12, 20);
    return canvas.Finish();
}

SvgPart ShellCap(const CreatureBuilder& builder, const CreatureLook& look)
{
    SvgCanvas canvas = builder.Canvas("shellcap");
    std::vector<Vec2> points = Zigzag({44, -92}, {-44, -92}, 4, 10);
    PathBuilder path = PathBuilder::Polygon(points);
    path = PathBuilder();
    path.MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    // The broken edge runs from right to left, so this curve starts at its left end and arches
    // back to the first point. Halfway along it reaches y -120.5, which clears the top of the head
    // at y -106.
    path.CubicTo({-44, -130}, {44, -130}, points[0]);
    path.Close();
    canvas.Shaded(path, Shell, 5);
    ShellSpots(canvas, {{-16, -110}, {18, -104}}, look.wing.Shaded(0.1));
    return canvas.Finish();
}

SvgPart Bow(const CreatureBuilder& builder, const CreatureLook& look)
{
    SvgCanvas canvas = builder.Canvas("bow");
    const Vec2 c{-50, -90};
    const Color ribbon = look.gem;
    canvas.Shaded(PathBuilder::Smooth({c, c + Vec2{-20, -14}, c + Vec2{-24, 6}, c + Vec2{-6, 6}}, true),
                  ribbon, 4);
    canvas.Shaded(PathBuilder::Smooth({c, c + Vec2{20, -14}, c + Vec2{24, 6}, c + Vec2{6, 6}}, true), ribbon,
                  4);
    // The knot is drawn last to cover the point where the two loops meet.
    canvas.Shaded(PathBuilder::Ellipse(c + Vec2{0, -1}, 6, 6), ribbon.Lighter(0.2), 3.5);
    return canvas.Finish();
}
} // namespace

void BabyDragonDesigner::Draw(const CreatureLook& look, CreatureBuilder& b)
{
    // The shell value is a pair of bits: 1 is the bottom half, 2 is the cap, 3 is both and 0 is
    // neither.
    const bool bottomShell = (look.shell & 1) != 0;
    const bool cap = (look.shell & 2) != 0;
    b.AddBone("body", "fly", {0, 40});
    b.AddBone("head", "body", {0, 4});
    // Wings tilt outwards so they peek out from behind the big head.
    b.AddBone("wingR", "body", {36, 30}, 38);
    b.AddBone("wingL", "body", {-36, 30}, -38);
    b.AddBone("tail", "body", {22, 60});
    b.AddBone("armR", "body", {34, 22});
    b.AddBone("armL", "body", {-34, 22});
    b.AddBone("footR", "body", {20, 72});
    b.AddBone("footL", "body", {-20, 72});

    // The glow comes first so that it lies behind everything. Like the sparkles it hangs on "fly",
    // so it follows the bob but not the squash of the body.
    if (look.glow > 0)
        b.AddSlot("glow", "fly", PartKit::Glow(b, {0, -20}, 150, look.glow + 1, look.gem), false, false);
    SvgCanvas wingCanvas = b.Canvas("wing");
    // The span grows with both the wing size and the wing style: size 1 with style 2 gives 56 + 16
    // = 72, and the other extent is 0.95 of that, 68.4.
    const double span = 56 * look.wingSize + 8 * look.wings;
    PartKit::BatWing(wingCanvas, {36, 30}, span, span * 0.95, look.wings, look.wing, look.body, look.accent);
    const SvgPart wing = wingCanvas.Finish();
    b.AddSlot("wingR", "wingR", wing);
    b.AddSlot("wingL", "wingL", wing, true);
    b.AddSlot("tail", "tail", Tail(look, b));
    b.AddSlot("body", "body", Body(look, b));
    const SvgPart arm = Arm(look, b);
    b.AddSlot("armR", "armR", arm);
    b.AddSlot("armL", "armL", arm, true);
    // The bottom shell takes the place of the feet. The foot bones exist either way, but the foot
    // slots do not, which is why the idle loop tests the same flag.
    if (bottomShell)
        b.AddSlot("shell", "body", BottomShell(b, look));
    else
    {
        const SvgPart foot = Foot(look, b);
        b.AddSlot("footR", "footR", foot);
        b.AddSlot("footL", "footL", foot, true);
    }
    // Added before the head so that the head covers the roots of the horns and ear fins.
    b.AddSlot("horns", "head", Horns(look, b));
    b.AddSlot("head", "head", Head(look, b));
    const auto [eyes, eyesClosed] = Eyes(look, b);
    b.AddSlot("eyes", "head", eyes);
    // The closed eyes get no slot of their own. They are only registered as a part, so that the
    // blink can name them as an attachment of the "eyes" slot.
    b.AddPart(eyesClosed);
    if (cap)
        b.AddSlot("shellcap", "head", ShellCap(b, look));
    // A crown takes precedence over the ribbon, so the two never share the head.
    if (look.bow > 0 && look.crown == 0)
        b.AddSlot("bow", "head", Bow(b, look));
    if (look.crown > 0)
    {
        SvgCanvas crown = b.Canvas("crown");
        PartKit::Crown(crown, {0, -98}, 54 + 10 * look.crown, look.crown, look.gem);
        b.AddSlot("crown", "head", crown.Finish());
    }
    if (look.sparkles)
    {
        // Three sparkles are the base; level 27 adds a fourth and level 29 a fifth. The levels
        // count only when the look has sparkles at all.
        std::vector<Vec2> points{{-112, -100}, {116, -70}, {-118, 40}};
        if (look.level >= 27)
            points.push_back({110, 70});
        if (look.level >= 29)
            points.push_back({0, -150});
        b.AddSlot("sparkles", "fly", PartKit::Sparkles(b, points, 13, look.gem), false, false);
    }

    // Idle: a slow, floaty bob; tiny wings flutter fast, the head tilts, the tail wags.
    MotionBuilder m(2.8);
    AnimationData& idle = b.Idle();
    idle.duration = m.Duration();
    idle.bones["fly"].translate = m.Sway({0, -10}, 1, 0);
    idle.bones["body"].scale = m.Squash(0.03, 2, 1);
    idle.bones["head"].rotate = m.Wave(0, 5, 1, 1);
    idle.bones["wingR"].rotate = m.Wave(0, 26, 5, 0);
    // The left wing takes the negated swing of the right one, as the left arm does below, so that
    // the pairs move as mirror images.
    idle.bones["wingL"].rotate = m.Wave(0, -26, 5, 0);
    idle.bones["tail"].rotate = m.Wave(0, 12, 2, 0);
    idle.bones["armR"].rotate = m.Wave(0, 10, 2, 1);
    idle.bones["armL"].rotate = m.Wave(0, -10, 2, 1);
    if (!bottomShell)
    {
        idle.bones["footR"].rotate = m.Wave(0, 10, 2, 0);
        idle.bones["footL"].rotate = m.Wave(0, 10, 2, 2);
    }
    // The track must keep the slot name "eyes" and use the names of the registered parts. The
    // contact sheet reads its second key to find a moment with the eyes shut.
    idle.slots["eyes"].attachment = m.Blink(eyes.name, eyesClosed.name, {1.7}, 0.16);
    // Guarded by the same condition as the slot itself, as are the sparkles below; otherwise the
    // animation would hold a track for a slot that was never added.
    if (look.glow > 0)
        idle.slots["glow"].color = m.AlphaPulse(0.6, 1.0, 1, 0);
    if (look.sparkles)
        idle.slots["sparkles"].color = m.AlphaPulse(0.2, 1.0, 2, 2);
}

} // namespace ZembraClicker::CreatureGen
