#include "ui/windows/SideMenuWindowHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

void SideMenuWindowHandler::Init(Engine::GameObject& mainWindow)
{
    _mainWindow = mainWindow.GetHandle();
    mainWindow.SetLocalPosition({ClosedOffsetX, mainWindow.LocalPosition().y, 0.0f});
}

void SideMenuWindowHandler::OpenWindow()
{
    _closing = false;
    if (auto* mainUi = MainUi())
        mainUi->ChangeWindowState(true, *this);
    PlaySound(SoundId::ClickBasic);
    Object().SetActive(true);
    _tweenSequence.Kill();
    if (auto* panel = _mainWindow.Get())
        _tweenSequence = Engine::Tweens::LocalMoveX(*panel, 0.0f, SlidingAnimationTime).SetEase(Engine::Ease::OutBack);
}

void SideMenuWindowHandler::CloseWindow()
{
    if (!IsOpen() || _closing)
    {
        Engine::Log::Error("Trying to close SideMenuWindowHandler window, but it is not opened.");
        return;
    }
    _closing = true;
    if (auto* mainUi = MainUi())
        mainUi->ChangeWindowState(false, *this);
    PlaySound(SoundId::ClickCloseWindow);
    _tweenSequence.Kill();
    Engine::Handle<SideMenuWindowHandler> self = GetHandle<SideMenuWindowHandler>();
    auto deactivate = [self]
    {
        if (auto* menu = self.Get(); menu && menu->_closing)
        {
            menu->_closing = false;
            menu->Object().SetActive(false);
        }
    };
    if (auto* panel = _mainWindow.Get())
        _tweenSequence = Engine::Tweens::LocalMoveX(*panel, ClosedOffsetX, SlidingAnimationTime)
                             .SetEase(Engine::Ease::InBack)
                             .OnComplete(deactivate);
    else
        deactivate();
}

void SideMenuWindowHandler::OpenEntry(IGameWindow* window)
{
    if (IsOpen() && !_closing)
        CloseWindow();
    if (window)
        window->OpenWindow();
    else if (auto* mainUi = MainUi())
        mainUi->ShowWarningMessage(WarningMessages::ComingSoon);
}

} // namespace ZembraClicker
