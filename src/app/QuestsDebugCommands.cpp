/*
 * Registers an automation command that feeds quest events to the QuestsManager as if the player
 * had caused them. Awake registers it and OnDestroy removes it, so it follows the component's
 * life. Run checks the arguments, then repeats the event; an empty result means success and a
 * string is the error text.
 */
#include "app/QuestsDebugCommands.h"

#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "meta/QuestsManager.h"

namespace ZembraClicker
{

void QuestsDebugCommands::Awake()
{
    // The registered callback holds a handle, so a call after this component is gone gets an error
    // message instead of a dead pointer.
    Engine::Handle<QuestsDebugCommands> self = GetHandle<QuestsDebugCommands>();
    GetRuntime().Service<Engine::Automation>().RegisterCommand(Command,
                                                               [self](const nlohmann::json& arguments)
                                                               {
                                                                   if (!self)
                                                                       return std::optional<std::string>(
                                                                           "the main scene is not loaded");
                                                                   return self->Run(arguments);
                                                               });
}

void QuestsDebugCommands::OnDestroy()
{
    // The Automation service may already be gone here, so it is looked up without requiring it.
    if (auto* automation = GetRuntime().GetService<Engine::Automation>())
        automation->UnregisterCommand(Command);
}

std::optional<std::string> QuestsDebugCommands::Run(const nlohmann::json& arguments)
{
    if (!_questsManager)
        return "the quests are not set up";
    // An absent member gives the fallback, while one of the wrong type, such as 2.5 or "3", gives
    // nullopt and so an error below.
    auto integer = [&](const char* member, int fallback) -> std::optional<int>
    {
        if (!arguments.contains(member))
            return fallback;
        if (!arguments[member].is_number_integer())
            return std::nullopt;
        return arguments[member].get<int>();
    };
    const std::string event = arguments.value("event", std::string());
    const std::optional<int> count = integer("count", 1);
    const std::optional<int> level = integer("level", 1);
    if (!count || *count < 0 || *count > 100000)
        return std::string(Command) + " needs a \"count\" from 0 to 100000";
    // The level is checked for "ad" too, although that event does not use it.
    if (!level || *level < 1)
        return std::string(Command) + " needs a positive \"level\"";
    // For example, "merge" with count 3 and level 5 calls MergedGameItem(5) three times; "ad"
    // alone reports one watched ad.
    for (int i = 0; i < *count; ++i)
    {
        if (event == "merge")
            _questsManager->MergedGameItem(*level);
        else if (event == "ad")
            _questsManager->WatchedRewardedAd();
        else if (event == "collect")
            _questsManager->NewGameItemCollected(*level);
        else
            return std::string(Command) + " needs \"event\": \"merge\", \"ad\" or \"collect\"";
    }
    return std::nullopt;
}

} // namespace ZembraClicker
