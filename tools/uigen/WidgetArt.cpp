/*
 * Draws one world's widgets as SVG text. The drawing functions share a pattern: open an
 * SvgDocument of the sprite's pixel size, paint shapes through a Painter from back to front, and
 * return the document's text under the sprite's name. WidgetArt::Make calls them in turn and
 * collects the results, so the functions share no state and their order only sets the order of the
 * returned list. Most colours come from the WorldStyle, while those that carry a fixed meaning,
 * such as close or affordable, are the same in each world.
 */
#include "WidgetArt.h"

#include "Motifs.h"
#include "Painter.h"
#include "PathBuilder.h"

#include <fmt/format.h>

namespace ZembraClicker::UiGen
{

namespace
{
using N = SvgDocument;
const Color White(255, 255, 255);

// Panels keep every detail inside a corner-radius margin, so a nine-slice stretches only flat fill.
Sprite Panel(const WorldStyle& world, const char* name, double w, double h, double radius, Color fill,
             bool shadow, bool sliced = false)
{
    SvgDocument doc(w, h);
    // The margin spans the 8 pixel padding, the corner radius and 2 pixels to spare; a radius of
    // 34 gives 44. It only matters for sliced panels, where it becomes the border that must not
    // stretch.
    const double margin = 8 + radius + 2;
    // A sliced panel keeps its frame and lip as drawn at any size (a tall box would stretch them).
    if (sliced)
        doc.SetBorder(margin);
    Painter p(doc, world, 7);
    // With a shadow the body gives up 10 pixels at the bottom, so the shadow, shifted down by the
    // same amount, still ends inside the picture. For a 480 by 480 window the body is 464 by 454.
    const double pad = 8, drop = shadow ? 10 : 0;
    const Shape body = Shape::Rect(pad, pad, w - 2 * pad, h - 2 * pad - drop, radius);
    if (shadow)
        p.DropShadow(body, 0, drop, 0.3);
    // Fill first, then lip, then outline: the outline has to come last so that neither of the
    // others covers its inner edge.
    p.Flat(body, fill);
    // A lighter lip along the top edge, within the corner margin.
    p.Line(fmt::format("M{} {} L{} {}", N::Num(pad + radius), N::Num(pad + 12), N::Num(w - pad - radius),
                       N::Num(pad + 12)),
           fill.Lighter(0.6), 6, 0.8);
    p.Outline(body, 7);
    return Sprite{name, doc.Text()};
}

Sprite Header(const WorldStyle& world)
{
    SvgDocument doc(560, 130);
    Painter p(doc, world, 7);
    // Ribbon ends folded behind the middle band.
    for (bool right : {false, true})
    {
        // The right end is the left one mirrored: x starts at 560 and each offset is subtracted.
        // The ends reach from 0 to 90 and from 470 to 560, so each runs 40 pixels under the band,
        // which spans 50 to 510. The last point, 28 pixels in at y 79, lies halfway between 44 and
        // 114 and cuts the notch.
        const double s = right ? -1 : 1, x0 = right ? 560 : 0;
        p.Solid(
            Shape::Polygon({{x0, 44}, {x0 + s * 90, 44}, {x0 + s * 90, 114}, {x0, 114}, {x0 + s * 28, 79}}),
            world.Header.Darker(0.25), Finish().NoHighlight());
    }
    const Shape band = Shape::Rect(50, 16, 460, 86, 26);
    p.DropShadow(band, 0, 8, 0.25);
    p.Solid(band, world.Header, Finish().Spot(Box{80, 24, 150, 14}));
    return Sprite{"PanelHeader", doc.Text()};
}

struct ButtonColours
{
    const char* Name;
    Color Face;
};

// Draws a button as a darker base with the face on top; the strip of base left visible below the
// face is the lip. Pressing only moves the face: it keeps its 102 pixel height in both looks and
// the base keeps its bottom edge, so swapping the two sprites does not make the button jump.
Sprite Button(const WorldStyle& world, const std::string& name, Color face, bool pressed)
{
    const double w = 300, h = 136, radius = 44, lip = pressed ? 6 : 18;
    SvgDocument doc(w, h);
    Painter p(doc, world, 7);
    // Released, the lip is 18, top is 8 and the base is 120 high; pressed, the lip is 6, top is 20
    // and the base is 108 high. Both bases end at 128, and the face sits 12 pixels lower when
    // pressed. A change to either lip value must keep using the same 18 here and in the two
    // rectangles below.
    const double top = 8 + (18 - lip); // the face sinks as the lip shrinks
    const Shape base = Shape::Rect(8, top, w - 16, h - 16 - (18 - lip), radius);
    p.DropShadow(base, 0, pressed ? 2 : 6, 0.25);
    p.Flat(base, face.Darker(0.38));
    p.Outline(base, 7);
    const Shape faceShape = Shape::Rect(8, top, w - 16, h - 16 - (18 - lip) - lip, radius);
    p.Solid(faceShape, face, Finish().Shade(0.7).Spot(Box{40, top + 10, 90, 16}));
    // The small glint is left out of the pressed look, which also has a shorter shadow.
    if (!pressed)
        p.Flat(Shape::Circle(w - 48, top + 22, 7), White, 0.7);
    return Sprite{name, doc.Text()};
}

Sprite Tab(const WorldStyle& world, bool active)
{
    SvgDocument doc(260, 116);
    Painter p(doc, world, 7);
    const Color fill = active ? world.PanelFill : world.Header.Darker(0.15);
    PathBuilder path;
    // Only the top corners are rounded; the sides run straight down to y 112, where the tab meets
    // the panel. The box given with the path must match its extent, here 8 to 252 across and 8 to
    // 112 down.
    path.M(8, 112).L(8, 40).Q(8, 8, 40, 8).L(220, 8).Q(252, 8, 252, 40).L(252, 112).Z();
    const Shape tab = Shape::Path(path.Text(), Box{8, 8, 244, 104});
    p.Solid(tab, fill, Finish().Shade(active ? 0.9 : 0.6).Spot(Box{34, 16, 70, 12}));
    // Painted after the tab so that it covers the outline along the bottom edge. It spans 12 to
    // 248, inside the tab's sides at 8 and 252, which leaves the side outlines standing.
    if (active)
        p.Flat(Shape::Rect(12, 100, 236, 16, 0), fill); // blends into the panel below
    return Sprite{active ? "TabActive" : "TabInactive", doc.Text()};
}

Sprite CloseButton(const WorldStyle& world)
{
    SvgDocument doc(124, 124);
    Painter p(doc, world, 7);
    p.DropShadow(Shape::Circle(62, 60, 52), 0, 6, 0.3);
    // The dark disc sits 6 pixels lower than the bright one drawn over it, so only a crescent
    // shows at the bottom as the button's thickness.
    p.Flat(Shape::Circle(62, 62, 52), Color::Hex(0xa8182e));
    p.Solid(Shape::Circle(62, 56, 52), Color::Hex(0xe8384f), Finish().Spot(Box{34, 18, 34, 14}));
    Motifs::DrawCross(p, 62, 56, 52, White);
    return Sprite{"ButtonClose", doc.Text()};
}

Sprite RoundButton(const WorldStyle& world)
{
    SvgDocument doc(156, 156);
    Painter p(doc, world, 7);
    p.DropShadow(Shape::Circle(78, 76, 66), 0, 8, 0.3);
    // Same layering as the close button, with an offset of 8 pixels and colours derived from the
    // world's accent. The thin ring drawn last lies inside the face, at radius 52 of 66.
    p.Flat(Shape::Circle(78, 80, 66), world.Accent.Darker(0.4));
    p.Solid(Shape::Circle(78, 72, 66), world.Accent, Finish().Shade(0.72).Spot(Box{40, 20, 44, 16}));
    p.Outline(Shape::Circle(78, 72, 52), 4, world.Accent.Lighter(0.3));
    return Sprite{"ButtonRound", doc.Text()};
}

// Draws the empty trough that the separate fill sprite is laid over. The faint white strip goes on
// before the outline, so the frame's edge stays unbroken.
Sprite ProgressFrame(const WorldStyle& world)
{
    SvgDocument doc(440, 72);
    Painter p(doc, world, 7);
    const Shape frame = Shape::Rect(6, 6, 428, 56, 28);
    p.DropShadow(frame, 0, 5, 0.3);
    p.Flat(frame, world.Outline.Lighter(0.12));
    p.Flat(Shape::Rect(16, 14, 408, 16, 8), White, 0.12);
    p.Outline(frame, 7);
    return Sprite{"ProgressBarFrame", doc.Text()};
}

Sprite ProgressFill(const WorldStyle& world)
{
    SvgDocument doc(420, 44);
    // The fill has no outline of its own, set both here and in the Finish, because the frame
    // sprite already supplies one.
    Painter p(doc, world, 0);
    // Chosen by the bundle key, not the display name, so the spelling must match WorldStyle::Key
    // exactly. A world not named here gets its Accent2.
    const Color fill = world.Key == "monsters"      ? world.Accent3
                       : world.Key == "babydragons" ? Color::Hex(0x7fd9b2)
                                                    : world.Accent2;
    p.Solid(Shape::Rect(2, 2, 416, 40, 20), fill, Finish().Line(0).Shade(0.6).Spot(Box{24, 6, 372, 8}));
    return Sprite{"ProgressBarFill", doc.Text()};
}

// Draws a round badge whose mark picks its content: 'v' becomes a drawn tick, '*' a drawn star, a
// space leaves the disc blank, and another character, such as '!', is set as text.
Sprite Badge(const WorldStyle& world, const char* name, Color colour, char mark)
{
    SvgDocument doc(72, 72);
    Painter p(doc, world, 5);
    p.Solid(Shape::Circle(36, 36, 30), colour, Finish().Spot(Box{18, 12, 18, 9}));
    if (mark == 'v')
        Motifs::DrawTick(p, 36, 38, 34, White);
    else if (mark == '*')
        Motifs::DrawStar(p, 36, 37, 17, Color::Hex(0xfff2a0));
    else if (mark != ' ')
        p.Text(std::string(1, mark), 36, 37, 34, White);
    return Sprite{name, doc.Text()};
}

// The two states differ in size as well as colour: the lit dot has a radius of 15, the unlit one
// 12, on the same 40 pixel canvas so that a row keeps its spacing.
Sprite Dot(const WorldStyle& world, bool on)
{
    SvgDocument doc(40, 40);
    Painter p(doc, world, 4);
    if (on)
        p.Solid(Shape::Circle(20, 20, 15), world.Accent2, Finish().Line(4).Spot(Box{11, 9, 9, 5}));
    else
    {
        p.Flat(Shape::Circle(20, 20, 12), world.PanelInner);
        p.Outline(Shape::Circle(20, 20, 12), 4);
    }
    return Sprite{on ? "DotOn" : "DotOff", doc.Text()};
}

Sprite PriceTag(const WorldStyle& world, bool affordable)
{
    SvgDocument doc(240, 100);
    Painter p(doc, world, 6);
    const Color colour = affordable ? Color::Hex(0x43b94a) : Color::Hex(0x9a94a6);
    PathBuilder tag;
    tag.M(40, 10).L(214, 10).Q(230, 10, 230, 26).L(230, 70).Q(230, 86, 214, 86).L(40, 86).L(10, 48).Z();
    // The box repeats the path's extent, 10 to 230 across and 10 to 86 down, and has to follow if
    // the points move.
    const Shape shape = Shape::Path(tag.Text(), Box{10, 10, 220, 76});
    p.DropShadow(shape, 0, 6, 0.25);
    p.Solid(shape, colour, Finish().Spot(Box{52, 16, 70, 10}));
    p.Flat(Shape::Circle(36, 48, 8), world.Outline);
    // The mark tells the two apart without colour: a tick for affordable, a lock otherwise.
    if (affordable)
        Motifs::DrawTick(p, 206, 48, 26, White);
    else
    {
        // The shackle is a rounded outline whose radius is half its width. The lock's body is
        // drawn second and starts at y 42, hiding the shackle's lower part, which reaches down to
        // 50.
        p.Outline(Shape::Rect(198, 32, 16, 18, 8), 4, White);
        p.Flat(Shape::Rect(194, 42, 24, 18, 4), White);
    }
    return Sprite{affordable ? "PriceTagPositive" : "PriceTagNegative", doc.Text()};
}

Sprite SpeechBubble(const WorldStyle& world)
{
    SvgDocument doc(660, 300);
    Painter p(doc, world, 7);
    PathBuilder bubble;
    // Runs clockwise from the top left. The tail interrupts the bottom edge: it leaves at x 150,
    // goes to its tip at 70, 290 and returns at x 96, which is why the box below is 278 high
    // although the bubble itself ends at y 244.
    bubble.M(60, 12)
        .L(600, 12)
        .Q(648, 12, 648, 60)
        .L(648, 196)
        .Q(648, 244, 600, 244)
        .L(150, 244)
        .L(70, 290)
        .L(96, 244)
        .L(60, 244)
        .Q(12, 244, 12, 196)
        .L(12, 60)
        .Q(12, 12, 60, 12)
        .Z();
    const Shape shape = Shape::Path(bubble.Text(), Box{12, 12, 636, 278});
    p.DropShadow(shape, 0, 8, 0.25);
    p.Flat(shape, White);
    p.Line("M60 30 L600 30", world.PanelInner, 6, 0.8);
    p.Outline(shape, 7);
    return Sprite{"NarratorBubble", doc.Text()};
}
} // namespace

std::vector<Sprite> WidgetArt::Make(const WorldStyle& world)
{
    std::vector<Sprite> sprites;
    sprites.push_back(Panel(world, "PanelWindow", 480, 480, 56, world.PanelFill, true));
    sprites.push_back(Panel(world, "PanelInner", 320, 220, 34, world.PanelInner, false, true));
    sprites.push_back(Panel(world, "PanelRow", 640, 190, 40, Color(255, 255, 255), true));
    sprites.push_back(Header(world));
    // These three get both looks from the loop. The grey button is added separately because it has
    // no pressed sprite, and the purple pair is added by hand.
    const ButtonColours buttons[] = {{"ButtonGreen", Color::Hex(0x49c24f)},
                                     {"ButtonBlue", Color::Hex(0x3d8fe8)},
                                     {"ButtonOrange", Color::Hex(0xf7931e)}};
    for (const auto& button : buttons)
    {
        sprites.push_back(Button(world, button.Name, button.Face, false));
        sprites.push_back(Button(world, std::string(button.Name) + "Pressed", button.Face, true));
    }
    sprites.push_back(Button(world, "ButtonGrey", Color::Hex(0xa7a3ad), false));
    sprites.push_back(Button(world, "ButtonPurple", Color::Hex(0x9b59d6), false));
    sprites.push_back(Button(world, "ButtonPurplePressed", Color::Hex(0x9b59d6), true));
    sprites.push_back(Tab(world, true));
    sprites.push_back(Tab(world, false));
    sprites.push_back(CloseButton(world));
    sprites.push_back(RoundButton(world));
    sprites.push_back(ProgressFrame(world));
    sprites.push_back(ProgressFill(world));
    sprites.push_back(Badge(world, "BadgeAttention", Color::Hex(0xe8283c), '!'));
    sprites.push_back(Badge(world, "BadgeReady", Color::Hex(0x37b24d), 'v'));
    sprites.push_back(Badge(world, "BadgeStar", Color::Hex(0xf08c00), '*'));
    sprites.push_back(Badge(world, "BadgeCount", Color::Hex(0xe8283c), ' '));
    sprites.push_back(Dot(world, true));
    sprites.push_back(Dot(world, false));
    sprites.push_back(PriceTag(world, true));
    sprites.push_back(PriceTag(world, false));
    sprites.push_back(SpeechBubble(world));
    return sprites;
}

} // namespace ZembraClicker::UiGen
