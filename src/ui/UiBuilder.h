#pragma once
// Builds the main screen's UI elements in the house look: labels with a dark outline, nine-slice
// buttons that press down, progress bars, and the one window pattern every popup shares (a dimmed
// full-screen catcher, the panel, the title ribbon, the close button and a content area). Layout
// numbers are design pixels of the 1080 x 1920 portrait screen, y up.
#include "engine/base/Math.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class UiBuilder
{
public:
    static constexpr Engine::Color Ink = Engine::Color::FromRgb(0x2a1a3a);
    static constexpr Engine::Color Cream = Engine::Color::FromRgb(0xfff6df);
    static constexpr Engine::Color Gold = Engine::Color::FromRgb(0xffd45c);
    static constexpr float TitleSize = 66.0f;
    static constexpr float BodySize = 46.0f;
    static constexpr float ButtonTextSize = 50.0f;

    using SpriteSource = std::function<Engine::Sprite(std::string_view name)>;
    // Told about every button made, with its object name (the scenario's control names).
    using ControlListener = std::function<void(const std::string& name, Engine::GameObject& control)>;

    explicit UiBuilder(SpriteSource sprites, ControlListener controls = nullptr);

    Engine::Sprite Sprite(std::string_view name) const;

    // A fixed-size element at an anchor point of the parent (pivot at its centre).
    static Engine::RectTransform& Rect(Engine::GameObject& parent, const std::string& name,
                                       Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size);
    // An element filling the parent, inset by the padding on every side.
    static Engine::RectTransform& Fill(Engine::GameObject& parent, const std::string& name,
                                       float padding = 0.0f);
    // A strip of the parent's full width and the given height along its top (edgeY 1) or bottom
    // (edgeY 0) edge.
    static Engine::RectTransform& EdgeStrip(Engine::GameObject& parent, const std::string& name, float edgeY,
                                            float height);

    Engine::Image& Image(Engine::GameObject& parent, const std::string& name, std::string_view sprite,
                         Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size,
                         Engine::Color color = Engine::Color::White()) const;
    // Outlined text that shrinks to fit its box.
    static Engine::Text& Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                               float fontSize, Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size,
                               Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter,
                               Engine::Color color = Cream);
    // Binds a label to a localization term (parameters are set on the returned binding).
    static Engine::LocalizedText& Localize(Engine::Text& label, const std::string& term);

    // A nine-slice button with a centred label ("Label" child; empty text for none).
    Engine::Button& Button(Engine::GameObject& parent, const std::string& name, std::string_view sprite,
                           const std::string& text, Engine::Vec2 anchor, Engine::Vec2 position,
                           Engine::Vec2 size) const;
    // The same with the label bound to a term.
    Engine::Button& TermButton(Engine::GameObject& parent, const std::string& name, std::string_view sprite,
                               const std::string& term, Engine::Vec2 anchor, Engine::Vec2 position,
                               Engine::Vec2 size) const;
    // A round button carrying an icon, with an optional caption under it.
    Engine::Button& IconButton(Engine::GameObject& parent, const std::string& name, std::string_view icon,
                               const std::string& captionTerm, Engine::Vec2 anchor, Engine::Vec2 position,
                               float diameter) const;

    // A small badge with a mark on a button's corner, hidden until there is news.
    Engine::GameObject& Badge(Engine::GameObject& button, const std::string& name,
                              std::string_view sprite) const;

    struct Bar
    {
        Engine::Image& frame;
        Engine::Image& fill;
    };
    // A frame with a horizontal fill image (fill amount 0..1).
    Bar ProgressBar(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor,
                    Engine::Vec2 position, Engine::Vec2 size,
                    Engine::Color fillColor = Engine::Color::White()) const;

    struct WindowParts
    {
        Engine::GameObject& root;
        Engine::RectTransform& panel;
        Engine::Text& title;
        Engine::Button& closeButton;
        // Inside the panel, below the title ribbon.
        Engine::GameObject& content;
    };
    // A popup: an inactive full-screen object under the popup parent that catches every touch,
    // with the panel centred at panelOffset. The close button is named closeButtonName.
    WindowParts Window(Engine::GameObject& popupParent, const std::string& name, const std::string& titleTerm,
                       Engine::Vec2 panelSize, const std::string& closeButtonName,
                       Engine::Vec2 panelOffset = {0.0f, 0.0f}) const;

    // Reports a control made outside the builder.
    void RegisterControl(const std::string& name, Engine::GameObject& control) const;

private:
    SpriteSource _sprites;
    ControlListener _controls;
};

} // namespace ZembraClicker
