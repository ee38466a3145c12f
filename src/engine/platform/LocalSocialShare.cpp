/*
 * Answers each request on the spot, running the callback, if there is one, before the call
 * returns.
 */
#include "engine/platform/LocalSocialShare.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

void LocalSocialShare::Initialize(std::function<void(bool success)> done)
{
    _initialized = true;
    if (done)
        done(true);
}

void LocalSocialShare::LogInWithReadPermissions(const std::vector<std::string>&,
                                                std::function<void(bool success)> done)
{
    // Succeeds only after Initialize; the requested permissions play no part.
    _loggedIn = _initialized;
    if (!_initialized)
        Log::Warning("Social log-in before initialisation.");
    if (done)
        done(_loggedIn);
}

void LocalSocialShare::ShareLink(const std::string& url, const std::string&, const std::string&,
                                 std::function<void(bool success)> done)
{
    auto* application = _runtime.GetService<Application>();
    // Without an Application service nothing is opened and the share counts as failed. Neither
    // log-in nor the title and description matter here.
    bool opened = application && application->OpenURL(url);
    if (!opened)
        Log::Warning("Could not open the link {0} to share it.", url);
    if (done)
        done(opened);
}

} // namespace Engine
