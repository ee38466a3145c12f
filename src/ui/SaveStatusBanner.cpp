/*
 * Shows a lasting banner while the save system has something to tell the player. Build creates it
 * hidden and hooks up its click; Construct must follow, as it subscribes to health changes and
 * shows the current state. Show turns each health report into a text term through TermFor, and an
 * empty term hides the banner.
 */
#include "ui/SaveStatusBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "ui/UiBuilder.h"

namespace ZembraClicker
{

namespace
{
// Over the multipliers and the progress bar, between the tournament slot and the settings: a
// lasting warning must not hide the board's creatures.
constexpr Engine::Vec2 BannerPosition{0.0f, -272.0f};
constexpr Engine::Vec2 BannerSize{640.0f, 176.0f};
constexpr Engine::Vec2 LabelSize{580.0f, 92.0f};
} // namespace

SaveStatusBanner& SaveStatusBanner::Build(const UiBuilder& ui, Engine::GameObject& canvas)
{
    Engine::Button& button =
        ui.Button(canvas, "SaveStatusBanner", "PanelHeader", "", {0.5f, 1.0f}, BannerPosition, BannerSize);
    // Without a label the banner still works but has no text, which is why _text is checked before
    // use.
    Engine::Text* label = nullptr;
    if (auto* labelObject = button.Object().FindChild("Label"))
        label = labelObject->GetComponent<Engine::Text>();
    auto& banner = button.Object().AddComponent<SaveStatusBanner>();
    if (label)
    {
        label->SetFontSize(30.0f);
        label->SetWrap(true);
        // Kept on the ribbon's face: longer texts shrink rather than spill onto its edges.
        Engine::RectTransform::Of(label->Object()).SetSizeDelta(LabelSize);
        banner._text = UiBuilder::Localize(*label, "").GetHandle<Engine::LocalizedText>();
    }
    // The click looks the banner up through a handle, so a click after its destruction does
    // nothing.
    Engine::Handle<SaveStatusBanner> handle = banner.GetHandle<SaveStatusBanner>();
    button.onClick.Subscribe(
        [handle]
        {
            if (auto* self = handle.Get())
                self->Dismiss();
        });
    button.Object().SetActive(false);
    return banner;
}

void SaveStatusBanner::Construct(SaveManager& saves)
{
    _healthSubscription =
        Engine::Subscription(saves.OnHealthChanged, [this](const SaveHealth& health) { Show(health); });
    // The event reports only later changes, so a result already settled by now has to be fetched.
    Show(saves.Health());
}

// After starting over with failing writes the term is WritesFailingTerm; once writes recover it is
// StartedOverTerm again.
std::string_view SaveStatusBanner::TermFor(const SaveHealth& health)
{
    // An unreadable save is why nothing is written; otherwise failing writes outweigh the load.
    if (health.loadOutcome == SaveLoadOutcome::NotReadable)
        return NotReadableTerm;
    if (health.writesFailing)
        return WritesFailingTerm;
    switch (health.loadOutcome)
    {
    case SaveLoadOutcome::NotReadable:
    case SaveLoadOutcome::RestoredFromBackup:
        return RestoredTerm;
    case SaveLoadOutcome::StartedOver:
        return StartedOverTerm;
    case SaveLoadOutcome::Loaded:
    case SaveLoadOutcome::NewPlayer:
        break;
    }
    return {};
}

void SaveStatusBanner::Show(const SaveHealth& health)
{
    std::string_view term = TermFor(health);
    const bool loadNotice = term == RestoredTerm || term == StartedOverTerm;
    // A dismissed notice stays away for this banner's lifetime, yet failing writes still show;
    // when they recover, the banner hides instead of returning to the old notice.
    if (loadNotice && _loadNoticeDismissed)
        term = {};
    _term = std::string(term);
    if (auto* text = _text.Get())
    {
        text->SetTerm(_term);
        text->Refresh();
    }
    Object().SetActive(!_term.empty());
}

void SaveStatusBanner::Dismiss()
{
    // Clicks dismiss only the two load notices; the other warnings stay until the health changes.
    if (_term != RestoredTerm && _term != StartedOverTerm)
        return;
    _loadNoticeDismissed = true;
    _term.clear();
    Object().SetActive(false);
}

} // namespace ZembraClicker
