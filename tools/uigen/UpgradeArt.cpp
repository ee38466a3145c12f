/*
 * Draws the three upgrade icons on one shared 160 by 160 layout. Upgrade paints the plate and its
 * rim, runs the icon's callback for the motif, then adds the arrow and returns the finished text.
 * That order puts the arrow over the motif, so motifs should keep their key detail out of the
 * lower right corner.
 */
#include "UpgradeArt.h"

#include "Motifs.h"
#include "Painter.h"

#include <functional>

namespace ZembraClicker::UiGen
{

namespace
{
const Color White(255, 255, 255);

Sprite Upgrade(const WorldStyle& world, const char* name, Color backing,
               const std::function<void(Painter&)>& draw)
{
    SvgDocument doc(160, 160);
    Painter p(doc, world, 6);
    const Shape plate = Shape::Rect(10, 10, 140, 136, 36);
    p.DropShadow(plate, 0, 6, 0.3);
    p.Solid(plate, backing, Finish().Shade(0.75).Spot(Box{26, 18, 44, 12}));
    // The rim sits 12 units inside the plate on all four sides.
    p.Outline(Shape::Rect(22, 22, 116, 112, 28), 4, backing.Lighter(0.35));
    draw(p);
    // Every upgrade goes up: the same arrow in the corner says so without reading the colour.
    p.Solid(
        Shape::Polygon({{128, 96}, {150, 122}, {138, 122}, {138, 148}, {118, 148}, {118, 122}, {106, 122}}),
        Color::Hex(0x49c24f), Finish().Line(5).NoHighlight());
    return Sprite{name, doc.Text()};
}
} // namespace

std::vector<Sprite> UpgradeArt::Make(const WorldStyle& world)
{
    return {
        Upgrade(world, "UpgradeIncome", Color::Hex(0x2f9e62),
                [](Painter& p)
                {
                    Motifs::DrawCoin(p, 62, 96, 30);
                    // Drawn second, so the larger coin overlaps the first.
                    Motifs::DrawCoin(p, 80, 66, 34);
                }),
        Upgrade(world, "UpgradeSpeed", Color::Hex(0x2f7fd9),
                [](Painter& p)
                {
                    // The same path is stroked twice, and the narrower second pass leaves 3 units
                    // of ink showing on either side.
                    p.Line("M30 60 L58 60 M24 82 L52 82 M30 104 L58 104", p.Ink(), 12);
                    p.Line("M30 60 L58 60 M24 82 L52 82 M30 104 L58 104", Color::Hex(0x8fe3ff), 6);
                    p.Solid(Shape::Polygon({{96, 30}, {62, 86}, {84, 86}, {74, 130}, {112, 70}, {90, 70}}),
                            Color::Hex(0xffc21a), Finish().Spot(Box{88, 42, 10, 12}));
                }),
        Upgrade(world, "UpgradeShopDiscount", Color::Hex(0xe8742a),
                [](Painter& p)
                {
                    // The box is written by hand from the path's extremes, x 30 to 124 and y 40 to
                    // 116, and must change with them.
                    p.Solid(
                        Shape::Path(
                            "M40 40 L100 40 L124 78 L100 116 L40 116 Q30 116 30 106 L30 50 Q30 40 40 40 Z",
                            Box{30, 40, 94, 76}),
                        White, Finish().Shade(0.85).NoHighlight());
                    p.Flat(Shape::Circle(104, 78, 7), p.Ink());
                    p.Text("%", 64, 78, 44, Color::Hex(0xe8384f));
                }),
    };
}

} // namespace ZembraClicker::UiGen
