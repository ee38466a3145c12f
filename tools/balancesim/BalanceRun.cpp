/*
 * Plays one player model's daily sessions through a single simulated game and returns the combined
 * report. Play opens the game at the first session's hour; each later session moves the clock
 * forward and restarts the game. The scripted player then acts between the recorder's BeginSession
 * and EndSession, and the game quits. Driver, memory and recorder live for the whole run, so
 * progress and statistics carry over from session to session.
 */
#include "BalanceRun.h"

#include "BalanceRecorder.h"
#include "GameDriver.h"
#include "SecondsPerDay.h"
#include "SessionPlayer.h"
#include "engine/base/DateTimeOffset.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace BalanceSim
{

BalanceRun::BalanceRun(Options options) : _options(std::move(options))
{
    if (_options.Model.Sessions.empty())
        throw std::invalid_argument("a player model needs at least one session a day");
}

int BalanceRun::TopItemLevel() const
{
    // Parsing runs with exceptions off, so a file that cannot be opened and one that is malformed
    // both end as a discarded value and share the error below.
    std::ifstream file(_options.ContentDir / "IdlerBundles" / "maincontent_dragons" / "GameItems.json");
    const nlohmann::json items = nlohmann::json::parse(file, nullptr, false);
    if (items.is_discarded() || !items.contains("GameItems"))
        throw std::runtime_error("cannot read GameItems.json under " + _options.ContentDir.string());
    // The number of entries stands for the highest level, which assumes one entry per item level.
    return static_cast<int>(items["GameItems"].size());
}

nlohmann::json BalanceRun::Play()
{
    const PlayerModel& model = _options.Model;
    const auto midnight = Engine::DateTimeOffset::Parse(_options.FirstMidnight);
    if (!midnight)
        throw std::invalid_argument("the first midnight is not ISO 8601");
    const double firstHour = model.Sessions.front().StartHour;
    const std::string start = midnight->AddSeconds(firstHour * 3600.0).ToString();

    const auto wallStart = std::chrono::steady_clock::now();
    std::filesystem::create_directories(_options.DataDir);
    GameDriver driver(_options.DataDir, _options.ContentDir, start);
    MoveChooser::Memory memory;
    memory.TopItemLevel = TopItemLevel();
    BalanceRecorder recorder(model.LongestSessionSeconds(), memory.TopItemLevel);
    SessionPlayer player(driver, model, memory, recorder, _options.Trace);

    const int days = static_cast<int>(std::ceil(_options.Days));
    for (int day = 0; day < days; ++day)
        for (std::size_t index = 0; index < model.Sessions.size(); ++index)
        {
            const PlayerModel::Session& session = model.Sessions[index];
            // Counted from the first session's start, not from midnight: with sessions at 8 and 20
            // o'clock, the second one of day 1 lies 86400 + 12 * 3600 = 129600 seconds in.
            const double at = day * SecondsPerDay + (session.StartHour - firstHour) * 3600.0;
            // Cuts a fractional last day: 1.5 days loop over two days, but sessions from 129600
            // seconds on are dropped.
            if (at >= _options.Days * SecondsPerDay)
                break;
            // The driver's constructor has already opened the game for the very first session.
            if (day > 0 || index > 0)
            {
                std::string error;
                if (!driver.SetClockTo(at, error) || !driver.Run({{"op", "restart"}}, error))
                    throw std::runtime_error("cannot reopen the game: " + error);
            }
            // The players cannot see where the tutorial's holes are: they start past it, as
            // the scenarios that are not about the tutorial do.
            driver.TryRun({{"op", "dev"}, {"command", "finishTutorial"}});
            // Takes the driver's own time rather than the planned one: if the previous session ran
            // past this start, SetClockTo left the clock where it was.
            recorder.BeginSession(driver.Elapsed());
            player.Play(session.Minutes * 60.0);
            recorder.EndSession();
            driver.TryRun({{"op", "quit"}});
        }

    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    nlohmann::json report = recorder.ToJson();
    report["model"] = model.Name;
    report["days"] = _options.Days;
    report["gameSeconds"] = driver.Elapsed();
    report["frameSeconds"] = driver.FrameSeconds();
    report["frames"] = driver.Frames();
    report["wallSeconds"] = wallSeconds;
    report["gameSecondsPerWallSecond"] = wallSeconds > 0.0 ? driver.Elapsed() / wallSeconds : 0.0;
    report["playedSecondsPerWallSecond"] = wallSeconds > 0.0 ? driver.FrameSeconds() / wallSeconds : 0.0;
    return report;
}

} // namespace BalanceSim
