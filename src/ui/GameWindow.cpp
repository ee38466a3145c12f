/*
 * Runs the shared opening and closing of popups, with hooks for subclasses around it. A window
 * counts as open while its object is active, and Show and Hide change the registry and that state
 * together. Before ConstructWindow the calls still work, without registry or sound.
 */
#include "ui/GameWindow.h"

#include "economy/ISoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

void GameWindow::ConstructWindow(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds)
{
    _mainUi = mainUi.GetHandle<MainUiCanvasHandler>();
    _sounds = sounds;
}

bool GameWindow::IsOpen() const
{
    return Object().ActiveSelf();
}

void GameWindow::OpenWindow()
{
    PlaySound(SoundId::ClickBasic);
    OnOpening();
    Show();
    OnOpened();
}

void GameWindow::CloseWindow()
{
    // Closing a window that is not open only logs an error: no sound, no registry change and no
    // OnClosed.
    if (!IsOpen())
    {
        Engine::Log::Error(NotOpenedError());
        return;
    }
    PlaySound(SoundId::ClickCloseWindow);
    // The window is already hidden and unregistered when OnClosed runs.
    Hide();
    OnClosed();
}

std::string GameWindow::NotOpenedError() const
{
    return "Trying to close window " + std::string(WindowTypeName()) + ", but it is not opened.";
}

void GameWindow::PlaySound(SoundId sound) const
{
    if (_sounds)
        _sounds->PlaySound(sound);
}

void GameWindow::Show()
{
    if (auto* mainUi = _mainUi.Get())
        mainUi->ChangeWindowState(true, *this);
    Object().SetActive(true);
}

void GameWindow::Hide()
{
    if (auto* mainUi = _mainUi.Get())
        mainUi->ChangeWindowState(false, *this);
    Object().SetActive(false);
}

void GameWindow::OnDestroy()
{
    // A window torn down while open must not stay in the registry as a dangling entry.
    if (auto* mainUi = _mainUi.Get())
        mainUi->ForgetWindow(*this);
}

std::string GameWindow::Amount(const BigInt& value) const
{
    const MainUiCanvasHandler* mainUi = MainUi();
    return mainUi ? mainUi->Amount(value) : value.ToString();
}

// Without a main screen this is false, so motion is not reduced.
bool GameWindow::ReducedMotion() const
{
    const MainUiCanvasHandler* mainUi = MainUi();
    return mainUi && mainUi->Display().ReducedMotion();
}

} // namespace ZembraClicker
