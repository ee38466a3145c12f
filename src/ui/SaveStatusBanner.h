#pragma once
// The strip at the top of the main screen that tells the player what happened to their save: while
// writes fail (it stays until one succeeds), while a save that could not be read means nothing is
// written this run, and once after a damaged save was replaced by a backup or a new start (a tap
// puts that one away). It follows SaveManager::OnHealthChanged; it decides nothing itself.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/content/LocalizedText.h"
#include "engine/scene/Component.h"
#include "save/SaveHealth.h"

#include <string>
#include <string_view>

namespace ZembraClicker
{

class SaveManager;
class UiBuilder;

class SaveStatusBanner : public Engine::Component
{
public:
    static constexpr std::string_view WritesFailingTerm = "SaveWarning_WritesFailing";
    static constexpr std::string_view NotReadableTerm = "SaveWarning_NotReadable";
    static constexpr std::string_view RestoredTerm = "SaveWarning_Restored";
    static constexpr std::string_view StartedOverTerm = "SaveWarning_StartedOver";

    // The banner (object and control "SaveStatusBanner"), hidden, under the canvas.
    static SaveStatusBanner& Build(const UiBuilder& ui, Engine::GameObject& canvas);

    void Construct(SaveManager& saves);

    // The term on screen, empty while the banner is hidden.
    const std::string& CurrentTerm() const { return _term; }
    // The term the health calls for; empty when it calls for none.
    static std::string_view TermFor(const SaveHealth& health);
    // A tap: a notice about the load goes away, a lasting warning stays.
    void Dismiss();

private:
    void Show(const SaveHealth& health);

    Engine::Handle<Engine::LocalizedText> _text;
    Engine::Subscription _healthSubscription;
    std::string _term;
    bool _loadNoticeDismissed = false;
};

} // namespace ZembraClicker
