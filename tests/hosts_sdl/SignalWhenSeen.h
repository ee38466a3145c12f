// Starts the real game in a child process and signals it at a chosen moment of its console output:
// the tests that close or kill the game mid-load share this one launcher.
#pragma once

#include <csignal>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ZembraSdlTests
{
struct LaunchRun
{
    bool sawLine = false;
    int exitCode = -1;
    bool killed = false;
    std::string output;
};

// Starts the game on `dataDir` and sends `signal` as soon as its console shows `line`, then reads
// it to the end. Stopped after a minute so a broken build fails instead of hanging.
inline LaunchRun SignalWhenSeen(const std::filesystem::path& dataDir, const std::string& line, int signal)
{
    LaunchRun run;
    int console[2];
    if (pipe(console) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0)
    {
        close(console[0]);
        dup2(console[1], STDOUT_FILENO);
        dup2(console[1], STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The system's video driver keeps a few allocations for the life of the process.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string dir = dataDir.string();
        execl(ZEMBRA_SDL_PATH, "zembra", "--data-dir", dir.c_str(), "--size", "540x960", nullptr);
        _exit(127);
    }
    close(console[1]);
    bool sent = false;
    char buffer[4096];
    for (;;)
    {
        pollfd readable{console[0], POLLIN, 0};
        if (poll(&readable, 1, 60000) <= 0)
        {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(console[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        run.output.append(buffer, std::size_t(got));
        if (!sent && run.output.find(line) != std::string::npos)
        {
            run.sawLine = sent = true;
            kill(child, signal);
        }
    }
    close(console[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}
} // namespace ZembraSdlTests
