/*
 * Hands a scenario to a child process through a file and reads the answer through a shell pipe.
 * The constructor prepares an empty folder, Run writes the scenario there and sorts the child's
 * output into state lines and other text, and the destructor deletes the folder with all it holds.
 * The data folder stays between calls to Run, so a second Run on the same object starts from
 * whatever the first one saved.
 */
#pragma once
// Runs zembra-sim on a scenario in a fresh temporary data folder and collects what it printed:
// the state lines, the other output, the error stream and the exit code.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace SimTest
{

class SimSession
{
public:
    // The process id keeps test processes running at once apart: "soak" in process 4321 gets
    // zembra-soak-4321. Within one process the name must be unique among live sessions, since the
    // constructor wipes the folder.
    explicit SimSession(const std::string& name)
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    ~SimSession()
    {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    std::filesystem::path DataDir() const { return _folder / "data"; }
    std::filesystem::path SavePath() const { return DataDir() / "SaveFiles" / "SaveFile.bin"; }

    // Plays the scenario (one JSON object a line); returns the state lines it printed.
    std::vector<nlohmann::json> Run(const std::string& scenario)
    {
        const auto scenarioPath = _folder / "scenario.jsonl";
        const auto errorsPath = _folder / "stderr.txt";
        // The temporary stream closes at the end of this statement, so the scenario is on disk
        // before the child starts.
        std::ofstream(scenarioPath) << scenario;
        // The error stream goes to a file, which leaves the pipe to standard output alone. The
        // quotes keep paths with spaces in one piece.
        const std::string command = std::string(ZEMBRA_SIM_PATH) + " --data-dir \"" + DataDir().string() +
                                    "\" --scenario \"" + scenarioPath.string() + "\" 2>\"" +
                                    errorsPath.string() + "\"";
        std::vector<nlohmann::json> states;
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return states;
        std::string line;
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        {
            if (c != '\n')
            {
                line += static_cast<char>(c);
                continue;
            }
            // A line starting with a brace counts as a state line. Parsing without exceptions
            // turns a malformed one into a discarded value that still takes its place in the list.
            if (!line.empty() && line.front() == '{')
                states.push_back(nlohmann::json::parse(line, nullptr, false));
            else
                output += line + "\n";
            line.clear();
        }
        // Waits for the child to end, so the error file is complete when it is read below. An end
        // other than a normal exit gives -1.
        int status = ::pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream errorsFile(errorsPath);
        std::stringstream buffer;
        buffer << errorsFile.rdbuf();
        errors = buffer.str();
        return states;
    }

    int exitCode = -1;
    std::string output;
    std::string errors;

private:
    std::filesystem::path _folder;
};

} // namespace SimTest
