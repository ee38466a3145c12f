#pragma once
// The end-of-tournament popup: the final place and the gems it earned. Collecting (or closing)
// pays through the tournament service, which keeps the reward on disk until the save holds it.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace Engine
{
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class RankingTableManager;

class TournamentRewardWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "TournamentRewardWindowHandler";

    static TournamentRewardWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   RankingTableManager& rankingTableManager);

    void OpenWindowWithReward(int rank, int tournamentHardCurrencyReward);
    void Init(int rank, int tournamentHardCurrencyReward);
    void OpenWindow() override;
    // Pays the reward shown.
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    int CurrentHardCurrencyToAdd() const { return _currentHardCurrencyToAdd; }

private:
    RankingTableManager* _rankingTableManager = nullptr;
    Engine::Handle<Engine::GameObject> HardCurrencyRewardRoot;
    Engine::Handle<Engine::Text> RankText;
    Engine::Handle<Engine::Text> HardCurrencyRewardText;
    Engine::Handle<Engine::GameObject> _medal;
    Engine::Handle<Engine::LocalizedText> _placeLine;
    int _currentHardCurrencyToAdd = 0;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
