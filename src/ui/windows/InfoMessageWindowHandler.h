#pragma once
// A small message window; its default text tells the player that no video is available now,
// which every rewarded-ad offer shows when the ad fails.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <string>
#include <vector>

namespace Engine
{
class Text;
}

namespace ZembraClicker
{

class InfoMessageWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "InfoMessageWindowHandler";
    static constexpr std::string_view DefaultTextTerm = "InfoMessage_NoAds";

    // Builds the window closed under the popup parent, its buttons wired to it; defaultText is
    // what the message shows when it is given none.
    static InfoMessageWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent,
                                           std::string defaultText);
    void Init(Engine::Text& messageText, std::string defaultText);

    // An empty message shows the default text.
    void ShowMessage(const std::string& message);
    void ShowDefaultNoAdsMessage();
    // Closing a closed information window is quietly ignored.
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    const std::string& CurrentMessage() const { return _current; }

private:
    Engine::Handle<Engine::Text> _messageText;
    std::string _defaultText;
    std::string _current;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
