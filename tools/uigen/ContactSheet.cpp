/*
 * Builds one SVG sheet of numbered cells from separate sprite SVGs, and rasterises SVG text to a
 * PNG through SDL_image. Grid appends to a single string in paint order: backdrop, then per cell
 * the checkerboard, the sprite's inner markup from Embed in a scaled group, and the index label on
 * top. Embed throws on markup it can't use, whereas RenderPng returns false and fills in the error
 * text.
 */
#include "ContactSheet.h"

#include "StrokeFont.h"
#include "SvgDocument.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <regex>
#include <stdexcept>

namespace ZembraClicker::UiGen
{

using N = SvgDocument;

namespace
{
double Attribute(const std::string& tag, const std::string& name)
{
    // The leading whitespace keeps "stroke-width" from matching as "width". The value must be a
    // bare number, so "100%" or "12px" counts as missing and throws.
    const std::regex pattern("\\s" + name + "=\"([0-9.]+)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern))
        throw std::runtime_error("sprite has no " + name);
    return std::stod(match[1].str());
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        // Skips the inserted text: Embed's replacements contain the text searched for, so
        // searching from the same spot would never end.
        at += to.size();
    }
    return text;
}
} // namespace

std::string ContactSheet::Embed(const std::string& svg, const std::string& idPrefix, double& width,
                                double& height)
{
    const auto open = svg.find("<svg");
    const auto openEnd = svg.find('>', open);
    const auto close = svg.rfind("</svg>");
    if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos)
        throw std::runtime_error("not an SVG document");
    const std::string tag = svg.substr(open, openEnd - open + 1);
    width = Attribute(tag, "width");
    height = Attribute(tag, "height");
    std::string content = svg.substr(openEnd + 1, close - openEnd - 1);
    // Ids must be unique across the sheet, so definitions and references get the same prefix: with
    // "s3_", id="a" becomes id="s3_a" and url(#a) becomes url(#s3_a).
    content = ReplaceAll(content, "id=\"", "id=\"" + idPrefix);
    content = ReplaceAll(content, "url(#", "url(#" + idPrefix);
    content = ReplaceAll(content, "href=\"#", "href=\"#" + idPrefix);
    return content;
}

void ContactSheet::Checkerboard(std::string& out, double x, double y, double w, double h, double square)
{
    out += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#d8d8d8\"/>\n", N::Num(x),
                       N::Num(y), N::Num(w), N::Num(h));
    std::string data;
    // Only whole squares are drawn; a width of 194 with squares of 20 gives 9 columns, and the
    // base rectangle shows in the rest.
    const int cols = static_cast<int>(w / square), rows = static_cast<int>(h / square);
    for (int r = 0; r < rows; ++r)
    {
        for (int c = r % 2; c < cols; c += 2)
        {
            data += fmt::format("M{} {}h{}v{}h-{}Z", N::Num(x + c * square), N::Num(y + r * square),
                                N::Num(square), N::Num(square), N::Num(square));
        }
    }
    out += "<path d=\"" + data + "\" fill=\"#a9a9a9\"/>\n";
}

void ContactSheet::Label(std::string& out, int index, double x, double y, double height)
{
    const auto text = std::to_string(index);
    const double width = StrokeFont::TextWidth(text, height);
    // The plate leaves 0.4 of the text height free at each side and 0.3 above and below.
    out += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"6\" fill=\"#000000\" "
                       "fill-opacity=\"0.7\"/>\n",
                       N::Num(x), N::Num(y), N::Num(width + height * 0.8), N::Num(height * 1.6));
    out += fmt::format(
        "<path d=\"{}\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"{}\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"/>\n",
        StrokeFont::PathData(text, x + height * 0.4, y + height * 0.3, height), N::Num(height * 0.16));
}

std::string ContactSheet::Grid(const std::vector<Sprite>& sprites, const WorldStyle& world, int columns,
                               double cell)
{
    // Rounds up: 10 sprites in 4 columns give 13 / 4 = 3 rows. columns must be at least 1; an
    // empty list still gets a sheet one row high.
    const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    const double width = columns * cell, height = std::max(1, rows) * cell;
    std::string body;
    body += fmt::format("<rect x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" fill=\"{}\"/>\n", N::Num(width),
                        N::Num(height), world.Outline.Text());
    for (std::size_t i = 0; i < sprites.size(); ++i)
    {
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        Checkerboard(body, x + 3, y + 3, cell - 6, cell - 6, 20);
        double w = 0, h = 0;
        // The underscore ends the index, so prefixes such as s1_ and s11_ can't run together with
        // an id's own digits.
        const auto content = Embed(sprites[i].Svg, fmt::format("s{}_", i), w, h);
        const double room = cell - 16;
        // Fits the tighter side and caps enlargement at 1.6. With a cell of 200, room is 184, so a
        // 368x184 sprite scales by 0.5 and is centred at offsets 8 and 54.
        const double scale = std::min({room / w, room / h, 1.6});
        const double ox = x + (cell - w * scale) / 2, oy = y + (cell - h * scale) / 2;
        body += fmt::format("<g transform=\"translate({} {}) scale({})\">\n", N::Num(ox), N::Num(oy),
                            SvgDocument::Num(std::round(scale * 1000) / 1000));
        body += content;
        body += "</g>\n";
        Label(body, static_cast<int>(i), x + 6, y + 6, 18);
    }
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 "
                       "{0} {1}\">\n",
                       N::Num(width), N::Num(height)) +
           body + "</svg>\n";
}

bool ContactSheet::RenderPng(const std::string& svg, const std::string& path, std::string& error)
{
    // The stream reads svg's buffer in place, so svg must stay alive until loading ends.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr)
    {
        error = SDL_GetError();
        return false;
    }
    // The 1 hands source over to the loader, which closes it even on failure.
    SDL_Surface* surface = IMG_LoadTyped_RW(source, 1, "SVG");
    if (surface == nullptr)
    {
        error = IMG_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    // Read before the surface is freed, so no later SDL call can replace the message.
    if (!saved)
        error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace ZembraClicker::UiGen
