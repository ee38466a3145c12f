// A player who starts the game where there is no display must be told so at once, not left
// waiting for a window that SDL's invisible fallback driver will never show.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace
{
struct HostRun
{
    int exitCode = -1;
    std::string output;
};

HostRun RunWithEnvironment(const std::string& environment)
{
    // The system's video and sound drivers keep a few allocations for the life of the process,
    // which the leak checker of a sanitizer build would report as the game's.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " +
                                environment + " " + ZEMBRA_SDL_PATH +
                                " --data-dir \"$(mktemp -d)\" --scenario /dev/null 2>&1";
    HostRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace

TEST(NoDisplay, SaysHowToPlayAndExitsWithAnError)
{
    const HostRun run = RunWithEnvironment("");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("no display was found"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
}

TEST(NoDisplay, TheOffscreenDriverAskedForOnPurposeStillRuns)
{
    const HostRun run = RunWithEnvironment("SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no display was found"), std::string::npos) << run.output;
}
