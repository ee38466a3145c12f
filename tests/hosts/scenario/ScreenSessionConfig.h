#pragma once
// The headless game on a phone-shaped screen, for the tests that measure what it draws: scripted
// clock, measured text, the real content, a data folder of the test's own.
#include "app/GameLauncher.h"
#include "engine/base/Math.h"
#include "engine/scene/Screen.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"

#include <filesystem>
#include <memory>

namespace ZembraTesting
{

inline ZembraHost::HostSession::Config ScreenSessionConfig(const std::filesystem::path& dataDir,
                                                           Engine::Vec2 screenSize, Engine::Rect safeArea)
{
    ZembraHost::HostSession::Config config;
    config.dataDir = dataDir;
    config.contentDir = ZEMBRA_CONTENT_DIR;
    config.scriptedClock = true;
    config.textMeasurerFactory = [] { return std::make_unique<ZembraHost::HeadlessTextMeasurer>(); };
    config.launcher = [](Engine::Runtime& runtime) { ZembraClicker::LaunchGame(runtime); };
    config.configureApplication = [screenSize, safeArea](Engine::Application& application)
    {
        application.screenSize = screenSize;
        application.safeArea = safeArea;
    };
    return config;
}

} // namespace ZembraTesting
