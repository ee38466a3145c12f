/*
 * Builds a starting save by playing a first run in the caller's session, then rewriting the file
 * that run left with finished tutorial steps and a JSON Patch. The checks on the way return their
 * message before the file is rewritten.
 */
#include "SaveSetup.h"

#include "foundation/TutorialSteps.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <fstream>

namespace SimTest
{
namespace
{

// The tutorial's order lives in the game, so the steps are named from there, not copied into data.
nlohmann::json FinishedTutorial()
{
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
        steps.push_back({{"StepOrder", step.StepOrder},
                         {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                         {"Completed", true}});
    return steps;
}

} // namespace

std::string PrepareSave(SimSession& sim, const nlohmann::json& setup)
{
    if (!setup.is_object() || !setup.contains("from") || !setup["from"].is_array())
        return "the save setup needs a \"from\" run";
    std::string firstRun;
    // dump() without an indent stays on one line, so the script gets one op per line.
    for (const auto& op : setup["from"])
        firstRun += op.dump() + "\n";
    sim.Run(firstRun);
    if (sim.exitCode != 0)
        return "the first run failed: " + sim.errors;
    // Parsing with exceptions off turns a missing, empty or malformed file into a non-object,
    // caught just below.
    nlohmann::json save = nlohmann::json::parse(std::ifstream(sim.SavePath()), nullptr, false);
    if (!save.is_object())
        return "the first run wrote no save";
    if (setup.value("tutorialFinished", false))
        save["TutorialV2StepsList"] = FinishedTutorial();
    // The patch comes after the tutorial list, so its paths can reach the finished steps.
    try
    {
        save = save.patch(setup.value("patch", nlohmann::json::array()));
    }
    catch (const nlohmann::json::exception& e)
    {
        return std::string("the save patch does not apply: ") + e.what();
    }
    std::ofstream(sim.SavePath()) << save.dump();
    return "";
}

} // namespace SimTest
