/*
 * Shows a short text in a popup that either of its two buttons closes. Build creates the label and
 * hands it to Init with the fallback text; ShowMessage then chooses the text, writes it and opens
 * the window.
 */
#include "ui/windows/InfoMessageWindowHandler.h"

#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{860.0f, 640.0f};
} // namespace

InfoMessageWindowHandler&
InfoMessageWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent, std::string defaultText)
{
    auto parts =
        ui.Window(popupParent, "InfoMessageWindow", "InfoMessage_Title", PanelSize, "InfoCloseButton");
    auto& window = parts.root.AddComponent<InfoMessageWindowHandler>();
    auto& message = UiBuilder::Label(parts.content, "MessageText", "", 46.0f, {0.5f, 0.5f}, {0.0f, 60.0f},
                                     {740.0f, 260.0f});
    // Longer messages break into lines within the label's 740 units of width.
    message.SetWrap(true);
    auto& ok = ui.TermButton(parts.content, "InfoOkButton", "ButtonGreen", "Common_Ok", {0.5f, 0.0f},
                             {0.0f, 90.0f}, {340.0f, 140.0f});
    window.Init(message, std::move(defaultText));
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(ok.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void InfoMessageWindowHandler::Init(Engine::Text& messageText, std::string defaultText)
{
    _messageText = messageText.GetHandle<Engine::Text>();
    _defaultText = std::move(defaultText);
}

void InfoMessageWindowHandler::ShowMessage(const std::string& message)
{
    // The chosen text is stored even if the label is gone, so CurrentMessage reports the fallback
    // text too, not the empty string passed in.
    _current = message.empty() ? _defaultText : message;
    // Written before opening, so the window never appears with the previous message.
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
