#pragma once
// The player's settings: music and sounds, reduced motion, how amounts are written, the language,
// the save as a code to copy and paste, and a reset of all progress. Sound switches write the
// audio service's options, the rest the player settings; both go into the save's options entry.
// Importing a code and resetting ask first (resetting twice) in a confirmation panel over the
// window, keep the current save aside and reload the game with the new one; a code that cannot be
// used is refused with its reason on the window and changes nothing.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "save/SaveTransferCode.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class Application;
class LocalizedText;
class Text;
class Toggle;
} // namespace Engine

namespace ZembraClicker
{

class IAudioControls;
class PlayerSettings;
class SaveManager;

class SettingsWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "SettingsWindowHandler";

    // Builds the window closed under the popup parent, its controls wired to it.
    static SettingsWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // Every service may be missing: the rows behind it then only keep their own state. The
    // application holds the clipboard the save code goes to and comes from; reloadGame loads the
    // main scene again after an import or a reset replaced the save.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, IAudioControls* audio,
                   PlayerSettings* settings, SaveManager* saves, Engine::Application* application,
                   std::function<void()> reloadGame, const std::string& fullVersion);

    void ChangeVolumeStateMusic(bool active);
    void ChangeVolumeStateSfx(bool active);
    void ChangeReducedMotion(bool active);
    void NextNotation();
    void NextLanguage();
    // Copies the save code to the clipboard.
    void ExportSave();
    // Checks the clipboard's code and asks before it replaces the save.
    void ImportSave();
    // Asks twice before the progress goes.
    void ResetProgress();

    // The line under the save buttons: what the last export or import did.
    const std::string& StatusTerm() const { return _statusTerm; }
    bool IsConfirmationShown() const;
    std::string_view WindowTypeName() const override { return TypeName; }

protected:
    void OnOpening() override;

private:
    void Refresh();
    void ShowStatus(const std::string& term, bool good);
    void Ask(const std::string& textTerm, const std::string& yesTerm, std::function<void()> onYes);
    void HideConfirmation();
    void ConfirmYes();
    void ReloadAfterReplacement();

    Engine::Handle<Engine::Toggle> MusicToggle;
    Engine::Handle<Engine::Toggle> SfxToggle;
    Engine::Handle<Engine::Toggle> MotionToggle;
    // Not terms: a sample amount and each language's own name read the same in every language.
    Engine::Handle<Engine::Text> _notationLabel;
    Engine::Handle<Engine::Text> _languageLabel;
    Engine::Handle<Engine::LocalizedText> _statusText;
    Engine::Handle<Engine::Text> _versionText;
    Engine::Handle<Engine::GameObject> _confirmation;
    Engine::Handle<Engine::LocalizedText> _confirmText;
    Engine::Handle<Engine::LocalizedText> _confirmYesLabel;
    IAudioControls* _audio = nullptr;
    PlayerSettings* _settings = nullptr;
    SaveManager* _saves = nullptr;
    Engine::Application* _application = nullptr;
    std::function<void()> _reloadGame;
    std::string _statusTerm;
    std::function<void()> _onConfirm;
    Engine::Subscription _musicChanged;
    Engine::Subscription _sfxChanged;
    Engine::Subscription _motionChanged;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
