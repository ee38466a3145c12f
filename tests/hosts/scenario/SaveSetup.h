#pragma once
// Prepares the save a scenario starts from: a first run writes the game's own save, which is then
// changed as the scenario's NAME.save.json says, so the save format stays the game's business.
#include "SimSession.h"

#include <nlohmann/json.hpp>
#include <string>

namespace SimTest
{

// setup: {"from": [ops of the first run], "tutorialFinished": bool, "patch": [JSON Patch]}.
// Returns an empty string, or what went wrong.
std::string PrepareSave(SimSession& sim, const nlohmann::json& setup);

} // namespace SimTest
