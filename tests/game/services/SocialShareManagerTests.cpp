// Sharing the store page: the link, logging in without asking for any permission, and nothing
// posted while the network is not there or the log-in fails.
#include "engine/base/Log.h"
#include "engine/platform/ISocialShare.h"
#include "services/SocialShareManager.h"

#include <gtest/gtest.h>

namespace ZembraClicker
{
namespace
{

// A scripted network answers initialisation and log-in as its flags say, calls back at once and
// records the log-ins and posts asked of it. The tests call ShareWithFriends and read from those
// records how far the chain of initialising, logging in and posting got. A failure at one stage
// must leave the records of the later stages empty.
class ScriptedSocialNetwork final : public Engine::ISocialShare
{
public:
    bool InitializeSucceeds = true;
    bool LogInSucceeds = true;
    bool Initialized = false;
    bool LoggedIn = false;
    std::vector<std::vector<std::string>> LogIns;
    struct Post
    {
        std::string url, title, description;
    };
    std::vector<Post> Posts;

    void Initialize(std::function<void(bool)> done) override
    {
        // Stored before the callback runs, so code that asks IsInitialized from inside it already
        // sees the outcome.
        Initialized = InitializeSucceeds;
        if (done)
            done(Initialized);
    }
    bool IsInitialized() const override { return Initialized; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(bool)> done) override
    {
        // Recorded before the outcome is decided, so a refused log-in still counts as one attempt.
        LogIns.push_back(permissions);
        LoggedIn = LogInSucceeds;
        if (done)
            done(LoggedIn);
    }
    bool IsLoggedIn() const override { return LoggedIn; }
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(bool)> done) override
    {
        Posts.push_back({url, title, description});
        if (done)
            done(true);
    }
};

TEST(SocialShareManager, SharesTheStorePageAfterALogInThatAsksForNothing)
{
    ScriptedSocialNetwork network;
    // StorePageLink puts the package name behind "id=" in the store address, as the first post's
    // url shows.
    SocialShareManager share(&network, SocialShareManager::StorePageLink("com.zembra.clicker"));
    share.ShareWithFriends();
    // LoggedIn stays true in the double, so the second share goes straight to posting: one log-in,
    // two posts.
    share.ShareWithFriends();
    ASSERT_EQ(network.LogIns.size(), 1u) << "the second share is already logged in";
    EXPECT_TRUE(network.LogIns[0].empty()) << "no permission is needed to post a link";
    ASSERT_EQ(network.Posts.size(), 2u);
    EXPECT_EQ(network.Posts[0].url, "https://play.google.com/store/apps/details?id=com.zembra.clicker");
    EXPECT_EQ(network.Posts[0].title, "");
    EXPECT_EQ(network.Posts[0].description, "");
}

TEST(SocialShareManager, PostsNothingWhenTheNetworkOrTheLogInFails)
{
    Engine::LogCapture log;
    ScriptedSocialNetwork uninitialised;
    uninitialised.InitializeSucceeds = false;
    // The manager is a temporary that ends with this statement; that is enough because the double
    // runs its callbacks before returning.
    SocialShareManager(&uninitialised, "https://example.org").ShareWithFriends();
    EXPECT_TRUE(uninitialised.Posts.empty());
    // Without an initialised network not even a log-in is tried.
    EXPECT_TRUE(uninitialised.LogIns.empty());

    ScriptedSocialNetwork refused;
    refused.LogInSucceeds = false;
    SocialShareManager(&refused, "https://example.org").ShareWithFriends();
    // Here initialising succeeds, so one log-in is attempted, and its refusal stops the post.
    EXPECT_EQ(refused.LogIns.size(), 1u);
    EXPECT_TRUE(refused.Posts.empty());

    // With no network at all the manager logs an error and returns instead of calling through the
    // null pointer.
    SocialShareManager(nullptr, "https://example.org").ShareWithFriends();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_notifyFriends == null"));
}

} // namespace
} // namespace ZembraClicker
