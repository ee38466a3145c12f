#pragma once
// A social network as the game uses it: initialise, log in asking for read permissions, and
// share a link to the player's feed. Each call reports success through its callback.
#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class ISocialShare
{
public:
    virtual ~ISocialShare() = default;
    virtual void Initialize(std::function<void(bool success)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(bool success)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           std::function<void(bool success)> done) = 0;
};

} // namespace Engine
