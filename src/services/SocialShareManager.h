#pragma once
// Posting the game's store page to the player's feed, from the new-top-level window. One
// app-wide service over the platform's social network: it initialises the network when built and
// shares on request, logging in first when needed. Logging in asks for no permissions: a link to
// one's own feed needs none, and a player should never be asked for more than the moment needs.
// A network that is not initialised, or a log-in that fails, posts nothing and shows nothing.
#include <string>

namespace Engine
{
class ISocialShare;
}

namespace ZembraClicker
{

class SocialShareManager
{
public:
    // share null: sharing logs an error and does nothing.
    SocialShareManager(Engine::ISocialShare* share, std::string feedLink);

    void ShareWithFriends();
    const std::string& FeedLink() const { return _feedLink; }

    // The store page of the app with this package identifier.
    static std::string StorePageLink(const std::string& identifier);

private:
    void ShareToFeed();

    Engine::ISocialShare* _share;
    std::string _feedLink;
};

} // namespace ZembraClicker
