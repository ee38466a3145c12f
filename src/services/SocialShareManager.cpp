/*
 * Wraps the platform's share interface: the constructor starts its initialisation, and each share
 * request checks the state again before posting the stored link.
 */
#include "services/SocialShareManager.h"

#include "engine/base/Log.h"
#include "engine/platform/ISocialShare.h"

#include <fmt/format.h>

namespace ZembraClicker
{

SocialShareManager::SocialShareManager(Engine::ISocialShare* share, std::string feedLink)
    : _share(share), _feedLink(std::move(feedLink))
{
    if (!_share)
        return;
    // Captures the share pointer and not this object, so the callback does not depend on the
    // service's lifetime.
    _share->Initialize(
        [share = _share](bool)
        {
            Engine::Log::Info(fmt::format("OnInitCompleteCalled IsLoggedIn = {0} IsInitialized = {1}",
                                          share->IsLoggedIn() ? "True" : "False",
                                          share->IsInitialized() ? "True" : "False"));
        });
}

std::string SocialShareManager::StorePageLink(const std::string& identifier)
{
    return "https://play.google.com/store/apps/details?id=" + identifier;
}

void SocialShareManager::ShareWithFriends()
{
    if (!_share)
    {
        Engine::Log::Error("_notifyFriends == null");
        return;
    }
    // A request made before initialisation has completed is dropped, not queued.
    if (!_share->IsInitialized())
        return;
    if (_share->IsLoggedIn())
    {
        ShareToFeed();
        return;
    }
    // The log-in state is asked again and the callback's argument ignored. The callback uses this
    // object, which must still exist when the log-in answers.
    _share->LogInWithReadPermissions({},
                                     [this](bool)
                                     {
                                         if (_share->IsLoggedIn())
                                             ShareToFeed();
                                     });
}

void SocialShareManager::ShareToFeed()
{
    _share->ShareLink(_feedLink, "", "", nullptr);
}

} // namespace ZembraClicker
