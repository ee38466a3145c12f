#include "hosts/sdl/SdlHost.h"

#include "app/GameLauncher.h"
#include "engine/base/Log.h"
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/scene/Automation.h"
#include "hosts/common/EngineBridge.h"
#include "hosts/common/HostLogging.h"
#include "hosts/common/MemoizedTextMeasurer.h"
#include "hosts/common/ScenarioRunner.h"
#include "hosts/common/Showcase.h"
#include "hosts/sdl/FramePacer.h"
#include "hosts/sdl/SdlAudioDevice.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string_view>
#include <thread>

namespace ZembraHost
{
namespace
{
const char* FontFolder = "/usr/share/fonts/truetype/quicksand";

std::size_t Mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

bool IsPlayerInput(Uint32 type)
{
    switch (type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return true;
    default:
        return false;
    }
}

std::size_t HashFloat(float v)
{
    return std::hash<float>{}(v);
}

// A cheap fingerprint of a frame, so an unchanged frame is not drawn again.
std::size_t HashDrawList(const Engine::DrawList& list)
{
    std::size_t seed = list.Size();
    for (const auto& command : list.Commands())
    {
        seed = Mix(seed, std::size_t(command.kind));
        switch (command.kind)
        {
        case Engine::DrawCommand::Kind::Quad:
            seed = Mix(seed, std::hash<const void*>{}(command.quad.sprite.get()));
            for (const auto& corner : command.quad.corners)
                seed = Mix(Mix(seed, HashFloat(corner.x)), HashFloat(corner.y));
            seed = Mix(Mix(seed, HashFloat(command.quad.color.a)), HashFloat(command.quad.color.r));
            seed = Mix(Mix(seed, HashFloat(command.quad.uv.width)), HashFloat(command.quad.uv.x));
            break;
        case Engine::DrawCommand::Kind::Text:
            seed = Mix(seed, std::hash<std::string>{}(command.text.text));
            seed = Mix(Mix(seed, HashFloat(command.text.box.x)), HashFloat(command.text.box.y));
            seed = Mix(Mix(seed, HashFloat(command.text.color.a)), HashFloat(command.text.pixelSize));
            break;
        default:
            seed = Mix(Mix(seed, HashFloat(command.clip.rect.x)), HashFloat(command.clip.rect.height));
            break;
        }
    }
    return seed;
}
} // namespace

SdlHost::SdlHost(HostOptions options) : _options(std::move(options))
{
    // A scripted clock would make reminders due that a real player never waited for.
    if (!_options.scenario)
        _desktopNotifications = std::make_unique<DesktopNotifications>("Zembra Clicker");
}

SdlHost::~SdlHost()
{
    _session.reset();
    _drawer.reset();
    _texts.reset();
    _sprites.reset();
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    IMG_Quit();
    SDL_Quit();
}

// With no display SDL falls back to a driver that shows nothing; a player would wait for a window
// that never comes. Asking for such a driver on purpose (screenshots, tests) is fine.
bool SdlHost::ShowsAWindow()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        !driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (asked && *asked);
}

bool SdlHost::Init(std::string& error)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A phone's Back button arrives as a key, never as a quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    if (!ShowsAWindow())
    {
        error = "no display was found: play in a desktop session, or in a virtual one with "
                "xvfb-run ./build/release/src/hosts/zembra";
        return false;
    }
    if (_options.dataDir)
        _dataDir = *_options.dataDir;
    else if (char* pref = SDL_GetPrefPath("Zembra", "ZembraClicker"))
    {
        _dataDir = pref;
        SDL_free(pref);
    }
    else
        _dataDir = std::filesystem::current_path() / "zembra-data";
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);

    IMG_Init(IMG_INIT_PNG);
    _placement.width = _options.windowWidth;
    _placement.height = _options.windowHeight;
    if (RemembersPlacement())
    {
        WindowPlacement remembered = WindowPlacementFile(_dataDir).Load();
        if (!_options.sizeGiven)
            _placement = remembered;
        else
            _placement.fullScreen = remembered.fullScreen;
        // A window last seen on a monitor that is gone comes back centred, not off screen.
        if (_placement.x && _placement.y)
        {
            SDL_Point corner{*_placement.x + 40, *_placement.y + 40};
            bool onScreen = false;
            for (int i = 0; i < SDL_GetNumVideoDisplays() && !onScreen; ++i)
            {
                SDL_Rect bounds{};
                onScreen = SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds);
            }
            if (!onScreen)
                _placement.x = _placement.y = std::nullopt;
        }
    }
    int x = _placement.x.value_or(int(SDL_WINDOWPOS_CENTERED));
    int y = _placement.y.value_or(int(SDL_WINDOWPOS_CENTERED));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_placement.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow("Zembra Clicker", x, y, _placement.width, _placement.height, flags);
    if (!_window)
    {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, WindowPlacement::MinWidth, WindowPlacement::MinHeight);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer)
    {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Rasterised art is kept between launches: a warm start skips the SVG rasteriser.
    _sprites = std::make_unique<SdlSpriteCache>(_renderer, _dataDir / "Cache" / "Sprites");
    _texts = std::make_unique<SdlTextRenderer>(_renderer, *_sprites, FontFolder);
    // The old per-text textures, for comparing the glyph atlas against (the draw benchmark).
    if (const char* perRun = std::getenv("ZEMBRA_TEXT_PER_RUN"); perRun && std::string_view(perRun) == "1")
        _texts->UseGlyphAtlas(false);
    if (const char* stats = std::getenv("ZEMBRA_FRAME_STATS"); stats && std::string_view(stats) == "1")
        _logFrameStats = true;
    // Benchmarks only: a pointer move pushed into SDL's queue at this second after launch, since an
    // offscreen window gets no input to measure the first touch with.
    if (const char* touch = std::getenv("ZEMBRA_BENCH_TOUCH_AT"); touch && *touch)
    {
        char* end = nullptr;
        const double seconds = std::strtod(touch, &end);
        if (end != touch && seconds >= 0.0)
            _benchmarkTouchAt = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(seconds));
    }
    if (const char* trace = std::getenv("ZEMBRA_COLDSTART_TRACE"); trace && std::string_view(trace) == "1")
        _traceLoading = true;
    _drawer = std::make_unique<SdlDrawListRenderer>(_renderer, *_sprites, *_texts);
    _drawer->CountFewestBatches(_logFrameStats);

    return true;
}

Engine::Vec2 SdlHost::ToPixels(float x, float y) const
{
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    int outputW = 1, outputH = 1;
    SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
    return {x * float(outputW) / float(windowW) - float(_gameRect.x),
            y * float(outputH) / float(windowH) - float(_gameRect.y)};
}

void SdlHost::ToggleFullScreen()
{
    bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    {
        Engine::Log::Error("Full screen could not be toggled: {0}", SDL_GetError());
        return;
    }
    _placement.fullScreen = !full;
    // Not every video driver gives the window its size back: without this it would stay as large
    // as the display, a landscape window around a portrait game. Its place is the window
    // manager's to restore (setting it here would move the window by the frame's height).
    if (full)
        SDL_SetWindowSize(_window, _placement.width, _placement.height);
    UpdateScreen();
    _lastFrameHash = 0;
}

void SdlHost::NoteWindowPlacement()
{
    if (!_window || (SDL_GetWindowFlags(_window) &
                     (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0)
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    SDL_GetWindowSize(_window, &w, &h);
    // The window manager puts the frame where a new window asks to be, so the frame's corner is
    // what comes back in the same place; the game's own corner would slide down by the title bar
    // at every start.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) != 0)
        top = left = 0;
    _placement.x = x - left;
    _placement.y = y - top;
    _placement.width = w;
    _placement.height = h;
}

void SdlHost::UpdateScreen()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _gameRect = {0, 0, w, h};
    // A window wider than 9:16 (full screen on a monitor, a landscape or square window): the game
    // keeps its portrait shape, centred between bars, rather than stretch a phone's layout.
    if (w * 16 > h * 9)
    {
        _gameRect.w = std::max(1, h * 9 / 16);
        _gameRect.x = (w - _gameRect.w) / 2;
    }
    SDL_RenderSetViewport(_renderer, &_gameRect);
    _pixelSize = {float(_gameRect.w), float(_gameRect.h)};
    if (_session && _session->IsRunning())
        EngineBridge::SetScreen(_session->GetRuntime(), _pixelSize,
                                Engine::Rect{0, 0, _pixelSize.x, _pixelSize.y});
}

void SdlHost::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        bool running = _session && _session->IsRunning();
        if (IsPlayerInput(event.type))
            ++_inputEvents;
        switch (event.type)
        {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MOVED)
                NoteWindowPlacement();
            else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            {
                NoteWindowPlacement();
                UpdateScreen();
                _lastFrameHash = 0;
            }
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                _lastFrameHash = 0;
            else if (running && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            {
                _focused = false;
                _session->Focus(false);
            }
            else if (running && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            {
                _focused = true;
                if (_desktopNotifications)
                    _desktopNotifications->CloseShown();
                _session->Focus(true);
            }
            else if (running && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                _session->Pause(true);
            else if (running && event.window.event == SDL_WINDOWEVENT_RESTORED)
                _session->Pause(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (running)
                _session->Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (running)
                _session->Pause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (running && event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            {
                _pointerDown = true;
                EngineBridge::PointerDown(_session->GetRuntime(),
                                          ToPixels(float(event.button.x), float(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (running && event.motion.which != SDL_TOUCH_MOUSEID)
                EngineBridge::PointerMove(_session->GetRuntime(),
                                          ToPixels(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (running && event.button.which != SDL_TOUCH_MOUSEID &&
                event.button.button == SDL_BUTTON_LEFT && _pointerDown)
            {
                _pointerDown = false;
                EngineBridge::PointerUp(_session->GetRuntime(),
                                        ToPixels(float(event.button.x), float(event.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            if (!running)
                break;
            int outputW = 1, outputH = 1;
            SDL_GetRendererOutputSize(_renderer, &outputW, &outputH);
            Engine::Vec2 p{event.tfinger.x * float(outputW) - float(_gameRect.x),
                           event.tfinger.y * float(outputH) - float(_gameRect.y)};
            if (event.type == SDL_FINGERDOWN)
                EngineBridge::PointerDown(_session->GetRuntime(), p);
            else if (event.type == SDL_FINGERMOTION)
                EngineBridge::PointerMove(_session->GetRuntime(), p);
            else
                EngineBridge::PointerUp(_session->GetRuntime(), p);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (running && event.wheel.which != SDL_TOUCH_MOUSEID)
            {
#if SDL_VERSION_ATLEAST(2, 0, 18)
                // Touchpads give fractions of a notch: a two-finger scroll stays smooth.
                Engine::Vec2 notches{event.wheel.preciseX, event.wheel.preciseY};
#else
                Engine::Vec2 notches{float(event.wheel.x), float(event.wheel.y)};
#endif
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                    notches = notches * -1.0f;
                int mouseX = 0, mouseY = 0;
                SDL_GetMouseState(&mouseX, &mouseY);
                EngineBridge::Scroll(_session->GetRuntime(), ToPixels(float(mouseX), float(mouseY)), notches);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                ToggleFullScreen();
            if (!running || event.key.repeat)
                break;
            // Escape and a phone's Back close what is on top; they never quit the game.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                EngineBridge::Back(_session->GetRuntime());
            EngineBridge::KeyDown(_session->GetRuntime(), int(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (running)
                EngineBridge::KeyUp(_session->GetRuntime(), int(event.key.keysym.sym));
            break;
        default:
            break;
        }
    }
}

void SdlHost::ShowDueReminders(float dt)
{
    _sinceReminderCheck += dt;
    if (!_desktopNotifications || _focused || _sinceReminderCheck < 1.0f)
        return;
    _sinceReminderCheck = 0.0f;
    Engine::Runtime& runtime = _session->GetRuntime();
    if (const auto* schedule = runtime.GetService<Engine::ILocalNotifications>())
        _desktopNotifications->ShowDue(*schedule, runtime.GetClock().UtcNow());
}

bool SdlHost::WindowHidden() const
{
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void SdlHost::Frame(float dt, FramePresent present)
{
    if (!_session->IsRunning())
        return;
    using ms = std::chrono::duration<double, std::milli>;
    _frameParts = {};
    auto partStart = std::chrono::steady_clock::now();
    const auto endPart = [&partStart](double& into)
    {
        const auto now = std::chrono::steady_clock::now();
        into = ms(now - partStart).count();
        partStart = now;
    };
    _session->Step(dt);
    endPart(_frameParts.stepMs);
    if (!_session->IsRunning())
        return;
    ShowDueReminders(dt);
    // A scripted run is judged by its state lines and screenshots: frames nobody sees are not
    // drawn (nor their poses worked out), which keeps long scenarios fast and small.
    if (present == FramePresent::ForScreenshotsOnly && !_pendingScreenshot)
        return;
    partStart = std::chrono::steady_clock::now();
    EngineBridge::BuildDrawList(_session->GetRuntime(), _drawList);
    std::size_t hash = HashDrawList(_drawList);
    endPart(_frameParts.listMs);
    // Nothing moved: keep the last picture and spare the CPU and GPU (unless sprites still arrive).
    if (!_pendingScreenshot && hash == _lastFrameHash && !_sprites->HasPending())
        return;
    _lastFrameHash = hash;
    const auto drawStart = std::chrono::steady_clock::now();
    _drawer->Draw(_drawList, EngineBridge::ClearColor(_session->GetRuntime()));
    endPart(_frameParts.drawMs);
    FrameRateReport::Draw cost;
    if (_logFrameStats)
    {
        // The renderer's queued work counts as the draw's, not as the present's.
        SDL_RenderFlush(_renderer);
        const auto& stats = _drawer->LastFrameStats();
        cost = {stats.commands, stats.geometryBatches, stats.textureCopies,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count(),
                stats.fewestBatches};
    }
    if (_pendingScreenshot)
    {
        std::string error;
        if (!_drawer->SavePng(*_pendingScreenshot, error))
            Engine::Log::Error("Screenshot failed: {0}", error);
        _pendingScreenshot.reset();
    }
    partStart = std::chrono::steady_clock::now();
    SDL_RenderPresent(_renderer);
    endPart(_frameParts.presentMs);
    _presented = true;
    _frameReport.Presented(cost);
}

int SdlHost::RunScenario()
{
    std::vector<ScenarioError> parseErrors;
    ScenarioScript script;
    if (_options.scenario->string() == "-")
        script = ScenarioScript::Parse(std::cin, parseErrors);
    else
    {
        std::ifstream file(*_options.scenario);
        if (!file)
        {
            std::cerr << "zembra: cannot open scenario " << _options.scenario->string() << "\n";
            return 2;
        }
        script = ScenarioScript::Parse(file, parseErrors);
    }
    for (const auto& parseError : parseErrors)
        std::cerr << parseError.ToString() << "\n";
    if (!parseErrors.empty())
        return 1;

    ScenarioRunner::HostHooks hooks;
    hooks.frame = [this](float dt)
    {
        PumpEvents();
        Frame(dt, FramePresent::ForScreenshotsOnly);
    };
    hooks.toggleFullScreen = [this] { ToggleFullScreen(); };
    hooks.screenshot = [this](const std::string& path, std::string& error)
    {
        if (!_session->IsRunning())
        {
            error = "nothing to capture: the game is not running";
            return false;
        }
        EngineBridge::BuildDrawList(_session->GetRuntime(), _drawList);
        _drawer->Draw(_drawList, EngineBridge::ClearColor(_session->GetRuntime()));
        bool ok = _drawer->SavePng(path, error);
        SDL_RenderPresent(_renderer);
        return ok;
    };
    ScenarioRunner runner(*_session, std::cout, hooks);
    int code = runner.Run(script, std::cerr);
    if (_session->IsRunning())
        _session->Quit();
    return code;
}

bool SdlHost::BoardLoaded()
{
    auto* automation = _session->GetRuntime().GetService<Engine::Automation>();
    if (!automation)
        return false;
    return automation->IsLoaded();
}

void SdlHost::PushBenchmarkTouch()
{
    if (!_benchmarkTouchAt || std::chrono::steady_clock::now() - _launched < *_benchmarkTouchAt)
        return;
    _benchmarkTouchAt.reset();
    // A pointer moving over the window: input to the idle wait, a hover to the game.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(_window);
    event.motion.x = _placement.width / 2;
    event.motion.y = _placement.height / 2;
    SDL_PushEvent(&event);
    Engine::Log::Info("Benchmark touch at {0:.3f} s",
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - _launched).count());
}

int SdlHost::RunInteractive()
{
    using clock = std::chrono::steady_clock;
    // The display's rate while the player plays, 30 frames a second once nobody has touched
    // anything for 10 s (the creatures still run), and a slow tick with nothing drawn while the
    // window is hidden or minimised.
    int displayRate = 60;
    if (SDL_DisplayMode mode; SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0)
        displayRate = mode.refresh_rate;
    const FramePacer pacer(displayRate);
    // Waits look at SDL's queue for the player's input only: the window system's own events must
    // not undo the slow rate.
    const FramePacer::Waiting waiting{[] { return clock::now(); },
                                      [](clock::duration pause) { std::this_thread::sleep_for(pause); },
                                      [this]
                                      {
                                          PushBenchmarkTouch();
                                          SDL_PumpEvents();
                                          return SDL_HasEvents(SDL_KEYDOWN, SDL_FINGERMOTION) == SDL_TRUE;
                                      }};
    auto last = clock::now();
    auto lastInput = last;
    unsigned long long inputsSeen = _inputEvents;
    // How long the player waits for a board, and the worst stall on the way (the benchmark reads it).
    bool startReported = false;
    clock::duration longestLoadingFrame{};
    // Frames that leave their draw to the next one hold the last picture: the player sees the gap.
    clock::duration longestWaitForAPicture{};
    // While loading, frames draw what is ready and upload a little at a time; the board counts as
    // usable once it is loaded and every sprite it shows is there.
    _sprites->SetUploadBudget(std::chrono::milliseconds(12));
    _hurryWhileLoading = true;
    clock::time_point lastPictureAt{};
    while (!_quit && _session->IsRunning())
    {
        auto frameStart = clock::now();
        PushBenchmarkTouch();
        PumpEvents();
        if (_quit)
            break;
        if (_inputEvents != inputsSeen)
        {
            inputsSeen = _inputEvents;
            lastInput = frameStart;
        }
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        const bool hidden = WindowHidden();
        if (hidden)
        {
            // Steps on (the session is paused by the window events) but draws nothing; the
            // first frame back is drawn in full.
            if (_session->IsRunning())
                _session->Step(std::min(dt, 0.1f));
            _lastFrameHash = 0;
        }
        else
        {
            _sprites->SetFrameStart(frameStart);
            _presented = false;
            Frame(std::min(dt, 0.1f), FramePresent::WhenChanged);
            const auto now = clock::now();
            if (!startReported && lastPictureAt != clock::time_point{})
                longestWaitForAPicture =
                    std::max<clock::duration>(longestWaitForAPicture, now - lastPictureAt);
            if (_presented)
                lastPictureAt = now;
        }
        if (!startReported && _session->IsRunning())
        {
            longestLoadingFrame = std::max<clock::duration>(longestLoadingFrame, clock::now() - frameStart);
            if (_traceLoading)
                Engine::Log::Info(
                    "Loading frame at {0:.1f} ms: {1:.1f} ms (step {2:.1f}, list {3:.1f}, draw {4:.1f}, "
                    "present {5:.1f})",
                    std::chrono::duration<double, std::milli>(frameStart - _launched).count(),
                    std::chrono::duration<double, std::milli>(clock::now() - frameStart).count(),
                    _frameParts.stepMs, _frameParts.listMs, _frameParts.drawMs, _frameParts.presentMs);
            if (BoardLoaded() && !_sprites->HasPending())
            {
                startReported = true;
                _hurryWhileLoading = false;
                _sprites->SetUploadBudget(std::nullopt);
                _sprites->PruneDiskCache();
                using ms = std::chrono::duration<double, std::milli>;
                Engine::Log::Info(
                    "Cold start: board usable after {0:.0f} ms, longest frame while loading {1:.1f} ms, "
                    "longest wait for a new picture {2:.1f} ms",
                    ms(clock::now() - _launched).count(), ms(longestLoadingFrame).count(),
                    ms(longestWaitForAPicture).count());
            }
        }
        if (_session->IsRunning() && _session->GetApplication().quitRequested)
            break;
        const FramePacer::Pace pace = pacer.PaceFor(frameStart, lastInput, hidden);
        if (_logFrameStats)
            if (auto line = _frameReport.Tick(std::chrono::duration<double>(clock::now() - _launched).count(),
                                              pace == FramePacer::Pace::Idle))
                Engine::Log::Info("{0}", *line);
        // While loading, a frame that had next to nothing to do (a stage waiting for the next
        // frame) goes straight on to the next one; a few in a row at most.
        if (_hurryWhileLoading && !hidden && clock::now() - frameStart < QuickLoadingFrame &&
            _quickFramesInARow < MaxQuickFramesInARow)
        {
            ++_quickFramesInARow;
            continue;
        }
        _quickFramesInARow = 0;
        pacer.WaitForNextFrame(pace, frameStart, waiting);
    }
    if (_session->IsRunning())
        _session->Quit();
    if (_logFrameStats)
        Engine::Log::Info("Frames presented in all: {0}", _frameReport.TotalPresented());
    if (RemembersPlacement() && !WindowPlacementFile(_dataDir).Save(_placement))
        Engine::Log::Error("The window's size could not be remembered in {0}",
                           WindowPlacementFile(_dataDir).Path().string());
    return 0;
}

int SdlHost::Run()
{
    std::string error;
    if (!Init(error))
    {
        std::cerr << "zembra: " << error << "\n";
        return 1;
    }
    HostLogging logging(_dataDir, true);
    Engine::Log::Info("Data folder: {0}", _dataDir.string());

    HostSession::Config config;
    config.dataDir = _dataDir;
    config.contentDir = _options.contentDir;
    config.scriptedClock = _options.scenario.has_value();
    config.developerTools = _options.developer;
    config.audioDeviceFactory = [] { return std::make_unique<SdlAudioDevice>(); };
    // Play writes its auto-saves on an I/O thread; a scripted run keeps them in step with its
    // script, so what it checks on disk is what the script did.
    if (!_options.scenario)
        config.writeQueueFactory = [] { return std::make_unique<Engine::BackgroundWriteQueue>(); };
    // Layout asks the same texts at the same sizes every frame: the font's answers are kept.
    config.textMeasurerFactory = [this]
    { return std::make_unique<MemoizedTextMeasurer>(std::make_unique<SdlTextMeasurer>(*_texts)); };
    config.configureApplication = [this](Engine::Application& application)
    {
        application.urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
        application.screenshotTaker = [this](const std::string& path) { _pendingScreenshot = path; };
        application.reducedMotionRequested = _options.reducedMotion;
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* locale = std::getenv(variable); locale && *locale)
            {
                application.systemLocale = locale;
                break;
            }
        // A scripted run keeps its clipboard to itself, so screenshots never depend on the desktop's.
        if (!_options.scenario)
        {
            application.clipboardWriter = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
            application.clipboardReader = []
            {
                char* text = SDL_GetClipboardText();
                std::string copy = text ? text : "";
                SDL_free(text);
                return copy;
            };
        }
        application.screenSize = _pixelSize;
        application.safeArea = {0, 0, _pixelSize.x, _pixelSize.y};
    };
    bool showcase = _options.showcase;
    config.launcher = [showcase](Engine::Runtime& runtime)
    {
        if (showcase)
            Showcase::Build(runtime);
        else
            ZembraClicker::LaunchGame(runtime);
    };
    UpdateScreen();
    _session = std::make_unique<HostSession>(std::move(config));
    _session->Start();
    UpdateScreen();
    return _options.scenario ? RunScenario() : RunInteractive();
}

} // namespace ZembraHost
