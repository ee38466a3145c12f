// creaturegen: regenerates the creatures of every world, or renders a review sheet of one world.
//
//   creaturegen [--content DIR] [--world WORLD]
//   creaturegen --sheet WORLD OUT.png [--levels FIRST-LAST] [--scale S] [--columns N] [--svg OUT.svg]
#include "ContactSheet.h"
#include "ContentWriter.h"
#include "CreatureLook.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace ZembraClicker::CreatureGen;

namespace
{
// Returns 2, so a caller can tell a bad command line from the 1 that main returns when rendering
// or writing fails.
int Usage()
{
    std::fprintf(stderr, "usage: creaturegen [--content DIR] [--world Dragons|Monsters|BabyDragons]\n"
                         "       creaturegen --sheet WORLD OUT.png [--levels A-B] [--scale S] [--columns N] "
                         "[--svg OUT.svg]\n");
    return 2;
}

// Reads "3-8" as 3 to 8 and a lone "5" as 5 to 5. An empty side, as in "-5" or "5-", makes
// std::stoi throw and gives false. The outputs may already have changed by then, so don't use them
// after a failure.
bool ParseLevels(const std::string& text, int& first, int& last)
{
    const auto dash = text.find('-');
    try
    {
        first = std::stoi(text.substr(0, dash));
        last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
    }
    catch (const std::exception&)
    {
        return false;
    }
    return first >= 1 && last >= first && last <= CreatureCatalog::Levels;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string content = ZEMBRA_CONTENT_DIR;
    std::vector<World> worlds{World::Dragons, World::Monsters, World::BabyDragons};
    bool sheet = false;
    std::string png;
    std::string svgOut;
    ContactSheet::Options options;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // An option that lacks its value matches no branch below and ends in Usage().
        const bool hasValue = i + 1 < args.size();
        World world = World::Dragons;
        if (arg == "--content" && hasValue)
            content = args[++i];
        else if (arg == "--world" && hasValue)
        {
            if (!CreatureCatalog::ParseWorld(args[++i], world))
                return Usage();
            // Replaces the default list of worlds; when --world or --sheet is repeated, the last
            // one wins.
            worlds = {world};
        }
        else if (arg == "--sheet" && i + 2 < args.size())
        {
            if (!CreatureCatalog::ParseWorld(args[++i], world))
                return Usage();
            worlds = {world};
            png = args[++i];
            sheet = true;
        }
        else if (arg == "--levels" && hasValue)
        {
            if (!ParseLevels(args[++i], options.firstLevel, options.lastLevel))
                return Usage();
        }
        else if (arg == "--scale" && hasValue)
        {
            // std::atof gives 0 for text that isn't a number, so the range check below rejects
            // that too.
            options.scale = std::atof(args[++i].c_str());
            if (options.scale <= 0 || options.scale > 4)
                return Usage();
        }
        else if (arg == "--columns" && hasValue)
        {
            // Text without a leading number becomes 0 and fails the check below.
            options.columns = std::atoi(args[++i].c_str());
            if (options.columns < 1)
                return Usage();
        }
        else if (arg == "--svg" && hasValue)
            svgOut = args[++i];
        else
            return Usage();
    }

    std::string error;
    // Sheet mode returns before the content writer is reached, so --content has no effect here.
    if (sheet)
    {
        // The SVG is written first, so it doesn't depend on the PNG rendering well. The temporary
        // stream closes at the end of this statement, before Render runs.
        if (!svgOut.empty())
            std::ofstream(svgOut, std::ios::binary) << ContactSheet::Compose(worlds.front(), options);
        if (!ContactSheet::Render(worlds.front(), options, png, error))
        {
            std::fprintf(stderr, "creaturegen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Stops at the first world that fails; worlds already written aren't rolled back.
    for (World world : worlds)
    {
        if (!ContentWriter::WriteWorld(content, world, error))
        {
            std::fprintf(stderr, "creaturegen: %s\n", error.c_str());
            return 1;
        }
        std::printf("creaturegen: wrote %d %s into %s\n", CreatureCatalog::Levels,
                    CreatureCatalog::WorldName(world).c_str(),
                    ContentWriter::SkeletonFolder(content, world).c_str());
    }
    return 0;
}
