#pragma once
// A test fixture that plays scenarios through zembra-sim in its own temporary data folder.
#include "SimSession.h"

#include <gtest/gtest.h>

namespace SimTest
{

class SimScenarioTest : public ::testing::Test
{
protected:
    explicit SimScenarioTest(const std::string& name) : _sim(name) {}

    // Runs the scenario and returns its state lines; _exitCode is the run's exit code.
    std::vector<nlohmann::json> Run(const std::string& scenario)
    {
        auto states = _sim.Run(scenario);
        _exitCode = _sim.exitCode;
        return states;
    }
    std::filesystem::path DataDir() const { return _sim.DataDir(); }

    int _exitCode = -1;

private:
    SimSession _sim;
};

} // namespace SimTest
