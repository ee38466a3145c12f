#pragma once
// Sharing without a social network: initialising and logging in always succeed, and sharing
// opens the link in the system browser (Application::OpenURL), succeeding when it opened.
#include "engine/platform/ISocialShare.h"

namespace Engine
{

class Runtime;

class LocalSocialShare final : public ISocialShare
{
public:
    explicit LocalSocialShare(Runtime& runtime) : _runtime(runtime) {}

    void Initialize(std::function<void(bool success)> done) override;
    bool IsInitialized() const override { return _initialized; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(bool success)> done) override;
    bool IsLoggedIn() const override { return _loggedIn; }
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(bool success)> done) override;

private:
    Runtime& _runtime;
    bool _initialized = false;
    bool _loggedIn = false;
};

} // namespace Engine
