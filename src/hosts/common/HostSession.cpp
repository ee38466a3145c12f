/*
 * Builds, drives and tears down one engine runtime at a time. Start installs the services, sets
 * the clock and then calls the launcher; Step advances the runtime; Quit or Kill ends it. The
 * session outlives its runtimes and carries the wall clock and local offset from one to the next,
 * which is why both are kept here as well as in the runtime's clock. Pause, Focus, Step and Quit
 * do nothing while no runtime exists.
 */
#include "hosts/common/HostSession.h"

#include "engine/base/Log.h"
#include "engine/platform/ImmediateWriteQueue.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "engine/platform/LocalSocialShare.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Automation.h"

#include <chrono>
#include <ctime>

namespace ZembraHost
{
namespace
{
Engine::DateTimeOffset SystemUtcNow()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    double seconds = std::chrono::duration<double>(now).count();
    return Engine::DateTimeOffset::FromUnixSeconds(seconds);
}

// tm_gmtoff counts seconds east of UTC, so two hours ahead is 7200 and gives 120, and places west
// of UTC give negative minutes.
int SystemLocalOffsetMinutes()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int(local.tm_gmtoff / 60);
}
} // namespace

// The system's offset is read once, here, and reused for each runtime until SetLocalOffsetMinutes
// changes it. A scripted session stays at 0, so its results don't depend on the machine's time
// zone.
HostSession::HostSession(Config config) : _config(std::move(config))
{
    if (!_config.scriptedClock)
        _localOffsetMinutes = SystemLocalOffsetMinutes();
}

// Ends a running game by Kill, so the quit event is not raised; a host that wants it heard must
// call Quit first.
HostSession::~HostSession()
{
    if (_runtime)
        Kill();
}

void HostSession::CreateRuntime()
{
    _runtime = std::make_unique<Engine::Runtime>();
    auto application = std::make_unique<Engine::Application>();
    application->persistentDataPath = _config.dataDir;
    application->streamingAssetsPath = _config.contentDir;
    application->developerTools = _config.developerTools;
    // Runs before the application becomes a service, and after the defaults above, so the host may
    // override the paths and the developer flag.
    if (_config.configureApplication)
        _config.configureApplication(*application);
    // The runtime owns the application; this pointer only borrows it and is cleared in Kill.
    _application = &_runtime->AddService(std::move(application));
    _runtime->Service<Engine::Automation>();
    if (_config.fileStoreFactory)
        _runtime->AddService<Engine::IFileStore>(_config.fileStoreFactory());
    else
        _runtime->AddService<Engine::IFileStore>(std::make_unique<Engine::PosixFileStore>());
    // After the file store, so it is gone (its last write finished) before the store is.
    if (_config.writeQueueFactory)
        _runtime->AddService<Engine::IWriteQueue>(_config.writeQueueFactory());
    else
        _runtime->AddService<Engine::IWriteQueue>(std::make_unique<Engine::ImmediateWriteQueue>());
    if (_config.audioDeviceFactory)
        _runtime->AddService<Engine::IAudioDevice>(_config.audioDeviceFactory());
    else
        _runtime->AddService<Engine::IAudioDevice>(std::make_unique<Engine::NullAudioDevice>());
    // The one service here without a fallback: with no factory, no text measurer is installed.
    if (_config.textMeasurerFactory)
        _runtime->AddService<Engine::ITextMeasurer>(_config.textMeasurerFactory());
    // The outside services a phone would have, in their local forms (scripted in scenarios).
    _runtime->AddService<Engine::IRewardedAdNetwork>(
        std::make_unique<Engine::LocalRewardedAdNetwork>(*_runtime));
    _runtime->AddService<Engine::IAnalytics>(std::make_unique<Engine::LocalAnalytics>(*_runtime));
    _runtime->AddService<Engine::ILocalNotifications>(
        std::make_unique<Engine::LocalNotifications>(*_runtime));
    _runtime->AddService<Engine::ISocialShare>(std::make_unique<Engine::LocalSocialShare>(*_runtime));

    // The clock is set before Start calls the launcher, so the game sees the right time from its
    // first moment.
    Engine::Clock& clock = _runtime->GetClock();
    clock.SetLocalOffsetMinutes(_localOffsetMinutes);
    // A scripted runtime resumes from the session's saved time, so a restart continues where the
    // last run ended instead of going back to the starting date.
    if (_config.scriptedClock)
        clock.SetUtcNow(_wallClock);
    else
    {
        clock.wallClockSource = SystemUtcNow;
        clock.SetUtcNow(SystemUtcNow());
    }
}

void HostSession::Start()
{
    CreateRuntime();
    if (_config.launcher)
        _config.launcher(*_runtime);
}

void HostSession::Step(float dt)
{
    if (!_runtime)
        return;
    _runtime->Step(dt);
    // Copied back after each step so the session's time keeps up with the runtime's.
    _wallClock = _runtime->GetClock().UtcNow();
}

// Moves the session's copy even with no runtime, so time can pass between Quit and the next Start.
void HostSession::AdvanceWallClock(double seconds)
{
    _wallClock = _wallClock.AddSeconds(seconds);
    if (_runtime)
        _runtime->GetClock().AdvanceWallClock(seconds);
}

void HostSession::SetWallClock(Engine::DateTimeOffset utc)
{
    _wallClock = utc.ToUniversalTime();
    if (_runtime)
        _runtime->GetClock().SetUtcNow(_wallClock);
}

void HostSession::SetLocalOffsetMinutes(int minutes)
{
    _localOffsetMinutes = minutes;
    if (_runtime)
        _runtime->GetClock().SetLocalOffsetMinutes(minutes);
}

void HostSession::Pause(bool paused)
{
    if (_application)
        _application->OnApplicationPause.Raise(paused);
}

void HostSession::Focus(bool focused)
{
    if (_application)
        _application->OnApplicationFocus.Raise(focused);
}

void HostSession::Quit()
{
    if (!_runtime)
        return;
    // Raised while the runtime and its services still exist, because handlers need them to save.
    _application->OnApplicationQuit.Raise();
    Kill();
}

void HostSession::Kill()
{
    if (!_runtime)
        return;
    // The time has to be read before the runtime is destroyed, as the next one starts from it in a
    // scripted session.
    _wallClock = _runtime->GetClock().UtcNow();
    _application = nullptr;
    _runtime.reset();
}

// With nothing running this is just a Start.
void HostSession::Restart()
{
    if (_runtime)
        Quit();
    Start();
}

} // namespace ZembraHost
