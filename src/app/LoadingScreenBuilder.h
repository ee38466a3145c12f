#pragma once
// The layout of the loading overlay: the world's evening sky, the game's title, a bobbing
// creature and a turning spinner, on a screen canvas above everything else.
#include "engine/scene/GameObject.h"

#include <filesystem>

namespace ZembraClicker
{

class LoadingScreenSplashHandler;

class LoadingScreenBuilder
{
public:
    static constexpr const char* Title = "Zembra Clicker";
    static constexpr const char* ContentErrorHeading = "The game's files are damaged";
    static constexpr const char* ContentErrorBody =
        "Your progress is safe: nothing was saved. Please update or reinstall the game.";

    // Builds the overlay under root and returns its handler (not yet initialised). The art is
    // read from <contentDir>/LoadingScreen; without it the overlay still works, undrawn.
    static LoadingScreenSplashHandler& Build(Engine::GameObject& root,
                                             const std::filesystem::path& contentDir);
};

} // namespace ZembraClicker
