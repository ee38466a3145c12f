/*
 * Creates UI objects as children of a given parent and returns references to their components. The
 * layout helpers Rect, Fill and EdgeStrip place a bare rect; Image and Label add a graphic on top
 * of Rect, and the buttons, badges, bars and windows are composed from those. Sprites come by name
 * from the source callback, and each button made here is reported to the control listener. The
 * builder keeps no record of what it made.
 */
#include "ui/UiBuilder.h"

#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

using Engine::Vec2;

UiBuilder::UiBuilder(SpriteSource sprites, ControlListener controls)
    : _sprites(std::move(sprites)), _controls(std::move(controls))
{
}

Engine::Sprite UiBuilder::Sprite(std::string_view name) const
{
    // Without a sprite source the result is a null sprite, and the elements are still built and
    // laid out.
    return _sprites ? _sprites(name) : nullptr;
}

Engine::RectTransform& UiBuilder::Rect(Engine::GameObject& parent, const std::string& name, Vec2 anchor,
                                       Vec2 position, Vec2 size)
{
    auto& rect = Engine::RectTransform::Of(parent.CreateChild(name));
    rect.Place(anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

Engine::RectTransform& UiBuilder::Fill(Engine::GameObject& parent, const std::string& name, float padding)
{
    auto& rect = Engine::RectTransform::Of(parent.CreateChild(name));
    rect.Stretch();
    // After Stretch the offsets are insets from the parent's edges, so the upper ones are
    // negative: a padding of 20 in a 1080 x 1920 parent leaves 1040 x 1880.
    rect.SetOffsetMin({padding, padding});
    rect.SetOffsetMax({-padding, -padding});
    return rect;
}

Engine::RectTransform& UiBuilder::EdgeStrip(Engine::GameObject& parent, const std::string& name, float edgeY,
                                            float height)
{
    auto& rect = Engine::RectTransform::Of(parent.CreateChild(name));
    // The anchors span the parent's width at a single height, so a size delta of 0 in x means full
    // width and y is the real height. The pivot on the same edge keeps the strip inside: with
    // edgeY 1 and height 200 it hangs 200 down from the top.
    rect.SetAnchors({0.0f, edgeY}, {1.0f, edgeY});
    rect.SetPivot({0.5f, edgeY});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::Image& UiBuilder::Image(Engine::GameObject& parent, const std::string& name, std::string_view sprite,
                                Vec2 anchor, Vec2 position, Vec2 size, Engine::Color color) const
{
    auto& image = Rect(parent, name, anchor, position, size).Object().AddComponent<Engine::Image>();
    image.SetSprite(Sprite(sprite));
    image.SetColor(color);
    // Plain images let touches through; the buttons and the window panel switch this back on for
    // themselves.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& UiBuilder::Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                               float fontSize, Vec2 anchor, Vec2 position, Vec2 size,
                               Engine::TextAlignment alignment, Engine::Color color)
{
    auto& label = Rect(parent, name, anchor, position, size).Object().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Larger text gets the thicker outline: TitleSize (66) takes 5, ButtonTextSize (50) takes 4.
    label.SetOutline(fontSize >= 60.0f ? 5.0f : 4.0f, Ink);
    label.SetShadow({0.0f, -4.0f}, Ink.WithAlpha(0.6f));
    label.SetAutoShrink(true, fontSize * 0.5f);
    return label;
}

Engine::LocalizedText& UiBuilder::Localize(Engine::Text& label, const std::string& term)
{
    auto& localized = label.Object().AddComponent<Engine::LocalizedText>();
    // The setter may be called after the label is gone, so it holds a handle and drops the text in
    // that case.
    Engine::Handle<Engine::Text> handle = label.GetHandle<Engine::Text>();
    localized.SetTextSetter(
        [handle](const std::string& text)
        {
            if (handle)
                handle->SetText(text);
        });
    localized.SetTerm(term);
    // Until the binding wakes up (with its object) the term itself is better than nothing.
    if (label.Content().empty())
        label.SetText(term);
    return localized;
}

Engine::Button& UiBuilder::Button(Engine::GameObject& parent, const std::string& name,
                                  std::string_view sprite, const std::string& text, Vec2 anchor,
                                  Vec2 position, Vec2 size) const
{
    auto& image = Image(parent, name, sprite, anchor, position, size);
    // Image() has just turned touches off, and a button needs them.
    image.SetRaycastTarget(true);
    auto& button = image.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    // The face sits above the lip of the sprite, so the label rides a little high.
    Label(image.Object(), "Label", text, ButtonTextSize, {0.5f, 0.5f}, {0.0f, size.y * 0.04f},
          {size.x - 40.0f, size.y * 0.7f});
    // The listener gets the object that carries the Button component, not its label child.
    RegisterControl(name, image.Object());
    return button;
}

Engine::Button& UiBuilder::TermButton(Engine::GameObject& parent, const std::string& name,
                                      std::string_view sprite, const std::string& term, Vec2 anchor,
                                      Vec2 position, Vec2 size) const
{
    // The term goes in as the first text, so the label shows something until the binding supplies
    // the translation.
    auto& button = Button(parent, name, sprite, term, anchor, position, size);
    // Relies on the child name that Button() gives its label; renaming it there would leave the
    // term untranslated here.
    if (auto* label = button.Object().FindChild("Label"))
        if (auto* text = label->GetComponent<Engine::Text>())
            Localize(*text, term);
    return button;
}

Engine::Button& UiBuilder::IconButton(Engine::GameObject& parent, const std::string& name,
                                      std::string_view icon, const std::string& captionTerm, Vec2 anchor,
                                      Vec2 position, float diameter) const
{
    auto& image = Image(parent, name, "ButtonRound", anchor, position, {diameter, diameter});
    image.SetRaycastTarget(true);
    auto& button = image.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Image(image.Object(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 4.0f}, {diameter * 0.66f, diameter * 0.66f});
    // An empty term makes no caption object at all. Otherwise the caption starts empty and
    // Localize fills in the term.
    if (!captionTerm.empty())
    {
        auto& caption = Label(image.Object(), "Caption", "", 36.0f, {0.5f, 0.0f}, {0.0f, -22.0f},
                              {diameter + 60.0f, 50.0f});
        Localize(caption, captionTerm);
    }
    RegisterControl(name, image.Object());
    return button;
}

Engine::GameObject& UiBuilder::Badge(Engine::GameObject& button, const std::string& name,
                                     std::string_view sprite) const
{
    // The centre sits 18 in from the top right corner both ways, so a badge of 66 sticks out 15
    // past it (33 - 18). A caller can place the returned object anew, as TimedRewardIndicators
    // does.
    auto& badge = Image(button, name, sprite, {1.0f, 1.0f}, {-18.0f, -18.0f}, {66.0f, 66.0f});
    badge.Object().SetActive(false);
    return badge.Object();
}

UiBuilder::Bar UiBuilder::ProgressBar(Engine::GameObject& parent, const std::string& name, Vec2 anchor,
                                      Vec2 position, Vec2 size, Engine::Color fillColor) const
{
    auto& frame = Image(parent, name, "ProgressBarFrame", anchor, position, size);
    // Leaves 12 of the frame free at each end and a fifth of the height above and below: a 400 x
    // 50 bar gets a 376 x 30 fill. Progress is shown through the fill amount, so this size stays
    // fixed.
    auto& fill = Image(frame.Object(), "Fill", "ProgressBarFill", {0.5f, 0.5f}, {0.0f, 0.0f},
                       {size.x - 24.0f, size.y * 0.6f}, fillColor);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    return {frame, fill};
}

UiBuilder::WindowParts UiBuilder::Window(Engine::GameObject& popupParent, const std::string& name,
                                         const std::string& titleTerm, Vec2 panelSize,
                                         const std::string& closeButtonName, Vec2 panelOffset) const
{
    auto& rootRect = Fill(popupParent, name);
    Engine::GameObject& root = rootRect.Object();
    // Catches every touch that misses the panel, so nothing under an open window reacts.
    auto& catcher = root.AddComponent<Engine::Image>();
    // Transparent, as it is there for touches only. It is added directly because Image() would
    // turn them off.
    catcher.SetColor(Engine::Color::Clear());

    auto& panelImage = Image(root, "Panel", "PanelWindow", {0.5f, 0.5f}, panelOffset, panelSize);
    // The panel takes the touches on its own background, so they don't land on the catcher behind
    // it.
    panelImage.SetRaycastTarget(true);
    Engine::GameObject& panel = panelImage.Object();
    auto& ribbon =
        Image(panel, "Header", "PanelHeader", {0.5f, 1.0f}, {0.0f, 0.0f}, {panelSize.x * 0.78f, 150.0f});
    auto& title = Label(ribbon.Object(), "Title", titleTerm, TitleSize, {0.5f, 0.5f}, {0.0f, 8.0f},
                        {panelSize.x * 0.7f, 110.0f});
    Localize(title, titleTerm);
    // Made through Button(), so it reaches the control listener under closeButtonName.
    auto& close =
        Button(panel, closeButtonName, "ButtonClose", "", {1.0f, 1.0f}, {-30.0f, -30.0f}, {130.0f, 130.0f});
    auto& content = Engine::RectTransform::Of(panel.CreateChild("Content"));
    content.Stretch();
    content.SetOffsetMin({50.0f, 50.0f});
    // The ribbon is centred on the panel's top edge and reaches 75 down into it (half of 150), so
    // a top inset of 110 leaves 35 between ribbon and content.
    content.SetOffsetMax({-50.0f, -110.0f});
    // Switched off once all parts exist; the owner opens the window by activating the root.
    root.SetActive(false);
    return {root, Engine::RectTransform::Of(panel), title, close, content.Object()};
}

void UiBuilder::RegisterControl(const std::string& name, Engine::GameObject& control) const
{
    // The listener is optional and empty by default, in which case nothing is reported.
    if (_controls)
        _controls(name, control);
}

} // namespace ZembraClicker
