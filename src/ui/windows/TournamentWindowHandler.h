#pragma once
// The weekly tournament: the top 100 (the player among them when in reach), the player's own row
// fixed under the list, the place and the time left. Only the rows in view exist: a small pool is
// moved and refilled as the list scrolls, so opening and scrolling stay cheap. The info button
// switches between the standings and the rewards by place.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"
#include "ui/windows/TournamentPlayerPanelHandler.h"

#include <string>
#include <vector>

namespace Engine
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class MainScreenTimersHandler;
class RankingTableManager;

class TournamentWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "TournamentWindowHandler";
    static constexpr int PlayersListLength = 100;
    static constexpr const char* SelfName = "YOU";

    struct RowData
    {
        std::string Place;
        std::string Name;
        std::string Money;
        TournamentPlayerPanelState State;
    };

    // Builds the window closed under the popup parent, its buttons wired to it.
    static TournamentWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                   RankingTableManager& rankingTableManager, MainScreenTimersHandler& timers);

    // Recalculates (at most every 120 s) and fills the list, the player's row and the place.
    void Init();
    void ToggleInfoPanel();
    std::string_view WindowTypeName() const override { return TypeName; }

    // The rows as filled (index 0 = place 1).
    const std::vector<RowData>& Rows() const { return _rows; }
    bool ShowingDefault() const { return _showingDefault; }
    // The pooled row showing list index, if it is in view.
    TournamentPlayerPanelHandler* VisibleRow(int index) const;

    Engine::Event<> OnWindowOpened;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;
    // The list glides on after a release without telling anyone; the pool follows it here.
    void Update(float dt) override;

private:
    void RefreshTimer();
    // Places the pool over the rows in view and fills them.
    void LayoutVisibleRows();

    RankingTableManager* _rankingTableManager = nullptr;
    Engine::Handle<MainScreenTimersHandler> _timers;
    Engine::Handle<Engine::RectTransform> ParentForPlayersList;
    Engine::Handle<Engine::ScrollRect> _scroll;
    std::vector<Engine::Handle<TournamentPlayerPanelHandler>> _pool;
    std::vector<int> _poolIndex;
    Engine::Handle<TournamentPlayerPanelHandler> CurrentPlayerPanel;
    Engine::Handle<Engine::Text> _currentuserPlace;
    Engine::Handle<Engine::Image> _topImage;
    std::vector<Engine::Handle<Engine::GameObject>> _defaultViewObjects;
    Engine::Handle<Engine::GameObject> _rewardsInfoView;
    Engine::Sprite _defaultSprite;
    Engine::Sprite _rewardsInfoSprite;
    Engine::Handle<Engine::Text> _timerTournamentEnd;
    std::vector<RowData> _rows;
    bool _showingDefault = true;
    Engine::Subscription _tick;
    Engine::Subscription _scrolled;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
