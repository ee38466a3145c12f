#pragma once
// The developer tools of the main scene: commands that grant money, hard currency and
// experience, run the boosts and time warps, and switch worlds, so that a scripted session can
// reach a state that would take hours of play. Players never see them; a scenario reaches them
// through the automation hooks ({"op":"dev","command":...}).
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ZembraClicker
{

class MainGameLoader;
class PlayerInfoController;
class RankingTableManager;
class SaveManager;

class DebugManager : public Engine::Component
{
public:
    // saveManager (for resetSave, and saved before a world switch so the switch never loses the
    // session) may be null.
    void Construct(PlayerInfoController& playerInfoController, MainGameLoader* mainGameLoader,
                   SaveManager* saveManager = nullptr, RankingTableManager* rankingTableManager = nullptr);

    // Runs one command; returns an error message, or nothing on success.
    std::optional<std::string> Run(const std::string& command, const nlohmann::json& arguments);

    static const char* const Commands[];

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PlayerInfoController* _playerInfoController = nullptr;
    MainGameLoader* _mainGameLoader = nullptr;
    SaveManager* _saveManager = nullptr;
    RankingTableManager* _rankingTableManager = nullptr;
};

} // namespace ZembraClicker
