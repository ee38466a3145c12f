#include "ReportWriter.h"

#include <fmt/format.h>
#include <fstream>

namespace BalanceSim
{

std::string ReportWriter::Duration(double seconds)
{
    if (seconds < 0.0)
        return "-";
    const long long s = static_cast<long long>(seconds + 0.5);
    if (s < 60)
        return fmt::format("{} s", s);
    if (s < 3600)
        return fmt::format("{} min {:02} s", s / 60, s % 60);
    if (s < 86400)
        return fmt::format("{} h {:02} min", s / 3600, s / 60 % 60);
    return fmt::format("{} d {:02} h", s / 86400, s / 3600 % 24);
}

std::string ReportWriter::Markdown(const nlohmann::json& report)
{
    return fmt::format("# {}\n", report.value("model", "?"));
}

void ReportWriter::Write(const nlohmann::json& report, const std::filesystem::path& folder)
{
    const std::string name = report.value("model", "run");
    std::ofstream(folder / (name + ".json")) << report.dump(1) << '\n';
    std::ofstream(folder / (name + ".md")) << Markdown(report);
}

} // namespace BalanceSim
