#pragma once
// Hooks through which a scripted session (the scenario runner, tests) drives and observes the
// game the way a player would: named controls to tap and drag, the outcome of the next rewarded
// ad, and a snapshot of the game's state. The game registers what it knows; hosts ask.
#include "engine/base/EngineService.h"
#include "engine/scene/GameObject.h"

#include <charconv>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class Runtime;

class Automation : public EngineService
{
public:
    explicit Automation(Runtime&) {}

    // A resolver turns the rest of a control name ("3" in "platform:3") into an object.
    using ControlResolver = std::function<GameObject*(std::string_view argument)>;
    void RegisterControl(std::string prefix, ControlResolver resolver)
    {
        _resolvers[std::move(prefix)] = std::move(resolver);
    }
    void UnregisterControl(const std::string& prefix) { _resolvers.erase(prefix); }
    // The whole argument of "prefix:N" as a non-negative number; nothing for anything else,
    // including digits past what an int holds.
    static std::optional<int> ControlNumber(std::string_view argument)
    {
        int value = 0;
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || value < 0)
            return std::nullopt;
        return value;
    }
    // "prefix:argument" through a registered resolver; nullptr when none matches.
    GameObject* ResolveControl(std::string_view name) const
    {
        std::size_t colon = name.find(':');
        std::string prefix(name.substr(0, colon));
        auto it = _resolvers.find(prefix);
        if (it == _resolvers.end())
            return nullptr;
        return it->second(colon == std::string_view::npos ? std::string_view{} : name.substr(colon + 1));
    }

    // Developer commands a scripted session may run ({"op":"dev","command":NAME,...}); the
    // handler gets the whole line and returns an error message, or nothing on success.
    using Command = std::function<std::optional<std::string>(const nlohmann::json& arguments)>;
    void RegisterCommand(std::string name, Command command)
    {
        _commands[std::move(name)] = std::move(command);
    }
    void UnregisterCommand(const std::string& name) { _commands.erase(name); }
    std::optional<std::string> RunCommand(const std::string& name, const nlohmann::json& arguments) const
    {
        auto it = _commands.find(name);
        if (it == _commands.end())
            return "no developer command \"" + name + "\"";
        return it->second(arguments);
    }

    // The game's state as one JSON object (the scenario "state" line).
    std::function<nlohmann::json()> stateProvider;
    nlohmann::json DescribeState() const
    {
        return stateProvider ? stateProvider() : nlohmann::json::object();
    }
    // The state's "loaded" alone: a host asks it every loading frame, where building the whole
    // state would cost more than the frame's own work.
    std::function<bool()> loadedProvider;
    bool IsLoaded() const
    {
        if (loadedProvider)
            return loadedProvider();
        return DescribeState().value("loaded", false);
    }

    // Outcomes for the next rewarded ads, oldest first ("Finished", "Skipped", "Failed",
    // "NoFill"); the local ad network takes one per request when any are queued.
    std::deque<std::string> scriptedAdResults;

private:
    std::map<std::string, ControlResolver> _resolvers;
    std::map<std::string, Command> _commands;
};

} // namespace Engine
