// balancesim: plays the real game headless with scripted players and writes, per model, a
// report (Markdown and JSON) and its charts (SVG).
#include "BalanceRun.h"
#include "ReportWriter.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

using namespace BalanceSim;

namespace
{
// Empty pieces are dropped, so "active,,idle" gives two names and a trailing comma adds none.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// Returns the exit code 2, so main can return the call itself; a run that throws ends with 1
// instead.
int Usage()
{
    std::cerr << "usage: balancesim --out DIR [--days N] [--models active,casual,idle] [--content DIR] "
                 "[--trace on] | balancesim --render DIR\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    // Tested before the flag loop, which would take --render for an unknown flag and end in Usage.
    if (argc == 3 && std::string_view(argv[1]) == "--render")
    {
        // Rewrites the Markdown and the charts from the JSON reports already in the folder.
        for (const std::string& name : PlayerModel::Names())
        {
            std::ifstream file(std::filesystem::path(argv[2]) / (name + ".json"));
            // A model whose report cannot be opened is skipped, so a folder holding only some of
            // the models still renders.
            if (file)
                ReportWriter::Write(nlohmann::json::parse(file), argv[2]);
        }
        return 0;
    }
    std::filesystem::path out;
    std::filesystem::path content = ZEMBRA_CONTENT_DIR;
    double days = 30.0;
    std::vector<std::string> models = PlayerModel::Names();
    bool trace = false;
    // Flags are read in pairs. The bound keeps argv[i + 1] in range and leaves a last flag without
    // a value unread, which the argc test below catches.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--out")
            out = value;
        else if (flag == "--content")
            content = value;
        else if (flag == "--days")
            days = std::stod(value);
        else if (flag == "--trace")
            trace = value == "on";
        else if (flag == "--models")
            models = Split(value);
        else
            return Usage();
    }
    // argc counts the program name, so complete pairs make it odd. With "--out DIR --days" it is
    // 4: the loop stops after the first pair and the even count leads to Usage.
    if (out.empty() || argc % 2 == 0 || days <= 0.0)
        return Usage();
    try
    {
        std::filesystem::create_directories(out);
        for (const std::string& name : models)
        {
            // Names are looked up one at a time, so the reports of models listed before an unknown
            // one are already written when the program stops.
            auto model = PlayerModel::Named(name);
            if (!model)
            {
                std::cerr << "balancesim: unknown player model \"" << name << "\"\n";
                return 2;
            }
            const auto dataDir = out / ("data-" + name);
            // Clears what an earlier run left behind if it threw before reaching the removal after
            // Play.
            std::filesystem::remove_all(dataDir);
            BalanceRun run(
                {*model, days, dataDir, content, "2025-01-06T00:00:00Z", trace ? &std::cerr : nullptr});
            const nlohmann::json report = run.Play();
            std::filesystem::remove_all(dataDir);
            ReportWriter::Write(report, out);
            std::cout << fmt::format(
                "{}: {:.0f} game seconds ({:.0f} played) in {:.1f} s: {:.0f} game seconds "
                "per wall second\n",
                name, report["gameSeconds"].get<double>(), report["frameSeconds"].get<double>(),
                report["wallSeconds"].get<double>(), report["gameSecondsPerWallSecond"].get<double>());
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "balancesim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
