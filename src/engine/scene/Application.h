#pragma once
// What the app knows about its surroundings: folders, screen, version, and the lifecycle
// notifications a phone sends (pause, focus, quit). The host fills it in and raises the
// events; game code reads it and subscribes.
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine
{

class Application
{
public:
    // Writable folder that survives restarts (saves, logs, analytics).
    std::filesystem::path persistentDataPath;
    // Read-only shipped content (the folder that holds IdlerBundles/, Localization/, Configs/).
    std::filesystem::path streamingAssetsPath;
    std::string version = "0.1.0";
    std::string identifier = "com.zembra.clicker";
    // The name the player knows the app by (titles of its notifications).
    std::string productName = "Zembra Clicker";

    // Screen in pixels and the safe area inside it (y-down pixels, top-left origin).
    Vec2 screenSize{1080.0f, 1920.0f};
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};

    Event<bool> OnApplicationPause; // true when the app goes to the background
    Event<bool> OnApplicationFocus; // false when focus is lost
    Event<> OnApplicationQuit;

    // Set by the host: opens a link in the system browser; returns false when it could not.
    std::function<bool(const std::string& url)> urlOpener;
    // Set by the host: writes a PNG of the next presented frame to the path.
    std::function<void(const std::string& path)> screenshotTaker;

    // The system's locale as the host knows it ("de_DE.UTF-8", "es"); empty when unknown.
    std::string systemLocale;
    // The host asks for less motion (a command-line switch, the system's accessibility setting).
    bool reducedMotionRequested = false;
    // Set by the host: the system clipboard. Without them the text stays in clipboardText, so a
    // headless run keeps what the game copied.
    std::function<void(const std::string& text)> clipboardWriter;
    std::function<std::string()> clipboardReader;
    std::string clipboardText;

    void SetClipboardText(const std::string& text)
    {
        if (clipboardWriter)
            clipboardWriter(text);
        else
            clipboardText = text;
    }
    std::string GetClipboardText() const { return clipboardReader ? clipboardReader() : clipboardText; }

    bool OpenURL(const std::string& url) const { return urlOpener ? urlOpener(url) : false; }
    void CaptureScreenshot(const std::string& path) const
    {
        if (screenshotTaker)
            screenshotTaker(path);
    }
    void Quit() { quitRequested = true; }
    bool quitRequested = false;
    // Set by the host when the run asked for the developer tools (never in a player's run).
    bool developerTools = false;
};

} // namespace Engine
