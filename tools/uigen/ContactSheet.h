#pragma once
// Review sheets: many sprites composed into one SVG on a checkerboard, labelled by index, and
// rasterised to PNG through SDL_image (the same rasteriser the game's host uses).
#include "Sprite.h"
#include "WorldStyle.h"

#include <string>
#include <vector>

namespace ZembraClicker::UiGen
{

class ContactSheet
{
public:
    // Strips the outer svg element of a sprite and prefixes its ids, so that many sprites can share
    // one document. Returns the sprite's content and reads its size.
    static std::string Embed(const std::string& svg, const std::string& idPrefix, double& width,
                             double& height);

    // Sprites in a grid of square cells, each scaled to fit its cell.
    static std::string Grid(const std::vector<Sprite>& sprites, const WorldStyle& world, int columns,
                            double cell);

    static void Checkerboard(std::string& out, double x, double y, double w, double h, double square);
    static void Label(std::string& out, int index, double x, double y, double height);

    // Writes the PNG; on failure returns false and fills error.
    static bool RenderPng(const std::string& svg, const std::string& path, std::string& error);
};

} // namespace ZembraClicker::UiGen
