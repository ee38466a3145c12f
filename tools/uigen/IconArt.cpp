/*
 * Draws the interface icons as square SVG sprites. Make lists them one after another, giving the
 * Icon helper a name and a drawing lambda; Icon owns the document and the Painter for that one
 * picture and collects the text afterwards. Small helpers hold the motifs that several icons
 * share, such as the bolt, the note, the speaker and the medal. Shapes are layered from back to
 * front, and many joints are simply hidden under a later shape, so the order of calls inside a
 * lambda matters. Coordinates are written for the canvas size, which is 128 unless the call passes
 * another.
 */
#include "IconArt.h"

#include "Motifs.h"
#include "Painter.h"
#include "PathBuilder.h"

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
const Color Gold = Color::Hex(0xffc21a);
const Color Red = Color::Hex(0xe8384f);
const Color Green = Color::Hex(0x49c24f);
const Color Blue = Color::Hex(0x3d8fe8);

// The size sets the canvas and with it the coordinate space in which draw works; it does not
// rescale a drawing made for 128.
Sprite Icon(const WorldStyle& world, const char* name, const std::function<void(Painter&)>& draw,
            double size = 128)
{
    SvgDocument doc(size, size);
    Painter p(doc, world, 6);
    // Runs at once, before Icon returns, so lambdas may capture world by reference. The document's
    // text is complete only after this call.
    draw(p);
    return Sprite{name, doc.Text()};
}

// Centred on (cx, cy) with s as the full height; the width is 0.64 of it. With s 84 at (64, 66),
// as in IconBoost, it spans y 24 to 108 and about x 37 to 91, inside the disc of radius 54.
void Bolt(Painter& p, double cx, double cy, double s, Color colour)
{
    p.Solid(Shape::Polygon({{cx + 0.1 * s, cy - 0.5 * s},
                            {cx - 0.32 * s, cy + 0.06 * s},
                            {cx - 0.02 * s, cy + 0.06 * s},
                            {cx - 0.12 * s, cy + 0.5 * s},
                            {cx + 0.32 * s, cy - 0.08 * s},
                            {cx + 0.02 * s, cy - 0.08 * s}}),
            colour, Finish().Spot(Box{cx - 0.05 * s, cy - 0.36 * s, 0.1 * s, 0.12 * s}));
}

void Arrow(Painter& p, double cx, double cy, double s, Color colour, bool up)
{
    // Flips the vertical offsets only, so one point list serves both directions. Pointing up with
    // s 50 at (98, 42), the tip lands at y 17, the tail at y 67, and the head spans x 77 to 119.
    const double d = up ? -1 : 1;
    p.Solid(Shape::Polygon({{cx, cy + d * 0.5 * s},
                            {cx + 0.42 * s, cy},
                            {cx + 0.18 * s, cy},
                            {cx + 0.18 * s, cy - d * 0.5 * s},
                            {cx - 0.18 * s, cy - d * 0.5 * s},
                            {cx - 0.18 * s, cy},
                            {cx - 0.42 * s, cy}}),
            colour, Finish().Line(5).NoHighlight());
}

void Note(Painter& p, Color colour)
{
    // The beam rises by 12 from left to right, and the right stem and note head sit 12 higher than
    // the left ones to match. A change to that slope has to reach them too.
    p.Solid(Shape::Polygon({{52, 28}, {104, 16}, {104, 34}, {58, 46}}), colour,
            Finish().Line(5).NoHighlight());
    p.Solid(Shape::Rect(50, 30, 10, 66, 3), colour, Finish().Line(5).NoHighlight());
    p.Solid(Shape::Rect(96, 18, 10, 66, 3), colour, Finish().Line(5).NoHighlight());
    // The heads go on last and cover the lower ends of the stems.
    p.Solid(Shape::Ellipse(42, 96, 18, 14), colour, Finish().Line(5));
    p.Solid(Shape::Ellipse(88, 84, 18, 14), colour, Finish().Line(5));
}

void Speaker(Painter& p, Color colour)
{
    // Symmetric about y 64 and ending at x 70, which leaves the right side free for sound waves or
    // a cross.
    p.Solid(Shape::Polygon({{18, 48}, {40, 48}, {70, 22}, {70, 106}, {40, 80}, {18, 80}}), colour,
            Finish().Spot(Box{24, 52, 12, 8}));
}

void OffSlash(Painter& p)
{
    // The same line twice: 20 wide in ink, then 11 wide in red, which leaves a 4.5 border on both
    // sides. Swapping the two would hide the red.
    p.Line("M22 22 L106 106", p.Ink(), 20);
    p.Line("M22 22 L106 106", Red, 11);
}

void Medal(Painter& p, Color colour, const char* digit)
{
    // Both ribbons come before the disc, whose top edge at y 42 hides their lower ends at y 52 to
    // 58.
    p.Solid(Shape::Polygon({{36, 8}, {58, 8}, {72, 52}, {52, 58}}), Color::Hex(0x3d8fe8),
            Finish().Line(5).NoHighlight());
    p.Solid(Shape::Polygon({{92, 8}, {70, 8}, {56, 52}, {76, 58}}), Color::Hex(0xe8384f),
            Finish().Line(5).NoHighlight());
    p.Solid(Shape::Circle(64, 80, 38), colour, Finish().Spot(Box{40, 52, 22, 10}));
    // An engraved ring 10 inside the disc's edge, darkened from the medal's own colour so it suits
    // each metal.
    p.Outline(Shape::Circle(64, 80, 28), 4, colour.Darker(0.25));
    p.Text(digit, 64, 81, 30, White);
}
} // namespace

// The sprite names act as lookup keys: EffectArt::Wheel searches an icon list for IconTimeWarp,
// IconLootBox, IconGem, IconIncomeBoost and IconSpeedBoost and throws if one is absent, so
// renaming those here means changing them there as well.
std::vector<Sprite> IconArt::Make(const WorldStyle& world)
{
    std::vector<Sprite> icons;
    icons.push_back(Icon(world, "IconCoin", [](Painter& p) { Motifs::DrawCoin(p, 64, 64, 54); }));
    icons.push_back(
        Icon(world, "IconGem", [&](Painter& p) { Motifs::DrawGem(p, 64, 62, 56, Color::Hex(0x3fd0e0)); }));
    icons.push_back(
        Icon(world, "IconBoost",
             [](Painter& p)
             {
                 p.Solid(Shape::Circle(64, 64, 54), Color::Hex(0x7b3fc4), Finish().Spot(Box{30, 20, 34, 14}));
                 Bolt(p, 64, 66, 84, Gold);
             }));
    icons.push_back(Icon(world, "IconSpeedBoost",
                         [](Painter& p)
                         {
                             // A winged boot of speed: a swoosh with motion lines.
                             p.Line("M14 44 L44 44 M8 64 L38 64 M14 84 L44 84", p.Ink(), 12);
                             // Repeats the motion lines at half the width, which leaves the ink
                             // beneath showing as a border 3 wide.
                             p.Line("M14 44 L44 44 M8 64 L38 64 M14 84 L44 84", Color::Hex(0x8fe3ff), 6);
                             Bolt(p, 80, 64, 100, Color::Hex(0x3fb0ff));
                         }));
    icons.push_back(Icon(world, "IconIncomeBoost",
                         [](Painter& p)
                         {
                             // The coin sits low and left of centre to make room for the arrow,
                             // which overlaps its upper right.
                             Motifs::DrawCoin(p, 56, 70, 46);
                             Arrow(p, 98, 42, 50, Green, true);
                         }));
    icons.push_back(Icon(
        world, "IconTimeWarp",
        [](Painter& p)
        {
            // The outline pinches from 56 wide at the ends to a neck of 4 at y 64, between x 62
            // and 66.
            const Color glass = Color::Hex(0xbfe9ff);
            p.Solid(
                Shape::Path("M36 22 L92 22 Q92 52 66 64 Q92 76 92 106 L36 106 Q36 76 62 64 Q36 52 36 22 Z",
                            Box{36, 22, 56, 84}),
                glass, Finish().Spot(Box{42, 28, 12, 16}));
            p.Flat(Shape::Path("M46 98 Q54 80 64 76 Q74 80 82 98 Z", Box{}), Gold);
            // The upper sand starts at y 34, below the cap's edge at 26, so the glass looks partly
            // run out.
            p.Flat(Shape::Path("M48 34 L80 34 Q76 48 64 56 Q52 48 48 34 Z", Box{}), Gold);
            // The caps are painted last to cover the ends of the glass: the top one reaches y 26
            // over an edge at 22, the bottom one starts at 102 over an edge at 106.
            p.Solid(Shape::Rect(26, 10, 76, 16, 7), Color::Hex(0xb9773f), Finish().Line(5).NoHighlight());
            p.Solid(Shape::Rect(26, 102, 76, 16, 7), Color::Hex(0xb9773f), Finish().Line(5).NoHighlight());
        }));
    icons.push_back(Icon(
        world, "IconShop",
        [](Painter& p)
        {
            p.Solid(Shape::Rect(20, 52, 88, 62, 8), Color::Hex(0xf3e2c4), Finish().NoHighlight());
            p.Solid(Shape::Rect(50, 72, 28, 42, 5), Color::Hex(0x9a5b32), Finish().Line(5).NoHighlight());
            // Striped awning.
            for (int i = 0; i < 5; ++i)
            {
                // Five stripes of 20.8 cover x 12 to 116 without gaps. Even stripes are red, so
                // both ends of the awning are red.
                const double x = 12 + i * 20.8;
                // The curve's control point at y 66 only pulls the edge down; the scallop itself
                // reaches y 60, within the Box's lower bound of 62.
                p.Solid(Shape::Path(fmt::format("M{0} 30 L{1} 30 L{1} 54 Q{2} 66 {0} 54 Z", N::Num(x),
                                                N::Num(x + 20.8), N::Num(x + 10.4)),
                                    Box{x, 30, 20.8, 32}),
                        i % 2 == 0 ? Red : White, Finish().Line(5).NoHighlight());
            }
            // The sign board covers the awning's straight upper edge at y 30, so it comes after
            // the stripes.
            p.Solid(Shape::Rect(16, 16, 96, 18, 7), Red.Darker(0.15), Finish().Line(5).NoHighlight());
        }));
    icons.push_back(
        Icon(world, "IconQuests",
             [](Painter& p)
             {
                 const Color paper = Color::Hex(0xfff1d0);
                 p.Solid(Shape::Rect(26, 14, 76, 100, 10), paper, Finish().Spot(Box{34, 20, 22, 8}));
                 // The two rolls are wider than the sheet by 8 on both sides and cover its upper
                 // and lower ends, which makes it read as a scroll.
                 p.Solid(Shape::Rect(18, 8, 92, 18, 9), paper.Darker(0.1), Finish().Line(5).NoHighlight());
                 p.Solid(Shape::Rect(18, 104, 92, 18, 9), paper.Darker(0.1), Finish().Line(5).NoHighlight());
                 for (int i = 0; i < 3; ++i)
                 {
                     // Rows fall at y 42, 64 and 86. The ticks below use the first two heights and
                     // the empty box, from 78 to 92, stands beside the third, so these numbers
                     // move together.
                     const double y = 42 + i * 22;
                     p.Line(fmt::format("M60 {0} L88 {0}", N::Num(y)), Color::Hex(0xb9a27a), 6);
                 }
                 Motifs::DrawTick(p, 44, 42, 22, Green);
                 Motifs::DrawTick(p, 44, 64, 22, Green);
                 p.Outline(Shape::Rect(36, 78, 14, 14, 3), 4);
             }));
    icons.push_back(Icon(
        world, "IconRooms",
        [&](Painter& p)
        {
            // An armchair.
            const Color cloth = world.Accent;
            // The chair is built from back to front: backrest, arms, seat, base. The cloth follows
            // the world's accent colour, so this icon differs between worlds.
            p.Solid(Shape::Rect(28, 18, 72, 62, 20), cloth, Finish().Spot(Box{38, 24, 24, 10}));
            p.Solid(Shape::Rect(10, 52, 26, 54, 12), cloth.Darker(0.1), Finish().NoHighlight());
            p.Solid(Shape::Rect(92, 52, 26, 54, 12), cloth.Darker(0.1), Finish().NoHighlight());
            // The seat overlaps both arms by 6 and is a little lighter, which sets it in front of
            // them.
            p.Solid(Shape::Rect(30, 66, 68, 32, 10), cloth.Lighter(0.12), Finish().NoHighlight());
            p.Solid(Shape::Rect(22, 96, 84, 14, 6), Color::Hex(0x9a5b32), Finish().Line(5).NoHighlight());
        }));
    icons.push_back(Icon(
        world, "IconMap",
        [](Painter& p)
        {
            const Color a = Color::Hex(0xf6e2a8), b = Color::Hex(0xe3c57e);
            // Neighbouring panels share their edge at x 46 or 82, and their tops alternate between
            // y 28 and 16, which gives the fold. The sheet is 88 high at each edge, so a moved
            // corner needs its partner moved too.
            p.Solid(Shape::Polygon({{10, 28}, {46, 16}, {46, 104}, {10, 116}}), a, Finish().NoHighlight());
            p.Solid(Shape::Polygon({{46, 16}, {82, 28}, {82, 116}, {46, 104}}), b, Finish().NoHighlight());
            p.Solid(Shape::Polygon({{82, 28}, {118, 16}, {118, 104}, {82, 116}}), a, Finish().NoHighlight());
            // The route ends at (92, 64), next to the pin's tip at (92, 66); the pin is painted
            // afterwards and covers that end.
            p.Line("M20 90 Q40 70 58 80 Q76 92 92 64", Red, 5);
            // Pin on the destination.
            p.Solid(Shape::Path("M92 66 Q72 42 80 30 Q92 14 104 30 Q112 42 92 66 Z", Box{76, 18, 32, 48}),
                    Red, Finish().Line(5));
            p.Flat(Shape::Circle(92, 36, 6), White);
        }));
    icons.push_back(Icon(
        world, "IconTournament",
        [](Painter& p)
        {
            p.Solid(Shape::Path("M34 14 L94 14 L90 56 Q86 78 64 80 Q42 78 38 56 Z", Box{34, 14, 60, 66}),
                    Gold, Finish().Spot(Box{42, 20, 14, 22}));
            // An open curve, drawn only as a line. The second handle is its mirror image with x
            // replaced by 128 - x, for example 12 and 116.
            p.Outline(Shape::Path("M34 24 Q12 24 16 42 Q20 58 40 60", Box{}), 7);
            p.Outline(Shape::Path("M94 24 Q116 24 112 42 Q108 58 88 60", Box{}), 7);
            // Bridges the cup's bottom at y 80 and the foot's top at 94, overlapping both by 2.
            p.Solid(Shape::Rect(56, 78, 16, 18, 3), Gold.Darker(0.2), Finish().Line(5).NoHighlight());
            p.Solid(Shape::Rect(36, 94, 56, 22, 6), Color::Hex(0x9a5b32), Finish().Line(5).NoHighlight());
            Motifs::DrawStar(p, 64, 42, 14, White);
        }));
    icons.push_back(Icon(
        world, "IconDailyRewards",
        [](Painter& p)
        {
            p.Solid(Shape::Rect(14, 22, 100, 94, 14), White, Finish().Shade(0.9));
            // The red header shares the page's left, top and width, so it reads as the upper 28
            // units of the same sheet.
            p.Solid(Shape::Rect(14, 22, 100, 28, 12), Red, Finish().NoHighlight());
            // The binding rings start 12 above the page and end on the header, so they come after
            // both.
            p.Solid(Shape::Rect(34, 10, 12, 24, 6), Color::Hex(0x8a8a9a), Finish().Line(4).NoHighlight());
            p.Solid(Shape::Rect(82, 10, 12, 24, 6), Color::Hex(0x8a8a9a), Finish().Line(4).NoHighlight());
            // A small gift on today's page.
            p.Solid(Shape::Rect(42, 66, 44, 38, 6), Color::Hex(0x9b59d6), Finish().Line(5).NoHighlight());
            p.Solid(Shape::Rect(38, 58, 52, 14, 5), Color::Hex(0xb77ae6), Finish().Line(5).NoHighlight());
            // The gift's ribbon spans lid and box, from y 58 to 104, and therefore follows them;
            // its middle at x 64 matches theirs.
            p.Solid(Shape::Rect(59, 58, 10, 46, 2), Gold, Finish().Line(4).NoHighlight());
        }));
    icons.push_back(Icon(world, "IconFreeGold",
                         [](Painter& p)
                         {
                             Motifs::DrawCoin(p, 40, 88, 28);
                             Motifs::DrawCoin(p, 88, 88, 28);
                             // The upper coin comes third so that it rests in front of the two
                             // beneath it.
                             Motifs::DrawCoin(p, 64, 56, 32);
                             p.Flat(Motifs::Sparkle(104, 28, 26), White);
                             p.Flat(Motifs::Sparkle(22, 40, 18), White);
                         }));
    icons.push_back(
        Icon(world, "IconLuckySpin",
             [&](Painter& p)
             {
                 const Color sectors[] = {Red, Gold, Green, Blue, Color::Hex(0x9b59d6), Color::Hex(0xf7931e)};
                 for (int i = 0; i < 6; ++i)
                 {
                     // Here angles run from the right, clockwise because y grows downwards.
                     // Starting at -120 degrees centres sector 0 on the top, as on the full wheel;
                     // its outer corners are at x 38 and 90, both near y 21.
                     const double a0 = (i * 60 - 120) * std::numbers::pi / 180,
                                  a1 = ((i + 1) * 60 - 120) * std::numbers::pi / 180;
                     p.Flat(Shape::Path(
                                fmt::format("M64 66 L{} {} A52 52 0 0 1 {} {} Z",
                                            N::Num(64 + 52 * std::cos(a0)), N::Num(66 + 52 * std::sin(a0)),
                                            N::Num(64 + 52 * std::cos(a1)), N::Num(66 + 52 * std::sin(a1))),
                                Box{}),
                            sectors[i]);
                 }
                 // The ring follows the sectors and covers their outer edges, and the hub covers
                 // the point where they meet.
                 p.Outline(Shape::Circle(64, 66, 52), 7);
                 p.Solid(Shape::Circle(64, 66, 12), Gold, Finish().Line(5).NoHighlight());
                 // The pointer's tip at y 26 reaches 12 units into the wheel, whose top edge is at
                 // 14.
                 p.Solid(Shape::Polygon({{52, 4}, {76, 4}, {64, 26}}), White, Finish().Line(5).NoHighlight());
                 p.Highlight(Box{32, 26, 30, 12}, 0.5);
             }));
    icons.push_back(
        Icon(world, "IconSettings",
             [](Painter& p)
             {
                 std::vector<std::pair<double, double>> gear;
                 for (int i = 0; i < 32; ++i)
                 {
                     const double a = i * std::numbers::pi / 16;
                     // The points come in groups of four, two on radius 56 and two on 42, so 32
                     // points make eight teeth. The count must stay a multiple of four, or the
                     // last tooth would not meet the first properly.
                     const double r = (i % 4 < 2) ? 56 : 42;
                     // The 0.1 radian turns the whole gear by about 5.7 degrees; the first point
                     // lands near (119.7, 69.6).
                     gear.emplace_back(64 + r * std::cos(a + 0.1), 64 + r * std::sin(a + 0.1));
                 }
                 p.Solid(Shape::Polygon(gear), Color::Hex(0x9aa7b8), Finish().Spot(Box{34, 24, 26, 12}));
                 p.Solid(Shape::Circle(64, 64, 18), Color::Hex(0x5d6b7c), Finish().Line(5).NoHighlight());
             }));
    icons.push_back(Icon(
        world, "IconAd",
        [](Painter& p)
        {
            // A video screen with a play mark: "watch a video".
            p.Solid(Shape::Rect(10, 24, 108, 80, 16), Color::Hex(0x3d8fe8),
                    Finish().Spot(Box{20, 30, 30, 10}));
            p.Flat(Shape::Rect(22, 36, 84, 56, 8), Color::Hex(0x1c3f73));
            // The triangle's centre of mass is (64, 64), the middle of the screen, so it looks
            // centred although its left edge is nearer the middle than half its width would
            // suggest.
            p.Solid(Shape::Polygon({{54, 46}, {84, 64}, {54, 82}}), White, Finish().Line(5).NoHighlight());
            p.Solid(Shape::Rect(44, 104, 40, 12, 5), Color::Hex(0x2a6cc0), Finish().Line(5).NoHighlight());
        }));
    icons.push_back(
        Icon(world, "IconLock",
             [](Painter& p)
             {
                 // The shackle is stroked twice along one path, 22 wide and then 10 in grey, which
                 // leaves a dark border of 6 on both sides.
                 p.Outline(Shape::Path("M38 60 L38 42 Q38 16 64 16 Q90 16 90 42 L90 60", Box{}), 22);
                 p.Outline(Shape::Path("M38 60 L38 42 Q38 16 64 16 Q90 16 90 42 L90 60", Box{}), 10,
                           Color::Hex(0xb8c2cf));
                 // The body starts at y 54 and hides the shackle's open ends at y 60, so it has to
                 // come after them.
                 p.Solid(Shape::Rect(24, 54, 80, 62, 14), Gold, Finish().Spot(Box{32, 60, 24, 10}));
                 p.Flat(Shape::Circle(64, 78, 9), p.Ink());
                 // The slot starts at y 80, inside the circle that ends at 87, so the two merge
                 // into one keyhole.
                 p.Flat(Shape::Rect(60, 80, 8, 20, 3), p.Ink());
             }));
    icons.push_back(Icon(world, "IconTick",
                         [](Painter& p)
                         {
                             p.Solid(Shape::Circle(64, 64, 54), Green, Finish().Spot(Box{30, 20, 34, 14}));
                             Motifs::DrawTick(p, 64, 66, 64, White);
                         }));
    icons.push_back(Icon(world, "IconStar", [](Painter& p) { Motifs::DrawStar(p, 64, 68, 58, Gold); }));
    icons.push_back(Icon(world, "IconMusicOn", [](Painter& p) { Note(p, Color::Hex(0x9b59d6)); }));
    icons.push_back(Icon(world, "IconMusicOff",
                         [](Painter& p)
                         {
                             // The off state reuses the drawing of the on state in grey, so
                             // changes to the note reach both icons; the slash goes on top.
                             Note(p, Color::Hex(0xa7a3ad));
                             OffSlash(p);
                         }));
    icons.push_back(Icon(world, "IconSoundOn",
                         [](Painter& p)
                         {
                             Speaker(p, Blue);
                             // Both waves are one path, stroked 13 wide in ink and then 6 in a
                             // lighter blue, with 3.5 of ink left on each side. They begin at x
                             // 84, clear of the cone's edge at 70.
                             p.Line("M84 44 Q96 64 84 84 M98 32 Q118 64 98 96", p.Ink(), 13);
                             p.Line("M84 44 Q96 64 84 84 M98 32 Q118 64 98 96", Blue.Lighter(0.3), 6);
                         }));
    icons.push_back(Icon(world, "IconSoundOff",
                         [](Painter& p)
                         {
                             Speaker(p, Color::Hex(0xa7a3ad));
                             // The cross takes the side where the waves stand in IconSoundOn.
                             Motifs::DrawCross(p, 98, 64, 40, Red);
                         }));
    icons.push_back(Icon(
        world, "IconArrowLeft",
        [&](Painter& p)
        {
            p.Solid(Shape::Polygon({{14, 64}, {64, 18}, {64, 44}, {112, 44}, {112, 84}, {64, 84}, {64, 110}}),
                    world.Accent2, Finish().Spot(Box{66, 50, 30, 8}));
        }));
    icons.push_back(Icon(
        world, "IconArrowRight",
        [&](Painter& p)
        {
            // Mirrors the left arrow by turning each x into 128 - x, so 14 becomes 114 and 112
            // becomes 16. The spot is placed by hand on the shaft, which here lies left of the
            // head.
            p.Solid(Shape::Polygon({{114, 64}, {64, 18}, {64, 44}, {16, 44}, {16, 84}, {64, 84}, {64, 110}}),
                    world.Accent2, Finish().Spot(Box{24, 50, 30, 8}));
        }));
    icons.push_back(Icon(world, "IconPlus",
                         [](Painter& p)
                         {
                             p.Solid(Shape::Circle(64, 64, 50), Green, Finish().Spot(Box{34, 24, 30, 12}));
                             // One path with two strokes of equal length, 52, crossing at the
                             // disc's centre.
                             p.Line("M64 38 L64 90 M38 64 L90 64", White, 16);
                         }));
    icons.push_back(Icon(
        world, "IconLootBox",
        [&](Painter& p)
        {
            p.Solid(Shape::Rect(20, 58, 88, 56, 10), Color::Hex(0xf2b01e), Finish().Spot(Box{28, 64, 20, 8}));
            // The lid is 8 wider than the box on both sides and overlaps its top by 6, so no gap
            // shows between them.
            p.Solid(Shape::Rect(12, 38, 104, 26, 10), Color::Hex(0xffc93c),
                    Finish().Spot(Box{22, 42, 30, 7}));
            // One strip crosses lid and box, down to their common bottom at y 114, so it is
            // painted after both.
            p.Solid(Shape::Rect(54, 38, 20, 76, 4), world.Accent, Finish().Line(5).NoHighlight());
            // The rotation names the ellipse's own centre, which tilts the loop in place; without
            // it the turn would be about the canvas origin and shift the loop. The right loop uses
            // the opposite angle.
            p.Solid(Shape::Ellipse(46, 28, 18, 11), world.Accent,
                    Finish().Line(5).NoHighlight().With("transform=\"rotate(-18 46 28)\""));
            p.Solid(Shape::Ellipse(82, 28, 18, 11), world.Accent,
                    Finish().Line(5).NoHighlight().With("transform=\"rotate(18 82 28)\""));
            // The knot comes last to cover the inner ends of the two loops.
            p.Solid(Shape::Circle(64, 32, 9), world.Accent, Finish().Line(5));
        }));
    icons.push_back(Icon(world, "IconExperience",
                         [](Painter& p)
                         {
                             Motifs::DrawStar(p, 64, 68, 58, Color::Hex(0x5bc0ff));
                             // The plus is painted over the star, which has the same position and
                             // size as IconStar.
                             p.Text("+", 64, 72, 40, White);
                         }));
    icons.push_back(Icon(world, "MedalGold", [](Painter& p) { Medal(p, Gold, "1"); }));
    icons.push_back(Icon(world, "MedalSilver", [](Painter& p) { Medal(p, Color::Hex(0xc9d2dc), "2"); }));
    icons.push_back(Icon(world, "MedalBronze", [](Painter& p) { Medal(p, Color::Hex(0xd9884a), "3"); }));
    icons.push_back(Icon(
        world, "HandCursor",
        [](Painter& p)
        {
            // A pointing hand, fingertip at the top left, as the tutorial's pointer.
            const Color skin = Color::Hex(0xffd9b8);
            // The finger reaches down to y 86, well into the palm that is painted next, so no gap
            // opens at the knuckle. The hand and cuff extend to y 152, which is why this icon asks
            // for a canvas of 160.
            p.Solid(Shape::Rect(34, 10, 26, 76, 13), skin, Finish().Spot(Box{40, 16, 8, 18}));
            p.Solid(Shape::Path("M30 70 Q26 54 40 56 L112 60 Q124 62 122 84 L116 124 Q114 140 96 140 L56 140 "
                                "Q40 140 34 124 Z",
                                Box{26, 54, 98, 86}),
                    skin, Finish().Spot(Box{70, 64, 26, 10}));
            p.Line("M62 62 L62 82 M84 64 L84 84 M104 66 L104 86", skin.Darker(0.3), 4);
            // The cuff covers the lower edge of the palm at y 140.
            p.Solid(Shape::Rect(40, 134, 76, 18, 6), Color::Hex(0x3d8fe8), Finish().Line(5).NoHighlight());
        },
        160));
    // The other games of the studio, as the more-games window shows them: square app icons.
    icons.push_back(
        Icon(world, "CrossPromoSkyBakery",
             [](Painter& p)
             {
                 // The three promotional icons share this rounded tile, inset by 8, so that they
                 // look like one set.
                 p.Solid(Shape::Rect(8, 8, 112, 112, 26), Color::Hex(0x8fd3ff), Finish().NoHighlight());
                 p.Flat(Shape::Ellipse(64, 100, 50, 16), White, 0.9);
                 // A cupcake on a cloud: wrapper, frosting, cherry.
                 p.Solid(Shape::Polygon({{36, 62}, {92, 62}, {84, 98}, {44, 98}}), Color::Hex(0xff8a5c),
                         Finish().Line(5).NoHighlight());
                 // The pleats lean towards the middle, from x 52 to 56 and from 76 to 72,
                 // following the taper of the wrapper.
                 p.Line("M52 66 L56 96 M64 66 L64 96 M76 66 L72 96", Color::Hex(0xd9603a), 4);
                 // The frosting ends at y 64, which overlaps the wrapper's top edge at 62.
                 p.Solid(Shape::Path("M30 64 Q30 34 64 32 Q98 34 98 64 Z", Box{30, 32, 68, 32}),
                         Color::Hex(0xffc4dd), Finish().Spot(Box{44, 38, 20, 8}));
                 p.Solid(Shape::Circle(64, 26, 10), Red, Finish().Line(5).Spot(Box{58, 20, 6, 4}));
             }));
    icons.push_back(Icon(
        world, "CrossPromoPebbleGolf",
        [](Painter& p)
        {
            p.Solid(Shape::Rect(8, 8, 112, 112, 26), Color::Hex(0xb8f0a0), Finish().NoHighlight());
            // The grass crests at about y 76 in the middle, and its lower corners are curved to
            // suit the tile's rounding.
            p.Solid(Shape::Path("M8 92 Q64 60 120 92 L120 100 Q120 120 98 120 L30 120 Q8 120 8 100 Z",
                                Box{8, 60, 112, 60}),
                    Green, Finish().NoHighlight());
            p.Flat(Shape::Ellipse(80, 86, 12, 5), p.Ink());
            // The flag over the hole, and the ball on its way.
            p.Line("M82 86 L82 26", p.Ink(), 6);
            p.Solid(Shape::Polygon({{84, 26}, {112, 36}, {84, 46}}), Red, Finish().Line(4).NoHighlight());
            // The ball, 12 in radius, sits left of the hole and stays clear of the flag pole at x
            // 82.
            p.Solid(Shape::Circle(40, 84, 12), White, Finish().Line(5).Spot(Box{34, 76, 8, 4}));
        }));
    icons.push_back(Icon(
        world, "CrossPromoLanternDrift",
        [](Painter& p)
        {
            p.Solid(Shape::Rect(8, 8, 112, 112, 26), Color::Hex(0x2c2f6b), Finish().NoHighlight());
            p.Flat(Shape::Circle(30, 30, 3), White, 0.8);
            p.Flat(Shape::Circle(98, 24, 2), White, 0.8);
            p.Flat(Shape::Circle(104, 70, 3), White, 0.6);
            // A paper lantern rising with its glow.
            p.Flat(Shape::Circle(64, 66, 44), Gold, 0.25);
            // The opaque lantern goes over the faint disc of radius 44 painted before it, so the
            // gold shows only around it as a halo.
            p.Solid(Shape::Path("M44 40 Q64 30 84 40 L90 86 Q64 98 38 86 Z", Box{38, 30, 52, 68}),
                    Color::Hex(0xff9a3c), Finish().Spot(Box{50, 44, 12, 20}));
            p.Solid(Shape::Rect(54, 94, 20, 10, 3), Color::Hex(0xc0572a), Finish().Line(4).NoHighlight());
        }));
    return icons;
}

} // namespace ZembraClicker::UiGen
