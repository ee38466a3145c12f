#pragma once
// The one pattern every popup follows: opening plays the basic click, registers with the main
// screen and shows the window; closing checks the window is open, plays the close click,
// unregisters and hides it. A window fills itself in OnOpening (before it shows) and may start
// its animation in OnOpened; what a window does beyond that lives in the subclass.
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "foundation/BigInt.h"
#include "foundation/SoundId.h"
#include "ui/IGameWindow.h"

#include <string>

namespace ZembraClicker
{

class ISoundPlayer;
class MainUiCanvasHandler;

class GameWindow : public Engine::Component, public IGameWindow
{
public:
    void ConstructWindow(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds);

    void OpenWindow() override;
    void CloseWindow() override;
    bool IsOpen() const;
    // The registry it reports to, none before it is constructed.
    MainUiCanvasHandler* MainUi() const { return _mainUi.Get(); }

protected:
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    // Logged when the window is closed while it is not open.
    virtual std::string NotOpenedError() const;

    void PlaySound(SoundId sound) const;
    // An amount in the player's notation (the game's letters before the window is constructed).
    std::string Amount(const BigInt& value) const;
    bool ReducedMotion() const;
    ISoundPlayer* Sounds() const { return _sounds; }
    // Registry and visibility without the sounds, for windows whose steps come in another order.
    void Show();
    void Hide();
    void OnDestroy() override;

private:
    Engine::Handle<MainUiCanvasHandler> _mainUi;
    ISoundPlayer* _sounds = nullptr;
};

} // namespace ZembraClicker
