// The browser host's entry points: plain C functions the page calls through the module
// (ccall/cwrap). main() only returns; the page starts the game once its fonts and its
// IndexedDB folder are ready.
#include "hosts/web/WebHost.h"

#include <algorithm>
#include <emscripten.h>
#include <memory>
#include <string>

using ZembraHost::WebHost;

namespace
{
// Null until zembra_start, so the entry points that use it test it first and fall back to 0, null
// or a fixed text.
std::unique_ptr<WebHost> host;
// Strings handed to the page live here until the next call that returns one.
std::string returned;
// Holds the reason of the last failed zembra_control_point; a later success does not clear it.
std::string controlError;

// Moves the text into the static before taking the pointer, since the parameter dies on return.
// The page must copy the string before calling anything else that comes through here.
const char* Return(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}
} // namespace

extern "C"
{

    EMSCRIPTEN_KEEPALIVE void zembra_start(const char* dataDir, int scenarioMode)
    {
        // The old host goes before the new one is built. Assignment alone would construct the
        // second while the first still had its session and logging open.
        host.reset();
        host = std::make_unique<WebHost>(dataDir, scenarioMode != 0);
    }

    EMSCRIPTEN_KEEPALIVE void zembra_set_screen(float width, float height, float safeX, float safeY,
                                                float safeWidth, float safeHeight)
    {
        if (host)
            host->SetScreen({width, height}, {safeX, safeY, safeWidth, safeHeight});
    }

    EMSCRIPTEN_KEEPALIVE int zembra_frame(float dt, int force)
    {
        return host && host->Frame(dt, force != 0) ? 1 : 0;
    }

    EMSCRIPTEN_KEEPALIVE void zembra_encode_current()
    {
        if (host)
            host->EncodeCurrent();
    }

    // Points straight into the encoder's vector: read it together with zembra_frame_float_count,
    // and fetch it again after each zembra_frame, zembra_encode_current or zembra_start, which may
    // move or free the data.
    EMSCRIPTEN_KEEPALIVE const float* zembra_frame_floats()
    {
        return host ? host->Encoded().Floats().data() : nullptr;
    }

    EMSCRIPTEN_KEEPALIVE int zembra_frame_float_count()
    {
        return host ? int(host->Encoded().Floats().size()) : 0;
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_frame_string(int index)
    {
        // Strings are handed out in place rather than through Return, so reading one does not
        // spoil another; they last until the next encode.
        if (!host || index < 0 || index >= int(host->Encoded().Strings().size()))
            return "";
        return host->Encoded().Strings()[std::size_t(index)].c_str();
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_sprite_path(int id)
    {
        // An unknown id gives an empty string, as id 0 does. The pointer may go stale once a later
        // encode adds sprites.
        return host ? host->Encoded().SpritePath(id).c_str() : "";
    }

    // Packed as 0xRRGGBB.
    EMSCRIPTEN_KEEPALIVE int zembra_clear_color()
    {
        if (!host)
            return 0;
        auto c = host->ClearColor();
        // Clamping keeps a channel from spilling into its neighbour's bits, and adding 0.5 rounds
        // to the nearest step: 0.5 becomes 128, so the colour (1, 0.5, 0) packs to 0xFF8000.
        auto channel = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
    }

    EMSCRIPTEN_KEEPALIVE void zembra_pointer(int phase, float x, float y)
    {
        // The number is cast unchecked: 0 is down, 1 move, 2 up, and any other value matches no
        // case in WebHost::Pointer and does nothing.
        if (host)
            host->Pointer(WebHost::PointerPhase(phase), {x, y});
    }

    // 1 when the window on top took the back gesture.
    EMSCRIPTEN_KEEPALIVE int zembra_back()
    {
        return host && host->Back() ? 1 : 0;
    }

    EMSCRIPTEN_KEEPALIVE void zembra_pause(int paused)
    {
        if (host)
            host->Pause(paused != 0);
    }

    EMSCRIPTEN_KEEPALIVE void zembra_focus(int focused)
    {
        if (host)
            host->Focus(focused != 0);
    }

    EMSCRIPTEN_KEEPALIVE void zembra_quit()
    {
        if (host)
            host->Quit();
    }

    EMSCRIPTEN_KEEPALIVE int zembra_running()
    {
        return host && host->IsRunning() ? 1 : 0;
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_state()
    {
        return Return(host ? host->DescribeState() : "null");
    }

    // Writes x, y to out; 0 (and the reason in zembra_last_error) when there is no such control.
    EMSCRIPTEN_KEEPALIVE int zembra_control_point(const char* control, float* out)
    {
        if (!host)
            return 0;
        std::string error;
        auto point = host->ControlPoint(control, error);
        if (!point)
        {
            // Stored apart from the host's LastError, so a failed lookup does not overwrite a
            // scenario's message; zembra_control_error reads it.
            controlError = error;
            return 0;
        }
        // The caller provides room for two floats; on failure they are left untouched.
        out[0] = point->x;
        out[1] = point->y;
        return 1;
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_control_error()
    {
        return Return(controlError);
    }

    EMSCRIPTEN_KEEPALIVE int zembra_scenario_load(const char* text)
    {
        // Also -1 when no host exists; zembra_last_error then answers "no game".
        return host ? host->LoadScenario(text) : -1;
    }

    EMSCRIPTEN_KEEPALIVE int zembra_scenario_run(int index)
    {
        return host && host->RunScenarioOp(index) ? 1 : 0;
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_scenario_output()
    {
        // Taking the output empties it, so each call returns only what was printed since the one
        // before.
        return Return(host ? host->TakeScenarioOutput() : "");
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_screenshot_request()
    {
        return Return(host ? host->TakeScreenshotRequest() : "");
    }

    EMSCRIPTEN_KEEPALIVE const char* zembra_last_error()
    {
        return Return(host ? host->LastError() : "no game");
    }
}

int main()
{
    return 0;
}
