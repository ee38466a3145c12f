// balancegen: writes the three worlds' balance documents, or simulates a session on them.
#include "SessionSimulator.h"
#include "WorldBalance.h"
#include "config/BundleTextAssetSource.h"
#include "config/ConfigsManager.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <string_view>

using namespace ZembraClicker;
using namespace ZembraClicker::BalanceGen;

namespace
{
void Write(const std::filesystem::path& path, const nlohmann::json& document)
{
    // Binary mode keeps line endings the same on every platform. If the open fails, the writes do
    // nothing and the check below throws.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << document.dump(2) << '\n';
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

// Existing documents are overwritten. An exception ends the run and leaves the worlds already
// written in place.
int Generate(const std::filesystem::path& contentDir)
{
    for (auto environment : AllGameEnvironments)
    {
        WorldBalance world(environment);
        const auto folder = contentDir / "IdlerBundles" / std::string(world.Parameters().BundleName);
        std::filesystem::create_directories(folder);
        Write(folder / "GameItems.json", world.MakeGameItems());
        Write(folder / "Balance.json", world.MakeBalance());
        Write(folder / "Rooms.json", world.MakeRoomsJson());
        std::cout << "wrote " << folder.string() << '\n';
    }
    return 0;
}

// Plays the documents on disk, not the curves in memory: the WorldBalance here only supplies the
// folder name. Run the generator first after a change to the curves.
int Simulate(const std::filesystem::path& contentDir, double hours)
{
    for (auto environment : AllGameEnvironments)
    {
        WorldBalance world(environment);
        BundleTextAssetSource source(contentDir / "IdlerBundles" /
                                     std::string(world.Parameters().BundleName));
        ConfigsManager configs(source);
        // The first world that fails to load ends the run, so later worlds are not simulated.
        if (!configs.IsConfigsLoaded())
        {
            std::cerr << "cannot load " << world.Parameters().BundleName << '\n';
            return 1;
        }
        std::cout << "== " << GameEnvironmentName(environment) << '\n';
        // The simulator keeps a reference to the configs, so they must outlive it.
        SessionSimulator simulator(configs);
        for (const auto& milestone : simulator.Run(hours * 3600.0))
        {
            // Fractions are dropped: 3725.9 seconds prints as 1h02m05s.
            const int seconds = static_cast<int>(milestone.Seconds);
            std::cout << fmt::format("{0:4}h{1:02}m{2:02}s  {3}\n", seconds / 3600, seconds / 60 % 60,
                                     seconds % 60, milestone.What);
        }
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc == 2)
            return Generate(argv[1]);
        // The time limit defaults to 200 hours. Text that isn't a number makes stod throw, which
        // ends in the handler below with exit code 1; wrong usage returns 2.
        if (argc >= 3 && std::string_view(argv[1]) == "--simulate")
            return Simulate(argv[2], argc >= 4 ? std::stod(argv[3]) : 200.0);
        std::cerr << "usage: balancegen <content dir> | balancegen --simulate <content dir> [hours]\n";
        return 2;
    }
    catch (const std::exception& e)
    {
        std::cerr << "balancegen: " << e.what() << '\n';
        return 1;
    }
}
