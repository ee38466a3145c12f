/*
 * Draws a room as SVG sprites: one 1080 by 1920 background and one picture for each listed skin of
 * each item. Make calls Background and then Item, and both take their colours from LookOf. KindOf
 * turns an item id into a size, a standing flag and a draw function, so the ledges in the
 * background use the same sizes as the item pictures. Item passes an ItemContext to the draw
 * function, which varies shapes and colours by skin. Painting runs from back to front, so moving a
 * call changes what covers what.
 */
#include "RoomArt.h"

#include "Motifs.h"
#include "Painter.h"
#include "PathBuilder.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace ZembraClicker::UiGen
{

namespace
{
using N = SvgDocument;
const Color White(255, 255, 255);
const Color Gold = Color::Hex(0xffc21a);

// One room's palette and wallpaper choice. The draw functions mostly reach the cloth and wood
// colours through ItemContext, which adjusts them for the skin.
struct RoomLook
{
    Color Wall;
    Color Floor;
    Color Wood;
    Color Cloth;  // skin 1
    Color Cloth2; // skin 2
    Color Royal;  // skin 3
    int Pattern;  // wallpaper: 0 stripes, 1 dots, 2 diamonds, 3 bricks, 4 stars, 5 arches
};

// Room ids count from 1 and the looks repeat after six rooms, so room 7 looks like room 1. Room 3
// has k = 2: it takes jewels 2, 4 and 0 for its three cloths and wallpaper 2, the diamonds. Jewels
// therefore needs at least six entries.
RoomLook LookOf(const WorldStyle& world, int roomId)
{
    const auto& j = world.Jewels;
    const std::size_t k = static_cast<std::size_t>(roomId - 1);
    Color wall, floor;
    if (world.Key == "monsters")
    {
        const Color walls[] = {Color::Hex(0x4a2f78), Color::Hex(0x2f5f6e), Color::Hex(0x5a2f5e),
                               Color::Hex(0x30406e), Color::Hex(0x3e6e3a), Color::Hex(0x4e2a4a)};
        wall = walls[k % 6];
        floor = Color::Hex(0x3a2a48);
    }
    else if (world.Key == "babydragons")
    {
        const Color walls[] = {Color::Hex(0xffe3d6), Color::Hex(0xdff5ea), Color::Hex(0xe9e0ff),
                               Color::Hex(0xfff3c8), Color::Hex(0xffe0ec), Color::Hex(0xdcefff)};
        wall = walls[k % 6];
        floor = Color::Hex(0xf0d9c0);
    }
    else
    {
        // A world with any other key gets these walls and the brown floor.
        const Color walls[] = {Color::Hex(0xf3d3a8), Color::Hex(0xc9e3c8), Color::Hex(0xf0c0b8),
                               Color::Hex(0xd8c8e8), Color::Hex(0xf6e0a0), Color::Hex(0xb8d0e8)};
        wall = walls[k % 6];
        floor = Color::Hex(0xb7794a);
    }
    // The values are matched to the fields by position. Several neighbours are colours, so a
    // swapped pair would still compile and only show in the pictures.
    return RoomLook{wall,
                    floor,
                    world.Key == "babydragons" ? Color::Hex(0xe8b98a) : Color::Hex(0x9a5b32),
                    j[k % 6],
                    j[(k + 2) % 6],
                    j[(k + 4) % 6],
                    static_cast<int>(k % 6)};
}

// Each item id's kind: its picture's size and whether it stands on something (a floor or a ledge)
// rather than lying on the floor or hanging on the wall.
struct ItemContext;
struct ItemKind
{
    double W;
    double H;
    bool Stands;
    // A plain function pointer, so a draw function has no state beyond the context it receives.
    // The forward declaration is enough here, as the struct is defined further down, before the
    // draw functions use it.
    void (*Draw)(ItemContext&);
};
// Declared early because Background needs the sizes, and defined after the draw functions because
// its table names them.
ItemKind KindOf(int itemId);

// ---- background ---------------------------------------------------------------------------------

void Wallpaper(Painter& p, const RoomLook& look, double floorY)
{
    // Slightly darker than the wall, so the pattern stays quiet behind the furniture.
    const Color ink = look.Wall.Darker(0.12);
    // Only the star pattern draws numbers from this; the other patterns sit on fixed grids.
    Rng rng(static_cast<std::uint64_t>(look.Pattern) + 5);
    switch (look.Pattern)
    {
    case 0:
        for (int i = 0; i < 12; ++i)
            p.Flat(Shape::Rect(i * 96 + 24, 0, 44, floorY, 0), ink, 0.5);
        break;
    case 1:
        // Odd rows shift by 45, half a column. The last row may reach past floorY: with 1020 it is
        // row 11, centred at 1030. That does no harm, as the skirting board and floor are painted
        // over it later.
        for (int row = 0; row * 90 < floorY; ++row)
            for (int col = 0; col < 13; ++col)
                p.Flat(Shape::Circle(col * 90 + (row % 2) * 45, row * 90 + 40, 12), ink, 0.6);
        break;
    case 2:
        for (int row = 0; row * 120 < floorY; ++row)
            for (int col = 0; col < 10; ++col)
            {
                // Centre of a diamond, with odd rows moved half a column, 60, to stagger them.
                const double x = col * 120 + (row % 2) * 60, y = row * 120 + 60;
                p.Flat(Shape::Polygon({{x, y - 30}, {x + 22, y}, {x, y + 30}, {x - 22, y}}), ink, 0.6);
            }
        break;
    case 3:
        // Columns start at -1 so that the shifted rows have no gap at the left: their first brick
        // spans -70 to 70.
        for (int row = 0; row * 70 < floorY; ++row)
            for (int col = -1; col < 10; ++col)
                p.Outline(Shape::Rect(col * 140 + (row % 2) * 70, row * 70, 140, 70, 6), 4, ink);
        break;
    case 4:
        // The ranges keep star centres 20 from the sides and top, and 40 above the floor line.
        for (int i = 0; i < 40; ++i)
            p.Flat(Motifs::Star(rng.Range(20, 1060), rng.Range(20, floorY - 40), rng.Range(12, 22), 6), ink,
                   0.7);
        break;
    default:
        for (int col = 0; col < 5; ++col)
        {
            // Left edge of an arch 180 wide. Its sides rise from the floor to 260, and two curves
            // meet at the top, 90 further in at 140. The empty box is fine only because Flat
            // doesn't read a shape's bounds.
            const double x = col * 240 + 30;
            p.Flat(Shape::Path(fmt::format("M{0} {1} L{0} 260 Q{0} 140 {2} 140 Q{3} 140 {3} 260 L{3} {1} Z",
                                           N::Num(x), N::Num(floorY), N::Num(x + 90), N::Num(x + 180)),
                               Box{}),
                   ink, 0.45);
        }
        break;
    }
}
} // namespace

// Pads the id to two digits, so room 3 becomes Room_03; longer ids are not cut.
std::string RoomArt::AtlasName(int roomId)
{
    return fmt::format("Room_{:02}", roomId);
}
std::string RoomArt::BackgroundName(int roomId)
{
    return fmt::format("back_{:02}", roomId);
}
// The three ids always come in the order room, item, skin: room 2, item 7, skin 1 gives
// room_items_02_07_01.
std::string RoomArt::ItemName(int roomId, int itemId, int skinId)
{
    return fmt::format("room_items_{:02}_{:02}_{:02}", roomId, itemId, skinId);
}

// Paints the wall, trims, floor and pillars, and then the ledges, so that ledges lie over the
// wallpaper. The items themselves are not drawn here; only their ids and positions are read, to
// find where a ledge is needed.
Sprite RoomArt::Background(const WorldStyle& world, const RoomLayout& room)
{
    const int roomId = room.RoomId;
    SvgDocument doc(1080, 1920);
    Painter p(doc, world, 8);
    const auto look = LookOf(world, roomId);
    const double floorY = 1020;
    // The outline of 0 matters, because a negative width would put the default dark stroke around
    // the whole wall.
    p.Painted(
        Shape::Rect(0, 0, 1080, floorY, 0),
        doc.LinearGradient(0, 0, 0, floorY,
                           {{0, look.Wall.Darker(0.12)}, {0.4, look.Wall}, {1, look.Wall.Lighter(0.1)}}),
        0);
    Wallpaper(p, look, floorY);
    // Ceiling moulding and skirting board.
    p.Solid(Shape::Rect(-10, -10, 1100, 70, 0), look.Wood.Lighter(0.2), Finish().NoHighlight());
    // The board covers 980 to 1036, exactly where the floor begins. It starts at -10 and is 1100
    // wide, so its outline at the sides stays off the canvas.
    p.Solid(Shape::Rect(-10, floorY - 40, 1100, 56, 0), look.Wood, Finish().NoHighlight());
    // Floor: planks in perspective towards the back wall.
    p.Painted(
        Shape::Rect(-10, floorY + 16, 1100, 1920 - floorY, 0),
        doc.LinearGradient(0, floorY, 0, 1920, {{0, look.Floor.Darker(0.2)}, {1, look.Floor.Lighter(0.1)}}),
        0);
    // The seams are 80 apart at the back and 200 apart at the front, fanning out from the middle
    // at 540. For i = -3 a seam runs from x = 300 down to x = -60, past the left edge.
    for (int i = -6; i <= 6; ++i)
    {
        const double topX = 540 + i * 80, bottomX = 540 + i * 200;
        p.Line(fmt::format("M{} {} L{} 1920", N::Num(topX), N::Num(floorY + 16), N::Num(bottomX)),
               look.Floor.Darker(0.3), 4, 0.6);
    }
    // The gaps of 170, 220 and 260 grow towards the viewer, which supports the perspective.
    for (double y : {1150.0, 1320.0, 1540.0, 1800.0})
        p.Line(fmt::format("M0 {0} L1080 {0}", N::Num(y)), look.Floor.Darker(0.25), 3, 0.4);
    // Side pillars frame the room.
    for (double x : {0.0, 1020.0})
    {
        // Pillars cover -10 to 60 and 1010 to 1080. They come after the moulding and the skirting
        // board, so they stand in front of both.
        p.Solid(Shape::Rect(x - 10, 40, 70, floorY - 60, 0), look.Wood.Lighter(0.1), Finish().NoHighlight());
        p.Line(fmt::format("M{0} 60 L{0} {1}", N::Num(x + 25), N::Num(floorY - 40)), look.Wood.Lighter(0.4),
               6, 0.6);
    }
    // A soft light pool on the floor.
    p.Flat(Shape::Ellipse(540, 1500, 460, 200), White, 0.08);
    // A ledge on the wall under anything that stands above the floor, with two brackets.
    for (std::size_t i = 0; i < room.Items.size() && i < room.Positions.size(); ++i)
    {
        // Items and Positions are paired by index. The loop stops at the shorter list, so an item
        // without a position gets no ledge.
        const auto kind = KindOf(room.Items[i].RoomItemId);
        // Positions are in units of 100 pixels from the canvas centre, (540, 960), with y pointing
        // up. A lamp, 400 high, at (2, 3) has its centre at x = 740 and y = 660, and its ledge at
        // 660 + 200 - 12 = 848.
        const double centreX = 540 + room.Positions[i].first * 100;
        const double bottom = 960 - room.Positions[i].second * 100 + kind.H * 0.5 - 12;
        // Anything lower than 960 counts as standing on the floor. The same lamp at y = -1 would
        // come out at 1248 and be skipped.
        if (!kind.Stands || bottom > floorY - 60)
            continue;
        // The ledge reaches 24 past the picture on each side. The clamps still let it run 10 off
        // the canvas, so a cut ledge shows no end outline at the edge.
        const double left = std::max(-10.0, centreX - kind.W * 0.5 - 24);
        const double right = std::min(1090.0, centreX + kind.W * 0.5 + 24);
        // Brackets go first: they start at 26 below the ledge's top, and the board, 30 thick, then
        // covers their upper edge.
        for (double x : {left + (right - left) * 0.25, left + (right - left) * 0.75})
            p.Solid(Shape::Polygon({{x - 14, bottom + 26}, {x + 14, bottom + 26}, {x, bottom + 80}}),
                    look.Wood.Darker(0.1), Finish().NoHighlight());
        p.Solid(Shape::Rect(left, bottom, right - left, 30, 6), look.Wood.Lighter(0.15),
                Finish().NoHighlight());
    }
    // No room number on the wall: the title above shows it, and a plaque here would peek out
    // half under the room's money on some phones and hide under the title on others.
    return Sprite{BackgroundName(roomId), doc.Text()};
}

// ---- items --------------------------------------------------------------------------------------

namespace
{
// What a draw function gets for one picture. P and Look are references to locals of Item, so they
// are valid only during the Draw call. Skin is already reduced to 0 to 3, and W and H are the
// canvas size.
struct ItemContext
{
    Painter& P;
    const RoomLook& Look;
    int Skin;
    double W;
    double H;

    // Skin 0 is the first jewel mixed with a dull grey, skins 1 and 2 use a jewel each, and
    // whatever is left, skin 3, gets the royal colour.
    Color Cloth() const
    {
        switch (Skin)
        {
        case 0:
            return Look.Cloth.Mix(Color::Hex(0xb0a89c), 0.6);
        case 1:
            return Look.Cloth;
        case 2:
            return Look.Cloth2;
        default:
            return Look.Royal;
        }
    }
    // Skin 3 turns wooden parts to gold and skin 0 greys them, so a draw function needs no cases
    // of its own for this.
    Color Wood() const
    {
        return Skin == 3 ? Gold : Skin == 0 ? Look.Wood.Mix(Color::Hex(0xa89a88), 0.4) : Look.Wood;
    }
};

// Nothing clips the marks to the item, so callers pass a box that lies inside the painted body and
// call this after painting it. For stripes and dots the box also sets how many fit.
void Pattern(ItemContext& c, const Box& box)
{
    // Skin 1 carries stripes, skin 2 dots, skin 3 gold stars; skin 0 stays plain.
    if (c.Skin == 1)
    {
        for (double x = box.X + 14; x < box.Right() - 10; x += 26)
            c.P.Line(
                fmt::format("M{0} {1} L{0} {2}", N::Num(x), N::Num(box.Y + 10), N::Num(box.Bottom() - 10)),
                c.Cloth().Lighter(0.35), 6, 0.8);
    }
    else if (c.Skin == 2)
    {
        // The row number shifts every second row by 13, half a step. In the sofa's box, which
        // starts at y = 116, rows fall at 132 and 158; (132 - 116) / 26 truncates to 0 and (158 -
        // 116) / 26 to 1, so only the second one shifts.
        for (double y = box.Y + 16; y < box.Bottom() - 8; y += 26)
            for (double x = box.X + 16 + (static_cast<int>((y - box.Y) / 26) % 2) * 13; x < box.Right() - 8;
                 x += 26)
                c.P.Flat(Shape::Circle(x, y, 5), White, 0.75);
    }
    else if (c.Skin == 3)
    {
        for (double x = box.X + 24; x < box.Right() - 16; x += 44)
            c.P.Flat(Motifs::Star(x, box.Cy(), 10, 4.5), Gold);
    }
}

// Adds glints to skin 3 alone. Draw functions call it last so that the glints stay on top, and the
// positions depend on the canvas size, not on the item's shape.
void Sparkles(ItemContext& c)
{
    if (c.Skin != 3)
        return;
    c.P.Flat(Motifs::Sparkle(c.W - 22, 22, 30), White, 0.95);
    c.P.Flat(Motifs::Sparkle(20, c.H * 0.45, 20), White, 0.9);
}

// Skin 0 is a separate drawing with an early return. The others are stacked as legs, back, seat,
// pattern, arms and cushions, so the arms hide the ends of the seat and the seat hides the foot of
// the back.
void Sofa(ItemContext& c)
{
    auto& p = c.P;
    const Color cloth = c.Cloth();
    if (c.Skin == 0)
    {
        // A plain wooden bench.
        p.Solid(Shape::Rect(30, 100, 300, 44, 12), c.Wood(), Finish());
        for (double x : {50.0, 290.0})
            p.Solid(Shape::Rect(x, 140, 20, 70, 6), c.Wood().Darker(0.15), Finish().NoHighlight());
        p.Solid(Shape::Rect(40, 40, 280, 40, 12), c.Wood(), Finish());
        p.Solid(Shape::Rect(60, 76, 16, 28, 4), c.Wood().Darker(0.15), Finish().NoHighlight());
        p.Solid(Shape::Rect(284, 76, 16, 28, 4), c.Wood().Darker(0.15), Finish().NoHighlight());
        return;
    }
    for (double x : {50.0, 290.0})
        p.Solid(Shape::Rect(x, 180, 22, 36, 6), c.Wood(), Finish().NoHighlight());
    if (c.Skin == 3)
    {
        PathBuilder back;
        back.M(40, 130).L(40, 70);
        // Four scallops, each 70 wide, lead from x = 40 to x = 320, where the right side goes
        // down. The control points at y = 0 are not reached: between two ends at 60 the curve
        // peaks at (60 + 0 + 60) / 4 = 30, inside the box that starts at 20.
        for (int i = 0; i < 4; ++i)
            back.Q(40 + i * 70 + 35, 0, 40 + (i + 1) * 70, 60);
        back.L(320, 130).Z();
        p.Solid(Shape::Path(back.Text(), Box{40, 20, 280, 110}), cloth, Finish().Spot(Box{70, 40, 60, 12}));
        Motifs::DrawGem(p, 180, 50, 16, Color::Hex(0x3fd0e0));
    }
    else
        p.Solid(Shape::Rect(40, 40, 280, 100, 40), cloth, Finish().Spot(Box{70, 48, 70, 12}));
    p.Solid(Shape::Rect(50, 110, 260, 74, 22), cloth.Lighter(0.08), Finish().NoHighlight());
    Pattern(c, Box{60, 116, 240, 60});
    p.Solid(Shape::Rect(14, 90, 56, 100, 26), cloth.Darker(0.08), Finish().Spot(Box{24, 96, 20, 10}));
    p.Solid(Shape::Rect(290, 90, 56, 100, 26), cloth.Darker(0.08), Finish().Spot(Box{300, 96, 20, 10}));
    // Cushions belong to skins 2 and 3 and lie over the back and the top of the seat.
    if (c.Skin >= 2)
    {
        p.Solid(Shape::Rect(84, 70, 70, 56, 18), c.Look.Royal.Lighter(0.2), Finish().Line(6));
        p.Solid(Shape::Rect(206, 70, 70, 56, 18), c.Look.Cloth.Lighter(0.2), Finish().Line(6));
    }
}

// Each skin has its own outline, so only the striped rectangle of skin 1 uses Pattern; the other
// skins draw their decoration directly.
void Rug(ItemContext& c)
{
    auto& p = c.P;
    const Color cloth = c.Cloth();
    switch (c.Skin)
    {
    case 0:
        p.Solid(Shape::Ellipse(260, 96, 220, 70), cloth, Finish().NoHighlight());
        p.Outline(Shape::Ellipse(260, 96, 170, 50), 5, cloth.Darker(0.2));
        break;
    case 1:
        p.Solid(Shape::Rect(30, 30, 460, 130, 16), cloth, Finish().NoHighlight());
        Pattern(c, Box{40, 36, 440, 118});
        break;
    case 2:
        p.Solid(Shape::Ellipse(260, 96, 236, 80), cloth, Finish().NoHighlight());
        p.Outline(Shape::Ellipse(260, 96, 190, 60), 8, White);
        p.Flat(Motifs::Star(260, 96, 40, 18, 8), White, 0.85);
        break;
    default:
        // The fringe comes before the rug, which then hides the inner ends of the threads: they
        // run to y = 30 and 160, while the rug covers 26 to 164. The 18 threads go from x = 40 to
        // 473.5, within the rug's width.
        for (int i = 0; i < 18; ++i)
            p.Line(fmt::format("M{0} 160 L{0} 178 M{0} 30 L{0} 12", N::Num(40 + i * 25.5)), Gold, 5);
        p.Solid(Shape::Rect(24, 26, 472, 138, 10), cloth, Finish().NoHighlight());
        p.Outline(Shape::Rect(44, 42, 432, 106, 8), 6, Gold);
        p.Flat(Shape::Polygon({{260, 56}, {320, 95}, {260, 134}, {200, 95}}), Gold);
        Motifs::DrawGem(p, 260, 96, 16, Color::Hex(0x3fd0e0));
        break;
    }
}

void Lamp(ItemContext& c)
{
    auto& p = c.P;
    const Color metal = c.Skin == 3 ? Gold : Color::Hex(0x6b6270);
    p.Solid(Shape::Ellipse(85, 380, 56, 14), metal, Finish().NoHighlight());
    p.Solid(Shape::Rect(78, 120, 14, 262, 6), metal, Finish().Line(5).NoHighlight());
    const Color shade = c.Cloth().Lighter(0.2);
    // The glow lies behind the shade but over the pole. Skin 0 has none, so its lamp looks unlit.
    if (c.Skin >= 1)
        p.Flat(Shape::Circle(85, 96, 80), Color::Hex(0xfff1a8), 0.25);
    switch (c.Skin)
    {
    case 0:
        p.Solid(Shape::Polygon({{50, 50}, {120, 50}, {140, 130}, {30, 130}}), shade, Finish());
        break;
    case 1:
        p.Solid(Shape::Rect(28, 40, 114, 90, 14), shade, Finish());
        Pattern(c, Box{34, 46, 102, 78});
        break;
    case 2:
        p.Solid(Shape::Path("M85 30 Q150 40 150 130 Q85 110 20 130 Q20 40 85 30 Z", Box{20, 30, 130, 100}),
                shade, Finish());
        Pattern(c, Box{40, 60, 90, 40});
        break;
    default:
        // The control point at 146 pulls the hem down to (130 + 292 + 130) / 4 = 138, just inside
        // the box, which ends at 140.
        p.Solid(Shape::Path("M40 40 L130 40 L150 130 Q85 146 20 130 Z", Box{20, 40, 130, 100}), shade,
                Finish());
        Motifs::DrawGem(p, 85, 90, 18, Color::Hex(0xd42a4f));
        p.Solid(Shape::Circle(85, 30, 12), Gold, Finish().Line(5).NoHighlight());
        break;
    }
    Sparkles(c);
}

// Placed by its bottom edge, so books of different heights can stand on the same plank. The white
// band sits three quarters of the way up.
void Book(Painter& p, double x, double bottom, double w, double h, Color colour)
{
    p.Solid(Shape::Rect(x, bottom - h, w, h, 3), colour, Finish().Line(4).NoHighlight());
    p.Line(fmt::format("M{0} {1} L{2} {1}", N::Num(x + 3), N::Num(bottom - h * 0.75), N::Num(x + w - 3)),
           White, 3, 0.8);
}

void Shelf(ItemContext& c)
{
    auto& p = c.P;
    const Color wood = c.Wood();
    const Color books[] = {c.Look.Cloth, c.Look.Cloth2, c.Look.Royal, Color::Hex(0x3d8fe8)};
    // Here y is the top of the board, the same value that books take as their bottom. Planks are
    // painted after the things standing on them, so the board's edge overlaps their lower outline.
    auto plank = [&](double y)
    {
        p.Solid(Shape::Rect(16, y, 268, 22, 6), wood, Finish().NoHighlight());
        p.Solid(Shape::Polygon({{40, y + 22}, {70, y + 22}, {40, y + 50}}), wood.Darker(0.15),
                Finish().Line(5).NoHighlight());
        p.Solid(Shape::Polygon({{230, y + 22}, {260, y + 22}, {260, y + 50}}), wood.Darker(0.15),
                Finish().Line(5).NoHighlight());
    };
    // Skins 2 and 3 have a second plank at 80, so the lower one moves down by 20 to leave room for
    // its books.
    const double lower = c.Skin >= 2 ? 170 : 150;
    if (c.Skin == 0)
    {
        Book(p, 120, lower, 26, 50, books[0].Mix(Color::Hex(0xa89a88), 0.5));
        p.Solid(Shape::Rect(150, lower - 34, 40, 34, 6), Color::Hex(0xc9b89a),
                Finish().Line(4).NoHighlight());
    }
    else
    {
        // Heights cycle through 46, 56 and 66 and the colours through four entries, so the two
        // cycles don't run together. The last book ends at x = 180, clear of the trophy or ball
        // that begins near 200.
        for (int i = 0; i < 6; ++i)
            Book(p, 40 + i * 24, lower, 20, 46 + (i % 3) * 10, books[i % 4]);
        if (c.Skin == 3)
        {
            // A little trophy.
            p.Solid(Shape::Path(fmt::format("M200 {0} L248 {0} Q246 {1} 224 {2} Q202 {1} 200 {0} Z",
                                            N::Num(lower - 70), N::Num(lower - 36), N::Num(lower - 30)),
                                Box{200, lower - 70, 48, 40}),
                    Gold, Finish().Line(5));
            p.Solid(Shape::Rect(208, lower - 26, 32, 26, 4), Gold.Darker(0.2),
                    Finish().Line(4).NoHighlight());
        }
        else
            p.Solid(Shape::Circle(226, lower - 24, 24), c.Look.Cloth2, Finish().Line(5));
    }
    plank(lower);
    if (c.Skin >= 2)
    {
        // These share the value 80 with the upper plank; moving that plank means moving the books
        // and the potted plant as well.
        Book(p, 60, 80, 22, 44, books[2]);
        Book(p, 84, 80, 22, 52, books[1]);
        p.Solid(Shape::Rect(170, 46, 44, 34, 8), Color::Hex(0xd9884a), Finish().Line(5).NoHighlight());
        p.Solid(Shape::Ellipse(192, 36, 26, 16), Color::Hex(0x4caf50), Finish().Line(5).NoHighlight());
        plank(80);
    }
    Sparkles(c);
}

void Window(ItemContext& c)
{
    auto& p = c.P;
    const Color frame = c.Wood();
    const auto sky =
        p.Doc().LinearGradient(0, 40, 0, 320, {{0, Color::Hex(0x7fc8ff)}, {1, Color::Hex(0xd8f0ff)}});
    // One pane shape is chosen by skin and then used twice, so the glass and the frame always
    // match: a rectangle for skin 0, an arch for 1 and 3, and a circle for 2.
    Shape pane = Shape::Rect(70, 50, 200, 240, 10);
    if (c.Skin == 1 || c.Skin == 3)
        pane = Shape::Path("M70 290 L70 150 Q70 50 170 50 Q270 50 270 150 L270 290 Z", Box{70, 50, 200, 240});
    else if (c.Skin == 2)
        pane = Shape::Circle(170, 170, 118);
    // The ink outline is 22 wide and the frame drawn on the same edge is 12, so (22 - 12) / 2 = 5
    // of ink shows on each side of the frame.
    p.Painted(pane, sky, 22);
    p.Outline(pane, 12, frame);
    if (c.Skin == 3)
    {
        // Stained glass.
        const Color glass[] = {Color::Hex(0xd42a4f), Color::Hex(0xffc21a), Color::Hex(0x1f9e6e),
                               Color::Hex(0x3577d4)};
        // The four panels start at x = 84 and step by 44, ending at 256, inside the arch that runs
        // from 70 to 270.
        for (int i = 0; i < 4; ++i)
            p.Flat(Shape::Rect(84 + i * 44, 170, 40, 110, 4), glass[i], 0.7);
        p.Flat(Shape::Circle(170, 120, 40), Gold, 0.8);
    }
    else
    {
        p.Flat(Motifs::Cloud(100, 110, 90, 40), White, 0.9);
        p.Line("M170 60 L170 280 M76 170 L264 170", frame, 10);
    }
    // Curtains.
    if (c.Skin >= 1)
    {
        // Curtains come after the pane to cover its sides. The rail follows them, as it ends at y
        // = 30 and the cloth starts at 20, so it hides the upper edge.
        const Color cloth = c.Cloth();
        p.Solid(Shape::Path("M20 20 L100 20 Q80 150 110 330 L20 350 Z", Box{20, 20, 90, 330}), cloth,
                Finish().Spot(Box{34, 40, 16, 60}));
        p.Solid(Shape::Path("M320 20 L240 20 Q260 150 230 330 L320 350 Z", Box{230, 20, 90, 330}), cloth,
                Finish().Spot(Box{290, 40, 16, 60}));
        p.Solid(Shape::Rect(6, 6, 328, 24, 12), c.Skin == 3 ? Gold : c.Look.Wood,
                Finish().Line(6).NoHighlight());
    }
    Sparkles(c);
}

void Chest(ItemContext& c)
{
    auto& p = c.P;
    if (c.Skin == 0)
    {
        // A cardboard box.
        const Color card = Color::Hex(0xc9a26e);
        p.Solid(Shape::Rect(30, 70, 180, 116, 6), card, Finish().NoHighlight());
        p.Solid(Shape::Polygon({{30, 70}, {110, 70}, {90, 40}, {14, 40}}), card.Lighter(0.1),
                Finish().NoHighlight());
        p.Solid(Shape::Polygon({{210, 70}, {130, 70}, {150, 40}, {226, 40}}), card.Lighter(0.1),
                Finish().NoHighlight());
        p.Line("M100 70 L100 186", card.Darker(0.3), 4);
        return;
    }
    // Skin 1 has a wooden body, yet its stripes still take the cloth colour, because Pattern asks
    // the context and not the body.
    const Color body = c.Skin == 1 ? c.Look.Wood : c.Cloth();
    p.Solid(Shape::Rect(24, 90, 192, 98, 10), body, Finish().NoHighlight());
    Pattern(c, Box{40, 100, 160, 80});
    p.Solid(Shape::Path("M24 96 L24 70 Q24 24 120 24 Q216 24 216 70 L216 96 Z", Box{24, 24, 192, 72}),
            body.Lighter(0.1), Finish().Spot(Box{50, 32, 50, 12}));
    const Color band = c.Skin == 3 ? Gold : Color::Hex(0x8a8a9a);
    // The bands run from 28 to 188, across lid and body, so they have to follow both. The lock
    // comes next, over the seam between the two.
    for (double x : {52.0, 172.0})
        p.Solid(Shape::Rect(x, 28, 16, 160, 4), band, Finish().Line(4).NoHighlight());
    p.Solid(Shape::Rect(104, 80, 32, 36, 6), band, Finish().Line(5).NoHighlight());
    if (c.Skin == 3)
    {
        // The coins go on after the lid and bands, so they appear to lie on top. The gem is
        // centred on the lock plate.
        Motifs::DrawCoin(p, 70, 30, 16);
        Motifs::DrawCoin(p, 168, 26, 14);
        Motifs::DrawGem(p, 120, 98, 10, Color::Hex(0xd42a4f));
    }
    Sparkles(c);
}

// Four unrelated pictures, one for each skin, on the same 210 by 230 canvas. Only the frame colour
// and the closing glints are shared.
void WallDecor(ItemContext& c)
{
    auto& p = c.P;
    const Color frame = c.Wood();
    switch (c.Skin)
    {
    case 0: // a simple clock
        p.Solid(Shape::Circle(105, 115, 90), frame, Finish());
        p.Solid(Shape::Circle(105, 115, 70), Color::Hex(0xfff8ec), Finish().Line(5).NoHighlight());
        for (int i = 0; i < 12; ++i)
        {
            // Sine for x and minus cosine for y start the marks at twelve o'clock and go
            // clockwise: i = 3 is 90 degrees and lands at (163, 115), on the right.
            const double a = i * std::numbers::pi / 6;
            p.Flat(Shape::Circle(105 + 58 * std::sin(a), 115 - 58 * std::cos(a), 4), p.Ink());
        }
        p.Line("M105 115 L105 70 M105 115 L138 128", p.Ink(), 7);
        break;
    case 1: // a landscape painting
        p.Solid(Shape::Rect(14, 30, 182, 160, 8), frame, Finish().NoHighlight());
        p.Painted(
            Shape::Rect(34, 50, 142, 120, 2),
            p.Doc().LinearGradient(0, 50, 0, 170, {{0, Color::Hex(0x9fd8ff)}, {1, Color::Hex(0xfff0c0)}}), 4);
        p.Flat(Shape::Path("M36 168 L80 100 L116 150 L140 120 L174 168 Z", Box{}), c.Look.Cloth.Darker(0.1));
        p.Flat(Shape::Circle(146, 78, 14), Color::Hex(0xffe14a));
        break;
    case 2: // an oval mirror
        p.Solid(Shape::Ellipse(105, 115, 80, 100), c.Cloth(), Finish());
        // The gradient runs diagonally from light to darker to light, which reads as glass
        // together with the two white streaks.
        p.Painted(Shape::Ellipse(105, 115, 60, 80),
                  p.Doc().LinearGradient(
                      40, 40, 170, 190,
                      {{0, Color::Hex(0xeaf6ff)}, {0.5, Color::Hex(0xbfd8ea)}, {1, Color::Hex(0xeaf6ff)}}),
                  5);
        p.Line("M80 70 L70 100 M96 64 L76 124", White, 6, 0.8);
        break;
    default: // a golden portrait of a creature
        p.Solid(Shape::Rect(10, 20, 190, 190, 24), Gold, Finish());
        p.Flat(Shape::Rect(32, 42, 146, 146, 12), c.Look.Royal.Darker(0.3));
        p.Solid(Shape::Circle(105, 124, 44), c.Look.Cloth2, Finish().Line(5));
        p.Flat(Shape::Circle(90, 116, 9), White);
        p.Flat(Shape::Circle(120, 116, 9), White);
        // The crown follows the head so that its lower edge overlaps it.
        p.Solid(Shape::Polygon({{78, 84}, {88, 60}, {98, 80}, {105, 56}, {112, 80}, {122, 60}, {132, 84}}),
                Gold, Finish().Line(4).NoHighlight());
        break;
    }
    Sparkles(c);
}

// Skin 0 is a stool and returns early. Otherwise the legs come first, then the cloth, then the
// table top, which hides the upper edges of both, and last the object standing on it.
void Table(ItemContext& c)
{
    auto& p = c.P;
    const Color wood = c.Wood();
    if (c.Skin == 0)
    {
        // A stool.
        p.Solid(Shape::Rect(90, 110, 16, 80, 5), wood.Darker(0.1), Finish().NoHighlight());
        p.Solid(Shape::Rect(164, 110, 16, 80, 5), wood.Darker(0.1), Finish().NoHighlight());
        p.Solid(Shape::Ellipse(135, 104, 70, 20), wood, Finish());
        return;
    }
    for (double x : {56.0, 198.0})
        p.Solid(Shape::Rect(x, 110, 16, 84, 5), wood.Darker(0.1), Finish().NoHighlight());
    if (c.Skin >= 2)
    {
        p.Solid(Shape::Path("M20 100 L250 100 L236 150 L34 150 Z", Box{20, 100, 230, 50}), c.Cloth(),
                Finish().NoHighlight());
        Pattern(c, Box{40, 104, 190, 40});
    }
    p.Solid(Shape::Ellipse(135, 100, 120, 24), wood, Finish());
    // Skin 2 gets a vase with flowers, skin 3 a cake, and skin 1, the only one left here, a plain
    // cup.
    if (c.Skin == 2)
    {
        p.Solid(Shape::Path("M118 92 Q104 60 120 40 L150 40 Q166 60 152 92 Z", Box{104, 40, 62, 52}),
                Color::Hex(0x3fd0e0), Finish().Line(5));
        p.Flat(Shape::Circle(124, 30, 12), Color::Hex(0xff7aa0));
        p.Flat(Shape::Circle(146, 26, 12), Color::Hex(0xffe14a));
    }
    else if (c.Skin == 3)
    {
        // A party cake.
        p.Solid(Shape::Rect(95, 44, 80, 48, 10), Color::Hex(0xffb3c8), Finish().Line(5));
        p.Line("M100 58 Q115 68 135 58 Q155 68 170 58", White, 6);
        p.Solid(Shape::Rect(130, 18, 10, 28, 3), Color::Hex(0x8fd0ff), Finish().Line(4).NoHighlight());
        p.Flat(Shape::Ellipse(135, 12, 6, 9), Color::Hex(0xffc21a));
    }
    else
        p.Solid(Shape::Rect(115, 70, 40, 26, 6), Color::Hex(0xf3ead8), Finish().Line(5).NoHighlight());
    Sparkles(c);
}

void Chandelier(ItemContext& c)
{
    auto& p = c.P;
    const Color metal = c.Skin == 3 ? Gold : c.Skin == 0 ? Color::Hex(0x6b6270) : c.Look.Wood;
    // Ink 10 wide under metal 4 wide leaves a dark rim of 3 on each side; the arms further down
    // use the same method.
    p.Line("M130 0 L130 70", p.Ink(), 10);
    p.Line("M130 0 L130 70", metal.Lighter(0.3), 4);
    if (c.Skin >= 1)
        p.Flat(Shape::Circle(130, 150, 110), Color::Hex(0xfff1a8), 0.2);
    switch (c.Skin)
    {
    case 0:
        p.Solid(Shape::Polygon({{100, 70}, {160, 70}, {186, 130}, {74, 130}}), Color::Hex(0xd8d0c4),
                Finish());
        p.Solid(Shape::Circle(130, 140, 18), Color::Hex(0xfff1a8), Finish().Line(5).NoHighlight());
        break;
    case 1: // a lantern
        p.Solid(Shape::Rect(96, 70, 68, 20, 6), metal, Finish().Line(5).NoHighlight());
        p.Solid(Shape::Rect(90, 88, 80, 100, 14), Color::Hex(0xfff1a8), Finish().Spot(Box{100, 96, 16, 40}));
        p.Line("M130 88 L130 188 M90 138 L170 138", metal, 6);
        p.Solid(Shape::Rect(96, 186, 68, 20, 6), metal, Finish().Line(5).NoHighlight());
        break;
    default: // arms with candles; the richest one drips crystals
    {
        p.Solid(Shape::Ellipse(130, 110, 40, 26), metal, Finish());
        p.Line("M30 130 Q60 170 130 130 Q200 170 230 130", p.Ink(), 14);
        p.Line("M30 130 Q60 170 130 130 Q200 170 230 130", metal, 7);
        for (double x : {30.0, 80.0, 180.0, 230.0})
        {
            // The arms sag between the centre and their ends, so the two inner candles stand 20
            // lower than the outer ones. Comparing doubles for equality works, as x comes straight
            // from the literals in the list.
            const double y = x == 80 || x == 180 ? 146 : 126;
            p.Solid(Shape::Rect(x - 9, y - 44, 18, 40, 5), White, Finish().Line(4).NoHighlight());
            p.Flat(Shape::Ellipse(x, y - 54, 7, 11), Color::Hex(0xffb02e));
            // Skins 2 and 3 share this branch; the crystals are what skin 3 adds.
            if (c.Skin == 3)
                Motifs::DrawGem(p, x, y + 22, 11, Color::Hex(0x8fe3ff));
        }
        if (c.Skin == 3)
            Motifs::DrawGem(p, 130, 168, 18, Color::Hex(0x8fe3ff));
        break;
    }
    }
    Sparkles(c);
}

// The greenery is drawn first and the pot afterwards, so stems may end at about 210 and the trunk
// at 220: the pot and its rim, which starts at 200, hide the ends.
void Plant(ItemContext& c)
{
    auto& p = c.P;
    const Color pot = c.Skin == 3 ? Gold : c.Skin == 0 ? Color::Hex(0xc97a4a) : c.Cloth();
    const Color leaf = Color::Hex(0x3fae5a);
    switch (c.Skin)
    {
    case 0:
        p.Line("M100 210 Q96 170 100 150", p.Ink(), 12);
        p.Line("M100 210 Q96 170 100 150", leaf, 6);
        p.Solid(Shape::Ellipse(82, 150, 22, 12), leaf, Finish().Line(5).NoHighlight());
        p.Solid(Shape::Ellipse(118, 144, 22, 12), leaf, Finish().Line(5).NoHighlight());
        break;
    case 1:
        for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{
                 {70, 150, 46}, {130, 150, 46}, {100, 100, 56}, {100, 160, 40}})
            p.Solid(Shape::Circle(x, y, r), leaf, Finish().Line(6).Shade(0.7));
        break;
    case 2:
        p.Line("M100 212 L100 80", p.Ink(), 12);
        p.Line("M100 212 L100 80", leaf, 6);
        p.Solid(Shape::Ellipse(70, 160, 30, 14), leaf, Finish().Line(5).NoHighlight());
        p.Solid(Shape::Ellipse(130, 140, 30, 14), leaf, Finish().Line(5).NoHighlight());
        for (int i = 0; i < 6; ++i)
        {
            // Six petals, 60 degrees apart on a circle of radius 24. Neighbouring centres are 24
            // apart and each petal has radius 18, so they overlap without gaps, and the yellow
            // centre then covers the middle.
            const double a = i * std::numbers::pi / 3;
            p.Solid(Shape::Circle(100 + 24 * std::cos(a), 70 + 24 * std::sin(a), 18), c.Look.Cloth2,
                    Finish().Line(5).NoHighlight());
        }
        p.Solid(Shape::Circle(100, 70, 16), Color::Hex(0xffe14a), Finish().Line(5).NoHighlight());
        break;
    default:
        p.Solid(Shape::Rect(92, 120, 16, 100, 5), Color::Hex(0x9a5b32), Finish().Line(5).NoHighlight());
        p.Solid(Shape::Circle(100, 100, 80), Color::Hex(0x2f9e62), Finish().Spot(Box{60, 34, 40, 14}));
        for (auto [x, y] :
             std::vector<std::pair<double, double>>{{70, 80}, {124, 70}, {100, 124}, {140, 120}, {60, 130}})
            Motifs::DrawGem(p, x, y, 12, Color::Hex(0xd42a4f));
        break;
    }
    p.Solid(Shape::Path("M50 210 L150 210 L138 290 L62 290 Z", Box{50, 210, 100, 80}), pot,
            Finish().Spot(Box{62, 220, 14, 30}));
    p.Solid(Shape::Rect(42, 200, 116, 22, 8), pot.Lighter(0.1), Finish().Line(5).NoHighlight());
    Pattern(c, Box{62, 226, 76, 56});
    Sparkles(c);
}

// The position in the table gives the id its meaning: item 1 is the sofa, item 10 the plant, and
// item 11 a sofa again. The double modulo keeps the index in range for zero and negative ids too,
// so 0 gives (-1 + 10) % 10 = 9, the plant.
ItemKind KindOf(int itemId)
{
    // The sizes belong to the coordinates written into each draw function, so changing one here
    // would crop the picture or leave empty space, and would also shift the ledges in Background.
    static const ItemKind kinds[] = {
        {360, 230, true, Sofa},       {520, 190, false, Rug},    {170, 400, true, Lamp},
        {300, 210, false, Shelf},     {340, 360, false, Window}, {240, 200, true, Chest},
        {210, 230, false, WallDecor}, {270, 200, true, Table},   {260, 240, false, Chandelier},
        {200, 300, true, Plant},
    };
    return kinds[static_cast<std::size_t>((itemId - 1) % 10 + 10) % 10];
}
} // namespace

Sprite RoomArt::Item(const WorldStyle& world, int roomId, int itemId, int skinId)
{
    const auto kind = KindOf(itemId);
    SvgDocument doc(kind.W, kind.H);
    Painter p(doc, world, 6);
    const auto look = LookOf(world, roomId);
    // Skins wrap to 0 to 3, so 5 is drawn as skin 1 and -1 as skin 3.
    ItemContext context{p, look, ((skinId % 4) + 4) % 4, kind.W, kind.H};
    kind.Draw(context);
    // The name keeps the skin id as passed in, not the wrapped one, so skins 1 and 5 are drawn
    // alike but stay separate sprites.
    return Sprite{ItemName(roomId, itemId, skinId), doc.Text()};
}

// The background is always first, followed by the items in layout order with their skins. An item
// with an empty skin list adds nothing; three items with four skins each give 1 + 12 = 13 sprites.
std::vector<Sprite> RoomArt::Make(const WorldStyle& world, const RoomLayout& room)
{
    std::vector<Sprite> sprites{Background(world, room)};
    for (const auto& item : room.Items)
    {
        for (int skin : item.SkinIds)
            sprites.push_back(Item(world, room.RoomId, item.RoomItemId, skin));
    }
    return sprites;
}

} // namespace ZembraClicker::UiGen
