/*
 * Lets an automation client drive the running game by named commands. Awake registers each name in
 * Commands with the automation service, whose callback leads to Run, and OnDestroy takes the names
 * out again. Run checks the JSON arguments, then calls the service that does the work: player
 * info, saves, world loader, tournament, ad network or application. Construct must have supplied
 * the player info controller first, or Run refuses each command.
 */
#include "app/DebugManager.h"

#include "app/MainGameLoader.h"
#include "economy/PlayerInfoController.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "engine/scene/Application.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"
#include "meta/RankingTableManager.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZembraClicker
{

// These names must match the comparisons in Run. A name found only here is registered but ends at
// Run's last return, and one found only in Run is not registered by Awake.
const char* const DebugManager::Commands[] = {"grantMoney",           "grantHardCurrency", "grantExperience",
                                              "speedBoost",           "incomeBoost",       "timeWarp",
                                              "switchWorld",          "resetSave",         "adOutcome",
                                              "regenerateTournament", "screenshot",        "setClipboard"};

// The controller is a reference because Run cannot work without it; the three pointers may be
// null, and the commands that use them test them first. None of the four is owned here.
void DebugManager::Construct(PlayerInfoController& playerInfoController, MainGameLoader* mainGameLoader,
                             SaveManager* saveManager, RankingTableManager* rankingTableManager)
{
    _saveManager = saveManager;
    _rankingTableManager = rankingTableManager;
    _playerInfoController = &playerInfoController;
    _mainGameLoader = mainGameLoader;
    _saveManager = saveManager;
}

void DebugManager::Awake()
{
    auto& automation = GetRuntime().Service<Engine::Automation>();
    // The callbacks hold a handle instead of this, so a call made when the manager no longer
    // exists gets an error text and does not touch a dead object.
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
    // The automation service may already be gone at this point, so it is looked up and tested for
    // null.
    if (auto* automation = GetRuntime().GetService<Engine::Automation>())
        for (const char* command : Commands)
            automation->UnregisterCommand(command);
}

// Returns nothing on success and an error text for the caller on failure. Arguments are checked
// before the game is changed, so a command refused for a bad argument leaves it as it was.
std::optional<std::string> DebugManager::Run(const std::string& command, const nlohmann::json& arguments)
{
    if (!_playerInfoController)
        return "the developer tools are not set up";
    // A missing member, a value that is not a number and one out of range all come back as
    // nothing, so each command needs just one error text.
    auto number = [&](const char* member) -> std::optional<double>
    {
        // The contains test must come first: arguments is const, and operator[] on a const JSON
        // object requires the key to exist.
        if (!arguments.contains(member) || !arguments[member].is_number())
            return std::nullopt;
        double value = arguments[member].get<double>();
        // The upper limit keeps the later casts to int defined: 2147483647 passes and 2147483648
        // does not. Negative values pass here, so callers that need a positive number test the
        // sign themselves.
        if (!std::isfinite(value) || value > static_cast<double>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return value;
    };
    // Counts the game keeps in an int: a whole number that fits, or nothing.
    auto wholeInt = [&](const char* member) -> std::optional<int>
    {
        auto value = number(member);
        // 3 and 3.0 both pass, while 3.5 and -1 are refused; zero is allowed.
        if (!value || std::floor(*value) != *value || *value < 0 ||
            *value > double(std::numeric_limits<int>::max()))
            return std::nullopt;
        return int(*value);
    };
    if (command == "grantMoney")
    {
        if (!arguments.contains("amount") || !arguments["amount"].is_string())
            return "grantMoney needs \"amount\" as decimal digits in a string";
        const std::string digits = arguments["amount"].get<std::string>();
        // The empty test is needed because all_of is true for an empty range. Digits come as a
        // string so that an amount may be larger than a JSON number can hold exactly; signs,
        // spaces and decimal points are refused.
        if (digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "grantMoney needs \"amount\" as decimal digits in a string";
        _playerInfoController->AddMoneyNoMultipliers(BigInt::Parse(arguments["amount"].get<std::string>()));
        return std::nullopt;
    }
    if (command == "grantHardCurrency" || command == "grantExperience")
    {
        auto amount = wholeInt("amount");
        if (!amount)
            return command + " needs a non-negative \"amount\" of at most 2147483647";
        if (command == "grantHardCurrency")
            _playerInfoController->AddHardCurrency(*amount, "debug");
        else
            _playerInfoController->AddExperience(*amount);
        return std::nullopt;
    }
    if (command == "speedBoost" || command == "incomeBoost")
    {
        auto seconds = number("seconds");
        if (!seconds || *seconds <= 0)
            return command + " needs a positive \"seconds\" of at most 2147483647";
        // The speed boost takes whole seconds and the income boost a float, so 90.7 adds 90
        // seconds to the first and about 90.7 to the second.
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
        // The name is parsed and the loader tested before the save below, so an unknown world
        // neither writes the file nor leaves the scene.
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
    if (command == "resetSave")
    {
        if (!_saveManager)
            return "no save service";
        // Nothing is written after this until the game starts again, so the old progress cannot come back.
        _saveManager->ClearSaveFile();
        Engine::Log::Warning("The save file was cleared; restart the game to begin again.");
        return std::nullopt;
    }
    if (command == "adOutcome")
    {
        auto* network = GetRuntime().GetService<Engine::LocalRewardedAdNetwork>();
        // The local network may be registered under its own type or only under the interface. In
        // the second case the cast gives null for any other implementation, and the command then
        // reports that there is no local network.
        if (!network)
            if (auto* any = GetRuntime().GetService<Engine::IRewardedAdNetwork>())
                network = dynamic_cast<Engine::LocalRewardedAdNetwork*>(any);
        if (!network)
            return "no local ad network";
        const std::string result = arguments.value("result", std::string());
        if (result == "NoFill")
        {
            // The next result chosen earlier is left as it is; only the no-fill switch changes.
            network->SetNoFill(true);
            return std::nullopt;
        }
        static constexpr std::pair<const char*, Engine::RewardedAdResult> Results[] = {
            {"Finished", Engine::RewardedAdResult::Finished},
            {"Skipped", Engine::RewardedAdResult::Skipped},
            {"Failed", Engine::RewardedAdResult::Failed}};
        for (const auto& [name, value] : Results)
            if (result == name)
            {
                // An earlier NoFill has to be switched off here, or it would remain set beside the
                // newly chosen result.
                network->SetNoFill(false);
                network->SetNextResult(value);
                return std::nullopt;
            }
        return "adOutcome needs \"result\": Finished, Skipped, Failed or NoFill";
    }
    if (command == "regenerateTournament")
    {
        if (!_rankingTableManager)
            return "no tournament in this scene";
        _rankingTableManager->GenerateNewTourneyWithRankingBots();
        return std::nullopt;
    }
    if (command == "screenshot")
    {
        auto* application = GetRuntime().GetService<Engine::Application>();
        if (!application)
            return "no application";
        std::string path = arguments.value("path", std::string());
        // Without a path the picture goes to the persistent data folder, named by Unix time in
        // seconds: 1700000000 gives screenshot-1700000000.png.
        if (path.empty())
            path = (application->persistentDataPath /
                    ("screenshot-" +
                     std::to_string(std::int64_t(GetRuntime().GetClock().UtcNow().ToUnixSeconds())) + ".png"))
                       .string();
        application->CaptureScreenshot(path);
        return std::nullopt;
    }
    return "no developer command \"" + command + "\"";
}

} // namespace ZembraClicker
