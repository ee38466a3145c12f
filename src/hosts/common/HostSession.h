#pragma once
// One run of the game inside a host: the engine runtime with the host's services installed,
// the game (or the showcase) launched into it, and the app lifecycle a phone would send. A
// restart tears the runtime down and builds a fresh one on the same data folder and clock, as
// a player closing and reopening the app.
#include "engine/audio/AudioDevice.h"
#include "engine/platform/IFileStore.h"
#include "engine/platform/IWriteQueue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace ZembraHost
{

class HostSession
{
public:
    struct Config
    {
        std::filesystem::path dataDir;
        std::filesystem::path contentDir;
        // Builds the game or the showcase into a fresh runtime.
        std::function<void(Engine::Runtime&)> launcher;
        std::function<std::unique_ptr<Engine::IAudioDevice>()> audioDeviceFactory;
        std::function<std::unique_ptr<Engine::ITextMeasurer>()> textMeasurerFactory;
        // The operating system's files by default; the browser host's also flushes to IndexedDB.
        std::function<std::unique_ptr<Engine::IFileStore>()> fileStoreFactory;
        // Where the saves are written: at once on the main thread by default (scenarios stay
        // deterministic, the browser has no threads); desktop play passes an I/O thread.
        std::function<std::unique_ptr<Engine::IWriteQueue>()> writeQueueFactory;
        // Fills in URL opening, screenshots and the screen; called for every new runtime.
        std::function<void(Engine::Application&)> configureApplication;
        // Real time (SDL play) or a scripted clock (scenarios).
        bool scriptedClock = true;
        // The developer panel of the main scene (--developer).
        bool developerTools = false;
    };

    explicit HostSession(Config config);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    void Start();
    bool IsRunning() const { return _runtime != nullptr; }
    Engine::Runtime& GetRuntime() { return *_runtime; }
    Engine::Application& GetApplication() { return *_application; }

    void Step(float dt);
    // The app was closed or frozen for that long (the scripted wall clock jumps).
    void AdvanceWallClock(double seconds);
    void SetWallClock(Engine::DateTimeOffset utc);
    void SetLocalOffsetMinutes(int minutes);
    void Pause(bool paused);
    void Focus(bool focused);
    // The player quits: the game hears it (and saves), then the runtime is gone.
    void Quit();
    // The app is killed: nothing is told, nothing saved.
    void Kill();
    void Restart();

private:
    void CreateRuntime();

    Config _config;
    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Application* _application = nullptr;
    Engine::DateTimeOffset _wallClock = Engine::DateTimeOffset::FromCivil(2025, 1, 6, 12, 0, 0);
    int _localOffsetMinutes = 0;
};

} // namespace ZembraHost
