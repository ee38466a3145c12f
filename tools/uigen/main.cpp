// uigen: draws the board, screen, room and UI sprites of every world and renders review sheets.
#include "ArtCatalog.h"
#include "ContactSheet.h"
#include "ContentWriter.h"
#include "RoomArt.h"
#include "SvgDocument.h"
#include "WorldStyle.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace ZembraClicker::UiGen;
namespace fs = std::filesystem;

namespace
{
// Returns 2, the exit code for a wrong command line; work that was started and failed ends with 1.
int Usage()
{
    std::cerr << "usage: uigen [content dir]\n"
                 "       uigen --sheet <world> out.png [content dir]\n"
                 "       uigen --rooms-sheet <world> out.png [content dir]\n"
                 "       uigen --render in.svg out.png\n";
    return 2;
}

// Draws and writes the atlases of all worlds. The content directory is both input and output: the
// room layouts are read from it before the sprites are written back under it.
int Generate(const fs::path& contentDir)
{
    for (const auto& world : AllWorlds())
    {
        // Two UI atlases come first, then those made for the rooms are moved in behind them, so
        // one loop can write and count them all.
        std::vector<Atlas> atlases = {ArtCatalog::MainUiItems(world), ArtCatalog::DynamicUi(world)};
        for (auto& room : ArtCatalog::Rooms(world, ArtCatalog::ReadRooms(contentDir, world)))
            atlases.push_back(std::move(room));
        std::size_t count = 0;
        for (const auto& atlas : atlases)
        {
            ContentWriter::Write(contentDir, atlas);
            count += atlas.Sprites.size();
        }
        std::cout << world.Name << ": " << atlases.size() << " atlases, " << count << " sprites\n";
    }
    return 0;
}

// The room as a player sees it: the background with every item in one skin at its configured place
// (world units of 100 design pixels, origin at the picture's centre, y up).
Sprite ComposeRoom(const RoomLayout& room, const std::vector<Sprite>& sprites, int skin)
{
    // Looks a sprite up by its exact name and gives nullptr when there is none. Callers then leave
    // that part out, so an incomplete room still yields a picture.
    auto find = [&](const std::string& name) -> const Sprite*
    {
        for (const auto& sprite : sprites)
        {
            if (sprite.Name == name)
                return &sprite;
        }
        return nullptr;
    };
    std::string body;
    int part = 0;
    auto place = [&](const Sprite& sprite, double cx, double cy)
    {
        double w = 0, h = 0;
        // Each placed sprite gets a prefix of its own, r0_, r1_ and so on, since they all end up
        // in one SVG document, where ids must be unique. Embed also fills in w and h, so it has to
        // run before the translation is computed.
        const auto content = ContactSheet::Embed(sprite.Svg, fmt::format("r{0}_", part++), w, h);
        // cx and cy name the sprite's centre, while translate moves its top left corner, hence the
        // half sizes taken off.
        body += "<g transform=\"translate(" + SvgDocument::Num(cx - w / 2) + " " +
                SvgDocument::Num(cy - h / 2) + ")\">\n" + content + "</g>\n";
    };
    // The background goes in first because SVG paints in document order; items then cover it, and
    // later items cover earlier ones.
    if (const auto* back = find(RoomArt::BackgroundName(room.RoomId)))
        place(*back, 540, 960);
    for (std::size_t i = 0; i < room.Items.size(); ++i)
    {
        const auto* item = find(RoomArt::ItemName(room.RoomId, room.Items[i].RoomItemId, skin));
        // Items and Positions are paired by index, and an item without a position is skipped. The
        // picture's centre is 540, 960 and y is flipped: a position of (1.5, -2) lands at x 690, y
        // 1160.
        if (item != nullptr && i < room.Positions.size())
            place(*item, 540 + room.Positions[i].first * 100, 960 - room.Positions[i].second * 100);
    }
    return Sprite{"preview", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1920\">\n" +
                                 body + "</svg>\n"};
}

// Builds a contact sheet from the sprites stored on disk, not from freshly drawn ones, so Generate
// must have filled the content directory first. Returns 1 if nothing was found or the rendering
// failed.
int Sheet(const WorldStyle& world, const fs::path& out, const fs::path& contentDir, bool rooms)
{
    std::string svg;
    std::vector<Sprite> sprites;
    if (rooms)
    {
        const auto layouts = ArtCatalog::ReadRooms(contentDir, world);
        std::vector<Sprite> previews, parts;
        for (const auto& layout : layouts)
        {
            // This atlas has no sprites; it exists only to tell AtlasFolder which folder to read.
            const Atlas atlas{world.RoomBundle(layout.RoomId), RoomArt::AtlasName(layout.RoomId), {}};
            const auto roomSprites = ContentWriter::Read(ContentWriter::AtlasFolder(contentDir, atlas));
            previews.push_back(ComposeRoom(layout, roomSprites, 0));
            previews.push_back(ComposeRoom(layout, roomSprites, 3));
            parts.insert(parts.end(), roomSprites.begin(), roomSprites.end());
        }
        // Composed rooms first (each room in its plainest and its richest skins), then every sprite.
        sprites = previews;
        sprites.insert(sprites.end(), parts.begin(), parts.end());
    }
    else
    {
        // The atlases are drawn anew here just to learn their folders; the sprites shown are the
        // ones read back.
        for (const auto& atlas : {ArtCatalog::MainUiItems(world), ArtCatalog::DynamicUi(world)})
        {
            for (auto& sprite : ContentWriter::Read(ContentWriter::AtlasFolder(contentDir, atlas)))
                sprites.push_back(std::move(sprite));
        }
    }
    if (sprites.empty())
    {
        std::cerr << "no sprites found for " << world.Name << " under " << contentDir << "\n";
        return 1;
    }
    svg = ContactSheet::Grid(sprites, world, rooms ? 12 : 8, rooms ? 300 : 240);
    // The printed number is the sprite's index in the list passed to Grid. The list comes out
    // before rendering, so it appears even when the PNG cannot be made.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        std::cout << i << " " << sprites[i].Name << "\n";
    std::string error;
    if (!ContactSheet::RenderPng(svg, out.string(), error))
    {
        std::cerr << "cannot render " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Drops the program name, so args[0] is the first real argument: a mode flag or the content
    // directory.
    std::vector<std::string> args(argv + 1, argv + argc);
    try
    {
        if (!args.empty() && (args[0] == "--sheet" || args[0] == "--rooms-sheet"))
        {
            // The flag, the world and the output file are required; a fourth argument replaces the
            // content directory set at build time.
            if (args.size() < 3)
                return Usage();
            const auto* world = FindWorld(args[1]);
            if (world == nullptr)
            {
                std::cerr << "unknown world " << args[1] << "\n";
                return 2;
            }
            const fs::path contentDir = args.size() > 3 ? fs::path(args[3]) : fs::path(ZEMBRA_CONTENT_DIR);
            return Sheet(*world, args[2], contentDir, args[0] == "--rooms-sheet");
        }
        if (args.size() == 3 && args[0] == "--render")
        {
            // One SVG file as it will be rasterised, for a close look.
            std::ifstream file(args[1], std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration. Reading through stream buffer iterators leaves the stream's
            // state alone, so the test of file below tells whether it could be opened.
            const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::string error;
            if (!file || !ContactSheet::RenderPng(svg, args[2], error))
            {
                std::cerr << "cannot render " << args[1] << ": " << error << "\n";
                return 1;
            }
            return 0;
        }
        // Whatever reaches this point may have one argument at most, the content directory. A lone
        // argument with a leading dash is rejected, so a mistyped flag does not start writing into
        // a folder of that name; an incomplete --render ends here too.
        if (args.size() > 1 || (!args.empty() && args[0].starts_with("-")))
            return Usage();
        return Generate(args.empty() ? fs::path(ZEMBRA_CONTENT_DIR) : fs::path(args[0]));
    }
    catch (const std::exception& error)
    {
        std::cerr << "uigen: " << error.what() << "\n";
        return 1;
    }
}
