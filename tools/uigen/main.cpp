// uigen: draws the board, screen, room and UI sprites of every world and renders review sheets.
#include "ArtCatalog.h"
#include "ContactSheet.h"
#include "ContentWriter.h"
#include "WorldStyle.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace ZembraClicker::UiGen;
namespace fs = std::filesystem;

namespace
{
int Usage()
{
    std::cerr << "usage: uigen [content dir]\n"
                 "       uigen --sheet <world> out.png [content dir]\n"
                 "       uigen --rooms-sheet <world> out.png [content dir]\n";
    return 2;
}

int Generate(const fs::path& contentDir)
{
    for (const auto& world : AllWorlds())
    {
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

int Sheet(const WorldStyle& world, const fs::path& out, const fs::path& contentDir, bool rooms)
{
    std::string svg;
    std::vector<Sprite> sprites;
    if (rooms)
    {
        for (const auto& atlas : ArtCatalog::Rooms(world, ArtCatalog::ReadRooms(contentDir, world)))
        {
            for (auto& sprite : ContentWriter::Read(ContentWriter::AtlasFolder(contentDir, atlas)))
                sprites.push_back(std::move(sprite));
        }
    }
    else
    {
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
    svg = ContactSheet::Grid(sprites, world, rooms ? 12 : 8, rooms ? 180 : 240);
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
    std::vector<std::string> args(argv + 1, argv + argc);
    try
    {
        if (!args.empty() && (args[0] == "--sheet" || args[0] == "--rooms-sheet"))
        {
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
