#pragma once
// Small shapes and emblems that many sprites share: stars, hearts, gems, sparkles, coins, gems of
// hard currency, clouds. Shapes come back for the caller to paint; Draw* paint complete emblems.
#include "Painter.h"
#include "Shape.h"

namespace ZembraClicker::UiGen
{

class Motifs
{
public:
    static Shape Star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);
    static Shape Heart(double cx, double cy, double size);
    static Shape Cloud(double x, double y, double w, double h);
    // A four-pointed glint.
    static Shape Sparkle(double cx, double cy, double size);

    static void DrawStar(Painter& p, double cx, double cy, double r, Color colour);
    static void DrawCoin(Painter& p, double cx, double cy, double r);
    static void DrawGem(Painter& p, double cx, double cy, double r, Color colour);
    static void DrawTick(Painter& p, double cx, double cy, double size, Color colour);
    static void DrawCross(Painter& p, double cx, double cy, double size, Color colour);
};

} // namespace ZembraClicker::UiGen
