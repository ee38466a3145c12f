#pragma once
// The desktop host: a portrait window drawing the engine's draw list, mouse and touch as one
// pointer, sound through SDL_mixer, saves in SDL's preferences folder. Plays interactively, or
// runs a scenario (also under SDL_VIDEODRIVER=offscreen, for screenshots in CI).
#include "engine/render/DrawList.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/WindowPlacementFile.h"
#include "hosts/sdl/DesktopNotifications.h"
#include "hosts/sdl/FrameRateReport.h"
#include "hosts/sdl/SdlDrawListRenderer.h"
#include "hosts/sdl/SdlSpriteCache.h"
#include "hosts/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace ZembraHost
{

class SdlHost
{
public:
    explicit SdlHost(HostOptions options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Returns the process exit code.
    int Run();

private:
    bool Init(std::string& error);
    static bool ShowsAWindow();
    // Once a second while the window has no focus.
    void ShowDueReminders(float dt);
    // How a frame reaches the screen: a played frame shows when it differs from the last one; a
    // scripted frame is only drawn when a screenshot wants it.
    enum class FramePresent
    {
        WhenChanged,
        ForScreenshotsOnly
    };
    void Frame(float dt, FramePresent present);
    bool WindowHidden() const;
    void PumpEvents();
    void UpdateScreen();
    Engine::Vec2 ToPixels(float x, float y) const;
    void ToggleFullScreen();
    // Remembers the window's place while it is windowed, so full screen does not overwrite it.
    void NoteWindowPlacement();
    bool RemembersPlacement() const { return !_options.scenario.has_value(); }
    int RunScenario();
    int RunInteractive();
    // True once the game says its board is loaded (the scenario state's "loaded").
    bool BoardLoaded();

    HostOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlSpriteCache> _sprites;
    std::unique_ptr<SdlTextRenderer> _texts;
    std::unique_ptr<SdlDrawListRenderer> _drawer;
    std::unique_ptr<HostSession> _session;
    // Due reminders shown while the window has no focus; none while a scenario plays.
    std::unique_ptr<DesktopNotifications> _desktopNotifications;
    bool _focused = true;
    float _sinceReminderCheck = 0.0f;
    std::filesystem::path _dataDir;
    Engine::DrawList _drawList;
    std::size_t _lastFrameHash = 0;
    std::optional<std::string> _pendingScreenshot;
    Engine::Vec2 _pixelSize{};
    // The game's part of the renderer output: all of it, or a portrait column in full screen.
    SDL_Rect _gameRect{};
    WindowPlacement _placement;
    bool _pointerDown = false;
    bool _quit = false;
    // Counts the player's input events, so the loop knows how long the player has been idle.
    unsigned long long _inputEvents = 0;
    std::chrono::steady_clock::time_point _launched = std::chrono::steady_clock::now();
    // Presented frames and their draw cost, logged once a second with ZEMBRA_FRAME_STATS=1.
    FrameRateReport _frameReport;
    bool _logFrameStats = false;
    // ZEMBRA_BENCH_TOUCH_AT: when a benchmark's synthetic pointer move is due, until it is pushed.
    std::optional<std::chrono::steady_clock::duration> _benchmarkTouchAt;
    void PushBenchmarkTouch();
    // Each loading frame's parts (step, draw list, draw, present), logged with ZEMBRA_COLDSTART_TRACE=1.
    struct FrameParts
    {
        double stepMs = 0, listMs = 0, drawMs = 0, presentMs = 0;
    };
    FrameParts _frameParts;
    bool _traceLoading = false;
    // While loading, a frame quicker than this does not wait for the display's next one.
    static constexpr std::chrono::milliseconds QuickLoadingFrame{2};
    static constexpr int MaxQuickFramesInARow = 3;
    bool _hurryWhileLoading = false;
    int _quickFramesInARow = 0;
    // Set when this frame presented a picture.
    bool _presented = false;
};

} // namespace ZembraHost
