/*
 * Draws the animated extras of the main screen as standalone SVG sprites. Each drawing function
 * opens its own document, paints shapes into it through a Painter from back to front, and returns
 * the text under a sprite name, so the order of calls decides what covers what. Make runs them in
 * a fixed sequence and hands its icons only to the wheel, which embeds some of them by name and
 * throws if one is missing. Colours come partly from the world's style and partly from constants.
 */
#include "EffectArt.h"

#include "ContactSheet.h"
#include "Motifs.h"
#include "Painter.h"
#include "PathBuilder.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

namespace ZembraClicker::UiGen
{

namespace
{
using N = SvgDocument;
const Color White(255, 255, 255);
const Color Gold = Color::Hex(0xffc21a);

// Returns a reference into the caller's vector, so it stays valid only while that vector is alive
// and unchanged. Throwing on an unknown name keeps a renamed icon from leaving an empty sector.
const Sprite& Find(const std::vector<Sprite>& sprites, const std::string& name)
{
    for (const auto& sprite : sprites)
    {
        if (sprite.Name == name)
            return sprite;
    }
    throw std::runtime_error("missing sprite " + name);
}

// Places another sprite inside this document, centred on (cx, cy), `size` wide.
void Place(SvgDocument& doc, const Sprite& sprite, double cx, double cy, double size,
           const std::string& prefix)
{
    double w = 0, h = 0;
    const auto content = ContactSheet::Embed(sprite.Svg, prefix, w, h);
    // The scale comes from the width alone and applies to both axes, so proportions hold and the
    // height follows. A 128 wide icon placed at size 104 gets 0.8125.
    const double scale = size / w;
    // SVG applies the rightmost transform first: content is scaled, then moved so that its middle
    // lands on (cx, cy). For that 128 square icon centred on (320, 124), the translation is (268,
    // 72).
    doc.BeginGroup(fmt::format("transform=\"translate({} {}) scale({})\"", N::Num(cx - w * scale / 2),
                               N::Num(cy - h * scale / 2), N::Num(scale)));
    doc.Element(content);
    doc.EndGroup();
}

Sprite Pointer(const WorldStyle& world)
{
    SvgDocument doc(120, 150);
    Painter p(doc, world, 7);
    // The tip is the sharp corner at (60, 144). The Box states the path's extent by hand as left,
    // top, width and height, so it has to follow changes to the path.
    const Shape pin = Shape::Path("M60 144 L18 62 Q8 40 22 24 Q38 8 60 8 Q82 8 98 24 Q112 40 102 62 Z",
                                  Box{10, 8, 100, 136});
    p.DropShadow(pin, 0, 6, 0.3);
    p.Solid(pin, Color::Hex(0xe8384f), Finish().Spot(Box{30, 20, 26, 14}));
    p.Solid(Shape::Circle(60, 48, 16), Gold, Finish().Line(5));
    return Sprite{"LuckySpinPointer", doc.Text()};
}

Sprite Ufo(const WorldStyle& world)
{
    // Drawn facing right; the game mirrors it to face left.
    SvgDocument doc(240, 170);
    Painter p(doc, world, 6);
    // The beam goes first, so the saucer painted later hides its top edge at y 118; the saucer
    // reaches down to 134.
    p.Flat(Shape::Path("M80 118 L160 118 L196 168 L44 168 Z", Box{}), Color::Hex(0xd8fff4), 0.25);
    p.Solid(Shape::Ellipse(128, 66, 48, 44), Color::Hex(0xbfe9ff),
            Finish().Spot(Box{98, 32, 22, 14}).Alpha(0.95));
    // The little pilot looks ahead.
    p.Solid(Shape::Ellipse(132, 74, 26, 24), world.Accent3, Finish().Line(5).NoHighlight());
    // The gaze comes from two shifts to the right: the white of the eye sits 10 right of the
    // pilot's centre at 132, and the pupil 4 further.
    p.Flat(Shape::Circle(142, 70, 10), White);
    p.Flat(Shape::Circle(146, 70, 5), world.Outline);
    p.Line("M118 52 L108 30", world.Outline, 5);
    p.Flat(Shape::Circle(106, 27, 6), Color::Hex(0xff7ab8));
    const Shape saucer = Shape::Ellipse(120, 104, 112, 30);
    // Painted after the dome, whose lower part it covers, since the dome reaches y 110 and the
    // saucer starts at 74.
    p.Solid(saucer, Color::Hex(0xa9b8c8), Finish().Spot(Box{40, 82, 60, 10}));
    p.Solid(Shape::Ellipse(120, 96, 80, 14), Color::Hex(0xd3dde8), Finish().Line(4).NoHighlight());
    const Color lights[] = {Color::Hex(0xffe14a), Color::Hex(0xff7ab8), Color::Hex(0x8fe3ff),
                            Color::Hex(0xa6e22e), Color::Hex(0xffe14a)};
    // Centres run from x 48 to 192 in steps of 36, symmetric about the saucer's middle at 120. The
    // two outer lights sit at y 108 and the inner three at 114, which follows the curve of the
    // rim.
    for (int i = 0; i < 5; ++i)
        p.Solid(Shape::Circle(48 + i * 36, 112 + (i == 0 || i == 4 ? -4 : 2), 8), lights[i],
                Finish().Line(4).NoHighlight());
    return Sprite{"FlyingBonusUfo", doc.Text()};
}

Sprite Band(const WorldStyle& world, const char* name, Color colour, double h)
{
    SvgDocument doc(1600, h);
    Painter p(doc, world, 8);
    const double slant = 40;
    // A parallelogram leaning by slant: the top edge runs from 40 to 1600 and the bottom from 0 to
    // 1560. The 6 units left above and below keep the outline inside the canvas.
    const Shape band = Shape::Polygon({{slant, 6}, {1600, 6}, {1600 - slant, h - 6}, {0, h - 6}});
    p.Solid(band, colour, Finish().Shade(0.6).NoHighlight());
    p.Line(fmt::format("M{} 22 L1560 22", N::Num(slant + 20)), colour.Lighter(0.5), 8, 0.6);
    return Sprite{name, doc.Text()};
}

Sprite Stripe(const WorldStyle& world, const char* name, Color colour)
{
    SvgDocument doc(1600, 64);
    Painter p(doc, world, 6);
    p.Solid(Shape::Rect(4, 8, 1592, 48, 24), colour, Finish().NoHighlight().Shade(0.65));
    // Twelve sparkles from x 70 to 1522, centred on the bar's middle line at y 32. The spacing of
    // 132 belongs to the 1600 width, so a change to one needs the other.
    for (int i = 0; i < 12; ++i)
        p.Flat(Motifs::Sparkle(70 + i * 132, 32, 26), White, 0.9);
    return Sprite{name, doc.Text()};
}

Sprite SplashFront(const WorldStyle& world)
{
    SvgDocument doc(1200, 220);
    Painter p(doc, world, 8);
    // The points at x 100 and 1100 lie 40 inside the ribbon's ends, which cuts a swallowtail notch
    // into both.
    const Shape ribbon =
        Shape::Path("M60 30 L1140 30 L1100 110 L1140 190 L60 190 L100 110 Z", Box{60, 30, 1080, 160});
    p.DropShadow(ribbon, 0, 10, 0.3);
    p.Solid(ribbon, world.Header, Finish().Spot(Box{160, 40, 400, 18}));
    p.Line("M120 56 L1080 56 M120 164 L1080 164", world.Header.Lighter(0.45), 6, 0.8);
    return Sprite{"SplashFront", doc.Text()};
}

// Strokes and shapes are fractions of size, so the same picture serves different canvases; at 72
// the halo's radius is 23.04 and the star's line is 3.6 wide.
Sprite Sparkle(const WorldStyle& world, const char* name, double size, Color colour)
{
    SvgDocument doc(size, size);
    Painter p(doc, world, size * 0.06);
    p.Flat(Shape::Circle(size / 2, size / 2, size * 0.32), colour, 0.3);
    p.Solid(Motifs::Sparkle(size / 2, size / 2, size * 0.9), colour,
            Finish().Line(size * 0.05).NoHighlight());
    p.Flat(Motifs::Sparkle(size / 2, size / 2, size * 0.4), White, 0.9);
    return Sprite{name, doc.Text()};
}

Sprite Rays(const WorldStyle& world)
{
    SvgDocument doc(640, 640);
    Painter p(doc, world, 0);
    // The gradient shares its centre and its radius of 320 with the wedges and fades to nothing
    // there, so their straight outer edges do not show as cuts.
    const auto paint = doc.RadialGradient(
        320, 320, 320,
        {{0, Color::Hex(0xfff6c8), 0.9}, {0.6, Color::Hex(0xffe38a), 0.45}, {1, Color::Hex(0xffe38a), 0}});
    for (int i = 0; i < 12; ++i)
    {
        // Twelve wedges, each 12 degrees wide with 18 degree gaps. Using sine for x and minus
        // cosine for y puts 0 degrees at the top and turns clockwise, so wedge 3 points right.
        const double a0 = (i * 30 - 6) * std::numbers::pi / 180, a1 = (i * 30 + 6) * std::numbers::pi / 180;
        p.Painted(Shape::Path(fmt::format("M320 320 L{} {} L{} {} Z", N::Num(320 + 320 * std::sin(a0)),
                                          N::Num(320 - 320 * std::cos(a0)), N::Num(320 + 320 * std::sin(a1)),
                                          N::Num(320 - 320 * std::cos(a1))),
                              Box{}),
                  paint, 0);
    }
    return Sprite{"EffectRays", doc.Text()};
}
} // namespace

Sprite EffectArt::Wheel(const WorldStyle& world, const std::vector<Sprite>& icons)
{
    SvgDocument doc(640, 640);
    Painter p(doc, world, 8);
    // The sectors stop at radius 290 inside a disc of 306, which leaves a 16 wide rim for the
    // lights.
    const double c = 320, r = 290;
    p.Flat(Shape::Circle(c, c + 10, 306), world.Outline, 0.3);
    p.Solid(Shape::Circle(c, c, 306), Color::Hex(0xb9773f), Finish().NoHighlight());
    // Colours, icon names and captions are parallel arrays indexed by sector. Reordering one alone
    // would show a reward under the wrong picture, and their length must match the loop's six
    // steps of 60 degrees.
    const Color colours[] = {world.Jewels[0], world.Jewels[1], world.Jewels[2],
                             world.Jewels[3], world.Jewels[4], world.Jewels[5]};
    // Sector rewards in sector order: 4 h of income, 4 loot boxes, 20 gems, an income boost,
    // 24 h of income, a speed boost.
    const char* iconNames[] = {"IconTimeWarp",    "IconLootBox",  "IconGem",
                               "IconIncomeBoost", "IconTimeWarp", "IconSpeedBoost"};
    const char* captions[] = {"x4", "x4", "20", "", "24", ""};
    for (int i = 0; i < 6; ++i)
    {
        // Half a sector either side of i x 60 degrees. Sector 0 runs from -30 to 30, so its outer
        // corners come out near (175, 68.9) and (465, 68.9).
        const double a0 = (i * 60 - 30) * std::numbers::pi / 180, a1 = (i * 60 + 30) * std::numbers::pi / 180;
        const Shape sector =
            Shape::Path(fmt::format("M{0} {0} L{1} {2} A{3} {3} 0 0 1 {4} {5} Z", N::Num(c),
                                    N::Num(c + r * std::sin(a0)), N::Num(c - r * std::cos(a0)), N::Num(r),
                                    N::Num(c + r * std::sin(a1)), N::Num(c - r * std::cos(a1))),
                        Box{0, 0, 640, 640});
        p.Flat(sector, colours[i]);
        // Tints the anticlockwise half of the sector: (a0 + a1) / 2 is the sector's middle, so
        // this wedge covers 30 of its 60 degrees.
        p.Flat(Shape::Path(fmt::format("M{0} {0} L{1} {2} A{3} {3} 0 0 1 {4} {5} Z", N::Num(c),
                                       N::Num(c + r * std::sin(a0)), N::Num(c - r * std::cos(a0)), N::Num(r),
                                       N::Num(c + r * std::sin((a0 + a1) / 2)),
                                       N::Num(c - r * std::cos((a0 + a1) / 2))),
                           Box{}),
               White, 0.12);
        // Comes after both fills, which would otherwise paint over the inner half of the line.
        p.Outline(sector, 6);
        // Icon and caption are laid out as if for the top sector, then turned about the hub, so
        // they stand upright when their sector is at the top.
        doc.BeginGroup(fmt::format("transform=\"rotate({} {} {})\"", i * 60, N::Num(c), N::Num(c)));
        // The prefix differs per sector because IconTimeWarp is embedded twice; with one prefix
        // its ids would clash inside this document.
        Place(doc, Find(icons, iconNames[i]), c, c - 196, 104, fmt::format("w{}_", i));
        if (captions[i][0] != '\0')
            p.Text(captions[i], c, c - 112, 34, White);
        doc.EndGroup();
    }
    // Rim lights and the hub.
    for (int i = 0; i < 18; ++i)
    {
        // Lights stand 20 degrees apart, starting at 10. That puts one on each sector border (30,
        // 90, 150 and so on) and none at the very top. Radius 298 is the middle of the rim.
        const double a = i * 20 * std::numbers::pi / 180 + std::numbers::pi / 18;
        p.Solid(Shape::Circle(c + 298 * std::sin(a), c - 298 * std::cos(a), 9), Color::Hex(0xfff1a8),
                Finish().Line(4).NoHighlight());
    }
    // Covers the point where the sectors meet, so it has to follow the loop.
    p.Solid(Shape::Circle(c, c, 54), Gold, Finish().Spot(Box{c - 34, c - 42, 30, 12}));
    Motifs::DrawStar(p, c, c + 2, 30, White);
    return Sprite{"LuckySpinWheel", doc.Text()};
}

Sprite EffectArt::Narrator(const WorldStyle& world)
{
    SvgDocument doc(420, 520);
    Painter p(doc, world, 8);
    // These defaults serve worlds whose key matches neither branch below. Such a world still gets
    // the dragon build, with wings, gold horns and two eyes, because only the monsters key selects
    // the other one.
    Color body = world.Accent, belly = Color::Hex(0xffe6b8);
    if (world.Key == "monsters")
    {
        body = world.Accent;
        belly = Color::Hex(0xd9c9f5);
    }
    else if (world.Key == "babydragons")
    {
        body = world.Accent2;
        belly = Color::Hex(0xfff3e0);
    }
    // Wings (dragons) or little horns first, behind the body.
    if (world.Key != "monsters")
    {
        for (bool right : {false, true})
        {
            // Mirrors the wing about the canvas's middle: the same offsets count from x 0 going
            // right or from x 420 going left, so 130 becomes 290. The Box needs its own left edge,
            // as mirroring swaps left and right.
            const double s = right ? -1 : 1, x = right ? 420 : 0;
            p.Solid(Shape::Path(fmt::format("M{0} 300 Q{1} 200 {2} 190 Q{3} 250 {4} 270 Q{5} 290 {0} 330 Z",
                                            N::Num(x + s * 130), N::Num(x + s * 40), N::Num(x + s * 20),
                                            N::Num(x + s * 50), N::Num(x + s * 60), N::Num(x + s * 90)),
                                Box{right ? 290.0 : 20.0, 190, 110, 140}),
                    body.Darker(0.15), Finish().NoHighlight());
        }
    }
    // Tail.
    p.Solid(
        Shape::Path("M300 460 Q390 450 380 380 Q400 420 410 400 Q420 470 320 490 Z", Box{300, 380, 120, 110}),
        body.Darker(0.08), Finish().NoHighlight());
    // Body and belly.
    p.Solid(Shape::Ellipse(210, 400, 130, 110), body, Finish().Spot(Box{120, 320, 50, 22}));
    p.Solid(Shape::Ellipse(210, 420, 80, 76), belly, Finish().Line(6).NoHighlight());
    // Feet.
    p.Solid(Shape::Ellipse(150, 500, 44, 18), body.Darker(0.1), Finish().Line(6).NoHighlight());
    p.Solid(Shape::Ellipse(270, 500, 44, 18), body.Darker(0.1), Finish().Line(6).NoHighlight());
    // Head.
    if (world.Key == "monsters")
    {
        for (bool right : {false, true})
        {
            // The horns spread from bases on both sides of x 210, with tips at 80 and 340. The
            // head is painted later and hides their lower ends.
            const double x = right ? 300 : 120, s = right ? 1 : -1;
            p.Solid(Shape::Path(fmt::format("M{0} 110 Q{1} 40 {2} 20 Q{3} 70 {4} 120 Z", N::Num(x - s * 20),
                                            N::Num(x + s * 10), N::Num(x + s * 40), N::Num(x + s * 30),
                                            N::Num(x + s * 30)),
                                Box{x - 40, 20, 80, 100}),
                    Color::Hex(0xfff1d0), Finish().Line(6).NoHighlight());
        }
    }
    else
    {
        for (bool right : {false, true})
        {
            const double x = right ? 280 : 140, s = right ? 1 : -1;
            p.Solid(Shape::Path(fmt::format("M{0} 100 Q{1} 50 {2} 30 Q{3} 80 {4} 110 Z", N::Num(x - s * 18),
                                            N::Num(x), N::Num(x + s * 26), N::Num(x + s * 24),
                                            N::Num(x + s * 22)),
                                Box{x - 30, 30, 60, 80}),
                    Gold, Finish().Line(6).NoHighlight());
        }
    }
    p.Solid(Shape::Ellipse(210, 190, 150, 125), body, Finish().Spot(Box{100, 90, 70, 28}));
    // Eyes: one big eye for the monster, two for the dragons.
    auto eye = [&](double x, double y, double r)
    {
        // Offsets are fractions of the radius, so one drawing serves both eye sizes. The pupil
        // stays within the white and the glint within the pupil; at r 56 the pupil's radius is
        // 30.8.
        p.Solid(Shape::Circle(x, y, r), White, Finish().Line(6).NoHighlight());
        p.Flat(Shape::Circle(x + r * 0.15, y + r * 0.1, r * 0.55), world.Outline);
        p.Flat(Shape::Circle(x + r * 0.3, y - r * 0.12, r * 0.2), White);
    };
    if (world.Key == "monsters")
        eye(210, 170, 56);
    else
    {
        eye(160, 175, 38);
        eye(262, 175, 38);
    }
    // Cheeks and a wide smile.
    p.Flat(Shape::Ellipse(120, 230, 22, 12), Color::Hex(0xff7a9a), 0.6);
    p.Flat(Shape::Ellipse(300, 230, 22, 12), Color::Hex(0xff7a9a), 0.6);
    // Two curves between the same corners both bend down, the lower one further, which leaves a
    // crescent from about y 244 to 263 at its middle.
    p.Solid(Shape::Path("M170 236 Q210 290 250 236 Q210 252 170 236 Z", Box{170, 236, 80, 40}),
            Color::Hex(0x9c2f45), Finish().Line(6).NoHighlight());
    // A waving arm and a teacher's scarf in the world's second colour.
    p.Solid(
        Shape::Path("M320 350 Q380 300 372 240 Q392 236 398 256 Q400 320 336 380 Z", Box{320, 236, 80, 144}),
        body, Finish().Line(7).NoHighlight());
    // The hand caps the arm's end, so it follows the arm.
    p.Solid(Shape::Circle(386, 240, 20), body, Finish().Line(7).NoHighlight());
    // Lies over body and head; at the middle it spans about y 320 to 347, just below the chin at
    // 315.
    p.Solid(Shape::Path("M110 300 Q210 340 310 300 L316 326 Q210 368 104 326 Z", Box{104, 300, 212, 68}),
            world.Accent2, Finish().NoHighlight());
    p.Solid(Shape::Path("M130 320 L116 400 L150 396 L160 330 Z", Box{116, 320, 44, 80}),
            world.Accent2.Darker(0.1), Finish().NoHighlight());
    // Sits on the middle of the scarf, so it must come last.
    if (world.Key == "babydragons")
        p.Flat(Motifs::Heart(210, 332, 26), Color::Hex(0xff7aa0));
    return Sprite{"NarratorCharacter", doc.Text()};
}

// The icons must include the five names the wheel asks for; otherwise its exception leaves here
// before the other sprites are drawn.
std::vector<Sprite> EffectArt::Make(const WorldStyle& world, const std::vector<Sprite>& icons)
{
    std::vector<Sprite> sprites;
    sprites.push_back(Wheel(world, icons));
    sprites.push_back(Pointer(world));
    sprites.push_back(Ufo(world));
    sprites.push_back(Band(world, "SplashBand1", world.Accent, 300));
    sprites.push_back(Band(world, "SplashBand2", world.Accent2, 240));
    sprites.push_back(Band(world, "SplashBand3", world.Accent3, 200));
    sprites.push_back(Stripe(world, "SplashStripeType1", Color::Hex(0xffc21a)));
    sprites.push_back(Stripe(world, "SplashStripeType2", Color::Hex(0x3fd0e0)));
    sprites.push_back(SplashFront(world));
    sprites.push_back(Sparkle(world, "SplashFlyingItem", 72, Color::Hex(0xfff1a8)));
    sprites.push_back(Sparkle(world, "EffectStar", 64, Color::Hex(0xffe38a)));
    sprites.push_back(Rays(world));
    sprites.push_back(Narrator(world));
    return sprites;
}

} // namespace ZembraClicker::UiGen
