#pragma once
// Turns one model's run into files: NAME.json (everything), NAME.md (the tables and the
// targets) and the charts NAME-item-levels.svg, NAME-income.svg and NAME-waiting.svg.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace BalanceSim
{

class ReportWriter
{
public:
    static void Write(const nlohmann::json& report, const std::filesystem::path& folder);
    static std::string Markdown(const nlohmann::json& report);
    // "3 s", "4 min 05 s", "2 h 15 min", "3 d 04 h".
    static std::string Duration(double seconds);
};

} // namespace BalanceSim
