#include "app/DebugManager.h"

#include "app/MainGameLoader.h"
#include "economy/PlayerInfoController.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"
#include "save/SaveManager.h"

namespace ZembraClicker
{

const char* const DebugManager::Commands[] = {"grantMoney", "grantHardCurrency", "grantExperience",
                                              "speedBoost", "incomeBoost",       "timeWarp",
                                              "switchWorld"};

void DebugManager::Construct(PlayerInfoController& playerInfoController, MainGameLoader* mainGameLoader,
                             SaveManager* saveManager)
{
    _saveManager = saveManager;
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
    auto number = [&](const char* member) -> std::optional<double>
    {
        if (!arguments.contains(member) || !arguments[member].is_number())
            return std::nullopt;
        return arguments[member].get<double>();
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
            return command + " needs a non-negative \"amount\"";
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
            return command + " needs a positive \"seconds\"";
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
            return "timeWarp needs a positive \"hours\"";
        _playerInfoController->GiveTimeWarpRewardForHours(float(*hours));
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
        // The main scene goes with the switch; whatever happened since the last auto-save goes with
        // it unless it is written now.
        if (_saveManager)
            _saveManager->SaveNow();
        _mainGameLoader->LoadEnvironment(*world);
        return std::nullopt;
    }
    return "no developer command \"" + command + "\"";
}

} // namespace ZembraClicker
