#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"
#include "SvgCanvas.h"

namespace ZembraClicker::CreatureGen
{

// Pieces every world's creatures share (eyes, gems, crowns, bat wings, glows, sparkles), drawn in
// the house style so the three families look like one game.
class PartKit
{
public:
    enum class Pupil
    {
        Round,
        Slit
    };

    // An open eye; `look` shifts iris and pupil towards a direction (unit-ish vector).
    static void Eye(SvgCanvas& canvas, Vec2 centre, double rx, double ry, const Color& iris, Pupil pupil,
                    Vec2 look = {0.15, 0.1});
    // A closed eye: a happy arc across where the open eye was.
    static void ClosedEye(SvgCanvas& canvas, Vec2 centre, double rx, const Color& skin);
    static void Gem(SvgCanvas& canvas, Vec2 centre, double radius, const Color& color);
    // A crown standing on `base` (its bottom centre); style 1 circlet, 2 crown, 3 grand crown.
    static void Crown(SvgCanvas& canvas, Vec2 base, double width, int style, const Color& gem);
    // A bat wing of the right-hand side, from the shoulder outwards; `fingers` 0 draws a rounded
    // leaf-like stub wing.
    static void BatWing(SvgCanvas& canvas, Vec2 shoulder, double span, double height, int fingers,
                        const Color& membrane, const Color& arm, const Color& claw);
    // Layered translucent discs standing in for a glow.
    static SvgPart Glow(const CreatureBuilder& builder, Vec2 centre, double radius, int layers,
                        const Color& color);
    static SvgPart Sparkles(const CreatureBuilder& builder, const std::vector<Vec2>& points, double size,
                            const Color& color);
    static void Blush(SvgCanvas& canvas, Vec2 centre, double rx, double ry);
    // A closed outline from its right half, which runs from the top centre down to the bottom
    // centre; the left half mirrors it.
    static std::vector<Vec2> MirrorClosed(const std::vector<Vec2>& rightSide);
};

} // namespace ZembraClicker::CreatureGen
