#pragma once
// The free gold window: nine minutes of income to collect for nothing every ten minutes. While the
// wait runs, the collect button rests and the countdown shows when the next gold is due.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace ZembraClicker
{

class FreeGoldTimer;

class FreeGoldTimedWindow : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "FreeGoldTimedWindow";

    struct Widgets
    {
        Engine::Button* collectButton = nullptr;
        Engine::Text* goldAmountText = nullptr;
        // The caption shown while collectable, and the countdown shown otherwise.
        Engine::GameObject* collectText = nullptr;
        // "Your piggy bank is full!": only while it is.
        Engine::GameObject* fullText = nullptr;
        Engine::GameObject* timerGroup = nullptr;
        Engine::Text* timerText = nullptr;
    };

    // Builds the window closed under the popup parent, its buttons wired to it.
    static FreeGoldTimedWindow& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, FreeGoldTimer& timer);
    void Init(const Widgets& widgets);

    void Collect();
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    void OnOpening() override;
    void Update(float dt) override;

private:
    void RefreshButton();

    FreeGoldTimer* _timer = nullptr;
    Engine::Handle<Engine::Button> _collectButton;
    Engine::Handle<Engine::Text> _goldAmountText;
    Engine::Handle<Engine::GameObject> _collectText;
    Engine::Handle<Engine::GameObject> _fullText;
    Engine::Handle<Engine::GameObject> _timerGroup;
    Engine::Handle<Engine::Text> _timerText;
    bool _canCollect = false;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
