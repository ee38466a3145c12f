#pragma once
// The developer command of the quests: "questEvents" counts merges, finished videos or
// collected creatures into the quests as though they had happened, so a scripted session can
// bring a quest to its target without thirty merges. Players never see it.
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ZembraClicker
{

class QuestsManager;

class QuestsDebugCommands : public Engine::Component
{
public:
    static constexpr const char* Command = "questEvents";

    void Construct(QuestsManager& questsManager) { _questsManager = &questsManager; }
    // {"event": "merge" | "ad" | "collect", "count": N (default 1), "level": L (merge and collect)}.
    // Returns an error message, or nothing on success.
    std::optional<std::string> Run(const nlohmann::json& arguments);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QuestsManager* _questsManager = nullptr;
};

} // namespace ZembraClicker
