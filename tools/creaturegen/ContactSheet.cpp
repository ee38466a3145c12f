/*
 * Lays out a range of levels of one world as a grid and turns it into a PNG. Compose builds each
 * creature, poses it twice, at rest and during the blink of its idle loop, and writes the parts as
 * nested SVG groups with a level number above them. Render passes that text to SDL_image to
 * rasterise and save, and reports a failure through its error argument.
 */
#include "ContactSheet.h"

#include "CreatureFactory.h"
#include "PoseEvaluator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace ZembraClicker::CreatureGen
{
namespace
{
constexpr double CellWidth = 640;
constexpr double CellHeight = 380;
constexpr double LabelHeight = 60;
constexpr double Margin = 20;

std::string Matrix(const Affine& m)
{
    // SVG reads the six values column by column, with the translation last.
    return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", m.a, m.b, m.c, m.d, m.e, m.f);
}

// Seven-segment digits: no font needed.
std::string Digits(const std::string& text, Vec2 at, double height, const std::string& color)
{
    static const std::map<char, const char*> segments{
        {'0', "abcdef"}, {'1', "bc"},     {'2', "abdeg"}, {'3', "abcdg"},   {'4', "bcfg"},
        {'5', "acdfg"},  {'6', "acdefg"}, {'7', "abc"},   {'8', "abcdefg"}, {'9', "abcdfg"}};
    const double w = height * 0.55;
    const double t = height * 0.14;
    const double h = height / 2;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto it = segments.find(text[i]);
        if (it == segments.end())
            continue;
        // The position comes from the index, so a character without segments is skipped but still
        // leaves its gap. At height 40 a digit is 22 wide and the next one starts 30.96 further
        // on.
        const double x = at.x + static_cast<double>(i) * (w + t * 1.6);
        const double y = at.y;
        for (const char* s = it->second; *s; ++s)
        {
            double sx = 0, sy = 0, sw = 0, sh = 0;
            switch (*s)
            {
            case 'a':
                sx = x;
                sy = y;
                sw = w;
                sh = t;
                break;
            case 'b':
                sx = x + w - t;
                sy = y;
                sw = t;
                sh = h;
                break;
            case 'c':
                sx = x + w - t;
                sy = y + h;
                sw = t;
                sh = h;
                break;
            case 'd':
                sx = x;
                sy = y + height - t;
                sw = w;
                sh = t;
                break;
            case 'e':
                sx = x;
                sy = y + h;
                sw = t;
                sh = h;
                break;
            case 'f':
                sx = x;
                sy = y;
                sw = t;
                sh = h;
                break;
            // Segment g, the middle bar, is centred on half the height.
            default:
                sx = x;
                sy = y + h - t / 2;
                sw = w;
                sh = t;
                break;
            }
            out += fmt::format(
                "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" rx=\"{:.1f}\" "
                "fill=\"{}\"/>\n",
                sx, sy, sw, sh, t / 2, color);
        }
    }
    return out;
}

struct SheetStyle
{
    const char* top;
    const char* bottom;
    const char* ink;
};

SheetStyle StyleOf(World world)
{
    switch (world)
    {
    case World::Dragons:
        return {"#9fd8ff", "#ffe6c4", "#3a2440"};
    case World::Monsters:
        return {"#2a1a4a", "#4a2a6a", "#f0e8ff"};
    case World::BabyDragons:
        return {"#fff3f8", "#e6f0ff", "#6a4a7a"};
    }
    // Reached only for a value outside the listed worlds.
    return {"#ffffff", "#ffffff", "#000000"};
}
} // namespace

std::string ContactSheet::Compose(World world, const Options& options)
{
    const int first = std::clamp(options.firstLevel, 1, CreatureCatalog::Levels);
    // The lower bound is the first level already clamped, so a reversed range shrinks to one level
    // and count is at least 1.
    const int last = std::clamp(options.lastLevel, first, CreatureCatalog::Levels);
    const int count = last - first + 1;
    const int columns = std::max(1, std::min(options.columns, count));
    // Rounds up so that a partly filled last row gets its space: 10 creatures in 4 columns give 13
    // / 4 = 3 rows, and a sheet of 2600 by 1180.
    const int rows = (count + columns - 1) / columns;
    const double width = Margin * 2 + CellWidth * columns;
    const double height = Margin * 2 + CellHeight * rows;
    const SheetStyle style = StyleOf(world);

    std::string defs =
        fmt::format("<linearGradient id=\"sheet_bg\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                    "x2=\"0\" y2=\"{:.0f}\"><stop offset=\"0\" stop-color=\"{}\"/><stop offset=\"1\" "
                    "stop-color=\"{}\"/></linearGradient>\n",
                    height, style.top, style.bottom);
    std::string body =
        fmt::format("<rect x=\"0\" y=\"0\" width=\"{:.0f}\" height=\"{:.0f}\" fill=\"url(#sheet_bg)\"/>\n",
                    width, height);
    for (int i = 0; i < count; ++i)
    {
        const int level = first + i;
        const Creature creature = CreatureFactory::Build(CreatureCatalog::Look(world, level));
        std::map<std::string, const SvgPart*> parts;
        for (const auto& part : creature.parts)
        {
            // The pointers refer to the creature of this pass, so the map must not outlive it.
            parts[part.name] = &part;
            // The definitions of all creatures end up in one block, where ids must be unique
            // across the whole sheet.
            defs += part.defs;
        }
        const double cellX = Margin + CellWidth * (i % columns);
        const double cellY = Margin + CellHeight * (i / columns);
        body += Digits(fmt::format("{:02}", level), {cellX + 14, cellY + 8}, 40, style.ink);
        const auto& idle = creature.skeleton.animations.at("idle");
        // The blink is keyed in every idle loop; show the creature mid-beat with its eyes shut.
        double blinkTime = idle.duration * 0.5;
        // With more than two keys, the second is taken as the moment the eyes shut, and 0.05 later
        // falls inside the blink. Otherwise the middle of the loop is shown.
        if (auto it = idle.slots.find("eyes"); it != idle.slots.end() && it->second.attachment.size() > 2)
            blinkTime = it->second.attachment[1].time + 0.05;
        // The -1 is a marker for the rest pose, not a time: that pose gets no animation name, and
        // std::max below turns it into 0.
        const double times[2] = {-1, blinkTime};
        for (int pose = 0; pose < 2; ++pose)
        {
            // Each pose has a box 300 wide. They span 10 to 310 and 320 to 620 across the cell of
            // 640, and 60 to 360 down the cell of 380, leaving the top for the number.
            const Vec2 centre{cellX + 10 + 150 + pose * 310, cellY + LabelHeight + 150};
            body += fmt::format("<rect x=\"{:.0f}\" y=\"{:.0f}\" width=\"300\" height=\"300\" fill=\"none\" "
                                "stroke=\"{}\" stroke-opacity=\"0.25\" stroke-width=\"2\"/>\n",
                                centre.x - 150, centre.y - 150, style.ink);
            const auto poses = PoseEvaluator::Pose(
                creature.skeleton, times[pose] < 0 ? std::string() : "idle", std::max(0.0, times[pose]));
            for (const auto& slotPose : poses)
            {
                if (!slotPose.attachment)
                    continue;
                // A slot whose attachment names no part of this creature is left out of the
                // picture.
                const auto it = parts.find(*slotPose.attachment);
                if (it == parts.end())
                    continue;
                const SvgPart& part = *it->second;
                // Read from right to left: the part is moved so that its centre is the origin,
                // then posed by its slot, then carried to the middle of the box. In another order
                // it would turn about its corner.
                const Affine m = Affine::Translate(centre) * slotPose.transform *
                                 Affine::Translate({-part.width / 2.0, -part.height / 2.0});
                body += fmt::format("<g transform=\"{}\" opacity=\"{:.2f}\">\n{}</g>\n", Matrix(m),
                                    slotPose.alpha, part.content);
            }
        }
    }
    // The scale changes only the outer size, while the viewBox keeps the layout units. A sheet
    // 2600 wide at scale 0.5 becomes 1300 pixels wide with the same layout.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{:.0f}\" height=\"{:.0f}\" viewBox=\"0 0 "
        "{:.0f} {:.0f}\">\n<defs>\n{}</defs>\n{}</svg>\n",
        width * options.scale, height * options.scale, width, height, defs, body);
}

bool ContactSheet::Render(World world, const Options& options, const std::string& pngPath, std::string& error)
{
    const std::string svg = Compose(world, options);
    // IMG_Init returns the set of formats it has ready, so 0 means that PNG is missing. Each exit
    // after this point has to call IMG_Quit.
    if (IMG_Init(IMG_INIT_PNG) == 0)
    {
        error = std::string("IMG_Init failed: ") + IMG_GetError();
        return false;
    }
    // The stream reads straight from the string without copying it, so svg must stay alive until
    // the load is done. The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (!surface)
    {
        error = std::string("cannot rasterise the sheet: ") + IMG_GetError();
        IMG_Quit();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    // The message is fetched before the cleanup calls, which could otherwise replace it.
    if (!saved)
        error = std::string("cannot save ") + pngPath + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    IMG_Quit();
    return saved;
}

} // namespace ZembraClicker::CreatureGen
