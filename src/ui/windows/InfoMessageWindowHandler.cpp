#include "ui/windows/InfoMessageWindowHandler.h"

#include "engine/render/Text.h"

namespace ZembraClicker
{

void InfoMessageWindowHandler::Init(Engine::Text& messageText, std::string defaultText)
{
    _messageText = messageText.GetHandle<Engine::Text>();
    _defaultText = std::move(defaultText);
}

void InfoMessageWindowHandler::ShowMessage(const std::string& message)
{
    _current = message.empty() ? _defaultText : message;
    if (auto* text = _messageText.Get())
        text->SetText(_current);
    OpenWindow();
}

void InfoMessageWindowHandler::ShowDefaultNoAdsMessage()
{
    ShowMessage("");
}

void InfoMessageWindowHandler::CloseWindow()
{
    if (IsOpen())
        GameWindow::CloseWindow();
}

} // namespace ZembraClicker
