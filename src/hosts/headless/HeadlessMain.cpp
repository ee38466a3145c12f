// zembra-sim: runs the whole game with no display, driven by a scenario of JSON lines.
#include "app/GameLauncher.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostLogging.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/ScenarioRunner.h"
#include "hosts/common/Showcase.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace ZembraHost;

// Works in a fixed order: options, data folder, script, then the session. It returns 2 when the
// options, the temporary folder or the scenario file fail, 1 when the script has parse errors, and
// otherwise the runner's own code.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    std::string error;
    auto options = HostOptions::Parse(args, error);
    if (!options)
    {
        std::cerr << "zembra-sim: " << error << "\n" << HostOptions::Usage("zembra-sim");
        return 2;
    }
    if (options->help)
    {
        std::cout << HostOptions::Usage("zembra-sim");
        return 0;
    }

    std::filesystem::path dataDir;
    if (options->dataDir)
        dataDir = *options->dataDir;
    else
    {
        // Never touch a player's real save by accident: a fresh folder per run.
        std::string pattern = (std::filesystem::temp_directory_path() / "zembra-sim-XXXXXX").string();
        // mkdtemp replaces the six trailing X characters in place, so the pattern has to be a
        // writable string and holds the real folder name afterwards.
        if (!mkdtemp(pattern.data()))
        {
            std::cerr << "zembra-sim: cannot create a temporary data folder\n";
            return 2;
        }
        dataDir = pattern;
        std::cout << "# data folder " << dataDir.string() << std::endl;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    std::vector<ScenarioError> parseErrors;
    ScenarioScript script;
    // Leaving the scenario out and passing "-" both read the script from standard input.
    if (options->scenario && options->scenario->string() != "-")
    {
        std::ifstream file(*options->scenario);
        if (!file)
        {
            std::cerr << "zembra-sim: cannot open scenario " << options->scenario->string() << "\n";
            return 2;
        }
        script = ScenarioScript::Parse(file, parseErrors);
    }
    else
        script = ScenarioScript::Parse(std::cin, parseErrors);
    for (const auto& parseError : parseErrors)
        std::cerr << parseError.ToString() << "\n";
    // Every parse error is printed before stopping, and no session exists yet, so a script with
    // errors never runs halfway.
    if (!parseErrors.empty())
        return 1;

    // Only the variable's presence counts, so even an empty value turns the echo on. Being
    // declared before the session, the logging is destroyed after it.
    HostLogging logging(dataDir, /*echoToConsole=*/std::getenv("ZEMBRA_LOG_CONSOLE") != nullptr);
    HostSession::Config config;
    config.dataDir = dataDir;
    config.contentDir = options->contentDir;
    config.scriptedClock = true;
    config.developerTools = options->developer;
    config.textMeasurerFactory = [] { return std::make_unique<HeadlessTextMeasurer>(); };
    // The launcher captures this copy by value, so it holds no reference to the options.
    bool showcase = options->showcase;
    config.launcher = [showcase](Engine::Runtime& runtime)
    {
        if (showcase)
            Showcase::Build(runtime);
        else
            ZembraClicker::LaunchGame(runtime);
    };
    HostSession session(std::move(config));
    session.Start();

    ScenarioRunner runner(session, std::cout, {});
    int code = runner.Run(script, std::cerr);
    // Quit is called only when the script left the session running; the runner's code is returned
    // either way.
    if (session.IsRunning())
        session.Quit();
    return code;
}
