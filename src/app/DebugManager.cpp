#include "app/DebugManager.h"

#include "app/MainGameLoader.h"
#include "economy/PlayerInfoController.h"
#include "engine/scene/Application.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"

#include <cmath>
#include <limits>

namespace ZembraClicker
{

const char* const DebugManager::Commands[] = {"grantMoney", "grantHardCurrency", "grantExperience", "speedBoost",
                                              "incomeBoost", "timeWarp", "switchWorld", "setClipboard"};

void DebugManager::Construct(PlayerInfoController& playerInfoController, MainGameLoader* mainGameLoader)
{
    _playerInfoController = &playerInfoController;
    _mainGameLoader = mainGameLoader;
}

void DebugManager::Awake()
{
    auto& automation = GetRuntime().Service<Engine::Automation>();
    Engine::Handle<DebugManager> self = GetHandle<DebugManager>();
    for (const char* command : Commands)
        automation.RegisterCommand(command,
                                   [self, name = std::string(command)](const nlohmann::json& arguments)
                                   {
                                       if (!self)
                                           return std::optional<std::string>("the main scene is not loaded");
                                       return self->Run(name, arguments);
                                   });
}

void DebugManager::OnDestroy()
{
    if (auto* automation = GetRuntime().GetService<Engine::Automation>())
        for (const char* command : Commands)
            automation->UnregisterCommand(command);
}

std::optional<std::string> DebugManager::Run(const std::string& command, const nlohmann::json& arguments)
{
    if (!_playerInfoController)
        return "the developer tools are not set up";
    // Only amounts the game's counters can hold: a larger one would wrap round when converted.
    auto number = [&](const char* member) -> std::optional<double>
    {
        if (!arguments.contains(member) || !arguments[member].is_number())
            return std::nullopt;
        double value = arguments[member].get<double>();
        if (!std::isfinite(value) || value > static_cast<double>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return value;
    };
    if (command == "grantMoney")
    {
        if (!arguments.contains("amount") || !arguments["amount"].is_string())
            return "grantMoney needs \"amount\" as decimal digits in a string";
        _playerInfoController->AddMoneyNoMultipliers(BigInt::Parse(arguments["amount"].get<std::string>()));
        return std::nullopt;
    }
    if (command == "grantHardCurrency" || command == "grantExperience")
    {
        auto amount = number("amount");
        if (!amount || *amount < 0)
            return command + " needs a non-negative \"amount\" of at most 2147483647";
        if (command == "grantHardCurrency")
            _playerInfoController->AddHardCurrency(int(*amount), "debug");
        else
            _playerInfoController->AddExperience(int(*amount));
        return std::nullopt;
    }
    if (command == "speedBoost" || command == "incomeBoost")
    {
        auto seconds = number("seconds");
        if (!seconds || *seconds <= 0)
            return command + " needs a positive \"seconds\" of at most 2147483647";
        if (command == "speedBoost")
            _playerInfoController->AddSpeedBoostTime(int(*seconds));
        else
            _playerInfoController->AddIncomeBoostTime(float(*seconds));
        return std::nullopt;
    }
    if (command == "timeWarp")
    {
        auto hours = number("hours");
        if (!hours || *hours <= 0)
            return "timeWarp needs a positive \"hours\" of at most 2147483647";
        _playerInfoController->GiveTimeWarpRewardForHours(float(*hours));
        return std::nullopt;
    }
    if (command == "setClipboard")
    {
        // What a player would have copied from elsewhere, for the settings' paste button.
        if (!arguments.contains("text") || !arguments["text"].is_string())
            return "setClipboard needs \"text\": a string";
        auto* application = GetRuntime().GetService<Engine::Application>();
        if (!application)
            return "no application";
        application->SetClipboardText(arguments["text"].get<std::string>());
        return std::nullopt;
    }
    if (command == "switchWorld")
    {
        if (!arguments.contains("world") || !arguments["world"].is_string())
            return "switchWorld needs \"world\": Dragons, Monsters or BabyDragons";
        auto world = ParseGameEnvironment(arguments["world"].get<std::string>());
        if (!world)
            return "unknown world " + arguments["world"].get<std::string>();
        if (!_mainGameLoader)
            return "no world loader";
        _mainGameLoader->LoadEnvironment(*world);
        return std::nullopt;
    }
    return "no developer command \"" + command + "\"";
}

} // namespace ZembraClicker
