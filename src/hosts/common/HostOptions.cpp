/*
 * Turns the host's arguments and environment into one set of options. Values are applied from
 * weakest to strongest: the built-in content folder, then the environment variables, then the
 * command line, each overwriting the one before. The first bad argument ends parsing with an error
 * text and no options, so a caller never gets a half-filled result.
 */
#include "hosts/common/HostOptions.h"

#include <cstdio>
#include <cstdlib>

namespace ZembraHost
{

std::optional<HostOptions> HostOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    HostOptions options;
#ifdef ZEMBRA_CONTENT_DIR
    // The macro set at build time shares its name with the environment variable read below, which
    // replaces this value when it is set.
    options.contentDir = ZEMBRA_CONTENT_DIR;
#endif
    // A variable that is set but empty counts as not set, so it can't replace a default with an
    // empty path.
    if (const char* env = std::getenv("ZEMBRA_DATA_DIR"); env && *env)
        options.dataDir = std::filesystem::path(env);
    if (const char* env = std::getenv("ZEMBRA_CONTENT_DIR"); env && *env)
        options.contentDir = std::filesystem::path(env);

    // Starts at 1 because the first entry is the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Takes the argument after the current one and moves i onto it, so the loop's own
        // increment then steps past the value. When the arguments run out it fills error, and each
        // caller only has to return.
        auto value = [&](const char* name) -> std::optional<std::string>
        {
            if (i + 1 >= args.size())
            {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--data-dir")
        {
            auto v = value("--data-dir");
            if (!v)
                return std::nullopt;
            // An empty name would put the saves in whatever folder the host was started from.
            if (v->empty())
            {
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
            options.dataDir = *v;
        }
        else if (arg == "--scenario")
        {
            auto v = value("--scenario");
            if (!v)
                return std::nullopt;
            // A folder opens as an empty stream on some systems: the run would pass having played nothing.
            std::error_code ignored;
            // The error_code form doesn't throw. A path that doesn't exist is not a directory, so
            // it passes here, and so does "-" unless a folder has that name.
            if (v->empty() || std::filesystem::is_directory(*v, ignored))
            {
                error = "--scenario takes a file (or - for standard input), not \"" + *v + "\"";
                return std::nullopt;
            }
            options.scenario = *v;
        }
        else if (arg == "--content-dir")
        {
            auto v = value("--content-dir");
            if (!v)
                return std::nullopt;
            options.contentDir = *v;
        }
        else if (arg == "--size")
        {
            auto v = value("--size");
            if (!v)
                return std::nullopt;
            int w = 0, h = 0;
            // Both numbers must be read before they are compared: "540x960" gives 2 and passes,
            // "540" gives 1 and is refused, and "80x160" fails on the width.
            if (std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w < 90 || h < 160)
            {
                error = "--size takes WIDTHxHEIGHT, at least 90x160";
                return std::nullopt;
            }
            options.windowWidth = w;
            options.windowHeight = h;
            // Lets the host tell an explicit 540x960 from the defaults, which have the same
            // numbers.
            options.sizeGiven = true;
        }
        else if (arg == "--showcase")
            options.showcase = true;
        else if (arg == "--reduced-motion")
            options.reducedMotion = true;
        else if (arg == "--developer")
            options.developer = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else
        {
            // Reached only when no option matched, which includes a stray value with no option
            // before it. Asking for help doesn't stop the loop, so an unknown argument after
            // --help still ends up here.
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    return options;
}

// The text is written by hand, so a new option in Parse needs a line here as well.
std::string HostOptions::Usage(const std::string& program)
{
    return "usage: " + program +
           " [--data-dir DIR] [--scenario FILE|-] [--showcase] [--developer] [--content-dir DIR] [--size WxH]"
           " [--reduced-motion]\n"
           "  --data-dir DIR     persistent data folder (saves, logs); also ZEMBRA_DATA_DIR\n"
           "  --scenario FILE    run a scenario of JSON lines (docs/scenario.md); - for stdin\n"
           "  --showcase         open the engine showcase instead of the game\n"
           "  --developer        show the developer panel and on-screen log\n"
           "  --content-dir DIR  shipped content folder (default: the build's content/)\n"
           "  --size WxH         window size in pixels (SDL host)\n"
           "  --reduced-motion   no shaking, punching or turning effects, short fades (SDL host)\n";
}

} // namespace ZembraHost
