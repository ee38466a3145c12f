/*
 * Builds the settings window and links its controls to the audio, player settings and save
 * services. Toggles write straight to their service, while the notation and language buttons step
 * to the next choice and then redraw through Refresh. Importing a save and resetting progress
 * first go through one shared confirmation: Ask stores the action, ConfirmYes runs it and
 * HideConfirmation drops it. A replaced save ends in ReloadAfterReplacement, which closes the
 * window and asks for a game reload; failures are told in the status line.
 */
#include "ui/windows/SettingsWindowHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "save/SaveManager.h"
#include "services/IAudioControls.h"
#include "services/PlayerSettings.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 1500.0f};
// Centres of the rows measured from the middle of the window, up being positive. The five setting
// rows are 140 apart, from 590 down to 30, which leaves 20 between icons 120 high.
constexpr float MusicRowY = 590.0f;
constexpr float SfxRowY = 450.0f;
constexpr float MotionRowY = 310.0f;
constexpr float NotationRowY = 170.0f;
constexpr float LanguageRowY = 30.0f;
constexpr float SaveCaptionY = -110.0f;
constexpr float SaveButtonsY = -220.0f;
constexpr float StatusY = -335.0f;
constexpr float ResetY = -475.0f;
constexpr Engine::Vec2 SwitchIconSize{120.0f, 120.0f};
constexpr Engine::Vec2 SwitchButtonSize{260.0f, 120.0f};
constexpr Engine::Vec2 SaveButtonSize{340.0f, 120.0f};
constexpr Engine::Vec2 ConfirmPanelSize{820.0f, 640.0f};
constexpr Engine::Color GoodStatus = Engine::Color::FromRgb(0xc8f7a0);
constexpr Engine::Color BadStatus = Engine::Color::FromRgb(0xffb8a0);
// Shown in the notation button: big enough that the three notations differ at a glance.
constexpr const char* NotationSample = "12345678901234567890";

// Each language named in itself, the same on every screen.
std::string LanguageName(std::string_view language)
{
    if (language == "de")
        return "Deutsch";
    if (language == "es")
        return "Español";
    return "English";
}

// Names the message for a refused code. A failed write gets the general message after the switch;
// None would end there too, though callers ask only after a real refusal.
std::string RefusalTerm(SaveTransferCode::Refusal refusal)
{
    switch (refusal)
    {
    case SaveTransferCode::Refusal::NotOurs:
        return "SettingsWindow_ImportNotOurs";
    case SaveTransferCode::Refusal::Damaged:
        return "SettingsWindow_ImportDamaged";
    case SaveTransferCode::Refusal::NewerVersion:
        return "SettingsWindow_ImportNewer";
    case SaveTransferCode::Refusal::CouldNotWrite:
    case SaveTransferCode::Refusal::None:
        break;
    }
    return "SettingsWindow_ReplaceFailed";
}

// With its centre at 348 and a width of 336 the caption runs from 180 to 516, clear of the icon,
// which ends at 150.
void RowCaption(Engine::GameObject& parent, const std::string& name, float y, const std::string& term)
{
    // Up to the row's button, so longer words keep a readable size.
    auto& caption = UiBuilder::Label(parent, name + "Caption", "", 50.0f, {0.0f, 0.5f}, {348.0f, y},
                                     {336.0f, 80.0f}, Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(caption, term);
}

// One row: an icon, its caption and an off button whose "on" face is the toggle's checkmark.
Engine::Toggle& Switch(const UiBuilder& ui, Engine::GameObject& parent, const std::string& name, float y,
                       std::string_view icon, const std::string& term)
{
    ui.Image(parent, name + "Icon", icon, {0.0f, 0.5f}, {90.0f, y}, SwitchIconSize);
    RowCaption(parent, name, y, term);
    auto& off = ui.TermButton(parent, name, "ButtonGrey", "SettingsWindow_Off", {1.0f, 0.5f}, {-150.0f, y},
                              SwitchButtonSize);
    auto& toggle = off.Object().AddComponent<Engine::Toggle>();
    auto& on = ui.TermButton(off.Object(), "On", "ButtonGreen", "SettingsWindow_On", {0.5f, 0.5f},
                             {0.0f, 0.0f}, SwitchButtonSize);
    // The "on" face is a picture only; the toggle under it takes the taps.
    on.SetEnabled(false);
    if (auto* image = on.Object().GetComponent<Engine::Image>())
        image->SetRaycastTarget(false);
    toggle.SetCheckmark(&on.Object());
    // The "off" word would otherwise sit under the "on" face's word.
    toggle.SetOffMark(off.Object().FindChild("Label"));
    // A starting value only; Refresh sets the real one when the services are there.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

// A row whose button steps through choices; the button's label names the current one.
Engine::Button& Chooser(const UiBuilder& ui, Engine::GameObject& parent, const std::string& name, float y,
                        std::string_view icon, const std::string& term)
{
    ui.Image(parent, name + "Icon", icon, {0.0f, 0.5f}, {90.0f, y}, SwitchIconSize);
    RowCaption(parent, name, y, term);
    // No term is given, because Refresh writes the label: a sample amount or a language name,
    // neither of them a fixed translated word.
    return ui.Button(parent, name, "ButtonBlue", "", {1.0f, 0.5f}, {-150.0f, y}, SwitchButtonSize);
}

Engine::Handle<Engine::Text> ButtonLabel(Engine::Button& button)
{
    if (auto* label = button.Object().FindChild("Label"))
        if (auto* text = label->GetComponent<Engine::Text>())
            return text->GetHandle<Engine::Text>();
    return {};
}

// Reuses the localization the label already has and adds one, with an empty term, only when there
// is none, so one text does not get two bindings. The handle is empty when the button has no label
// text.
Engine::Handle<Engine::LocalizedText> LabelBinding(Engine::Button& button)
{
    if (auto* label = button.Object().FindChild("Label"))
        if (auto* text = label->GetComponent<Engine::Text>())
        {
            Engine::LocalizedText* bound = text->Object().GetComponent<Engine::LocalizedText>();
            if (!bound)
                bound = &UiBuilder::Localize(*text, "");
            return bound->GetHandle<Engine::LocalizedText>();
        }
    return {};
}
} // namespace

SettingsWindowHandler& SettingsWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts =
        ui.Window(popupParent, "SettingsWindow", "SettingsWindow_Title", PanelSize, "SettingsCloseButton");
    auto& window = parts.root.AddComponent<SettingsWindowHandler>();
    Engine::GameObject& content = parts.content;
    auto& music =
        Switch(ui, content, "SettingsMusicToggle", MusicRowY, "IconMusicOn", "SettingsWindow_Music");
    auto& sfx = Switch(ui, content, "SettingsSfxToggle", SfxRowY, "IconSoundOn", "SettingsWindow_Sounds");
    auto& motion = Switch(ui, content, "SettingsReducedMotionToggle", MotionRowY, "IconSpeedBoost",
                          "SettingsWindow_ReducedMotion");
    // Switch starts its toggles on; reduced motion is the one that starts off.
    motion.SetIsOnWithoutNotify(false);
    auto& notation =
        Chooser(ui, content, "SettingsNotationButton", NotationRowY, "IconCoin", "SettingsWindow_Numbers");
    auto& language =
        Chooser(ui, content, "SettingsLanguageButton", LanguageRowY, "IconMap", "SettingsWindow_Language");

    auto& saveCaption = UiBuilder::Label(content, "SettingsSaveCodeCaption", "", 46.0f, {0.5f, 0.5f},
                                         {0.0f, SaveCaptionY}, {760.0f, 70.0f});
    UiBuilder::Localize(saveCaption, "SettingsWindow_SaveCode");
    auto& exportButton = ui.TermButton(content, "SettingsExportButton", "ButtonBlue", "SettingsWindow_Copy",
                                       {0.5f, 0.5f}, {-190.0f, SaveButtonsY}, SaveButtonSize);
    auto& importButton = ui.TermButton(content, "SettingsImportButton", "ButtonBlue", "SettingsWindow_Paste",
                                       {0.5f, 0.5f}, {190.0f, SaveButtonsY}, SaveButtonSize);
    auto& status = UiBuilder::Label(content, "SettingsStatusText", "", 34.0f, {0.5f, 0.5f}, {0.0f, StatusY},
                                    {780.0f, 100.0f});
    status.SetWrap(true);
    auto& resetButton =
        ui.TermButton(content, "SettingsResetButton", "ButtonOrange", "SettingsWindow_ResetProgress",
                      {0.5f, 0.5f}, {0.0f, ResetY}, {560.0f, 120.0f});
    auto& version =
        UiBuilder::Label(content, "VersionText", "", 32.0f, {0.5f, 0.0f}, {0.0f, 40.0f}, {760.0f, 50.0f},
                         Engine::TextAlignment::MiddleCenter, UiBuilder::Cream.WithAlpha(0.8f));

    // The confirmation sits over the whole window and takes every touch while it is up.
    auto& shade = UiBuilder::Fill(parts.root, "SettingsConfirmation");
    auto& shadeImage = shade.Object().AddComponent<Engine::Image>();
    shadeImage.SetColor(Engine::Color::FromRgb(0x000000).WithAlpha(0.55f));
    auto& confirmPanel =
        ui.Image(shade.Object(), "Panel", "PanelWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, ConfirmPanelSize);
    confirmPanel.SetRaycastTarget(true);
    auto& question = UiBuilder::Label(confirmPanel.Object(), "Question", "", 44.0f, {0.5f, 0.5f},
                                      {0.0f, 110.0f}, {700.0f, 300.0f});
    question.SetWrap(true);
    auto& yes = ui.TermButton(confirmPanel.Object(), "SettingsConfirmYesButton", "ButtonOrange",
                              "SettingsWindow_Reset", {0.5f, 0.5f}, {-195.0f, -190.0f}, {360.0f, 130.0f});
    auto& no = ui.TermButton(confirmPanel.Object(), "SettingsConfirmNoButton", "ButtonGrey",
                             "SettingsWindow_Cancel", {0.5f, 0.5f}, {195.0f, -190.0f}, {360.0f, 130.0f});
    shade.Object().SetActive(false);

    window.MusicToggle = music.GetHandle<Engine::Toggle>();
    window.SfxToggle = sfx.GetHandle<Engine::Toggle>();
    window.MotionToggle = motion.GetHandle<Engine::Toggle>();
    // Plain texts here, since Refresh fills them; the yes button below gets a localized binding
    // because Ask changes its word with each question.
    window._notationLabel = ButtonLabel(notation);
    window._languageLabel = ButtonLabel(language);
    window._statusText = UiBuilder::Localize(status, "").GetHandle<Engine::LocalizedText>();
    window._versionText = version.GetHandle<Engine::Text>();
    window._confirmation = shade.Object().GetHandle();
    window._confirmText = UiBuilder::Localize(question, "").GetHandle<Engine::LocalizedText>();
    window._confirmYesLabel = LabelBinding(yes);
    // Subscribed after the starting values are set. The handlers refer to the window, so the
    // window itself keeps the subscriptions.
    window._musicChanged =
        Engine::Subscription(music.onValueChanged, [&window](bool on) { window.ChangeVolumeStateMusic(on); });
    window._sfxChanged =
        Engine::Subscription(sfx.onValueChanged, [&window](bool on) { window.ChangeVolumeStateSfx(on); });
    window._motionChanged =
        Engine::Subscription(motion.onValueChanged, [&window](bool on) { window.ChangeReducedMotion(on); });
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(notation.onClick, [&window] { window.NextNotation(); });
    window._clicks.emplace_back(language.onClick, [&window] { window.NextLanguage(); });
    window._clicks.emplace_back(exportButton.onClick, [&window] { window.ExportSave(); });
    window._clicks.emplace_back(importButton.onClick, [&window] { window.ImportSave(); });
    window._clicks.emplace_back(resetButton.onClick, [&window] { window.ResetProgress(); });
    window._clicks.emplace_back(yes.onClick, [&window] { window.ConfirmYes(); });
    window._clicks.emplace_back(no.onClick, [&window] { window.HideConfirmation(); });
    return window;
}

// Each service may be null and is tested where it is used; none is owned here, so those given must
// outlive the window. ConstructWindow comes first because Refresh can fall back on MainUi() for
// the display options.
void SettingsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                      IAudioControls* audio, PlayerSettings* settings, SaveManager* saves,
                                      Engine::Application* application, std::function<void()> reloadGame,
                                      const std::string& fullVersion)
{
    ConstructWindow(mainUi, sounds);
    _audio = audio;
    _settings = settings;
    _saves = saves;
    _application = application;
    _reloadGame = std::move(reloadGame);
    if (auto* text = _versionText.Get())
        text->SetText(fullVersion);
    Refresh();
}

// Clears what the last visit left: a question still up together with its pending action, and the
// old status message.
void SettingsWindowHandler::OnOpening()
{
    HideConfirmation();
    ShowStatus("", true);
    Refresh();
}

// Copies the services' state into the controls. The toggles are set without notifying, otherwise
// redrawing would call the change handlers and write the same values back.
void SettingsWindowHandler::Refresh()
{
    if (IAudioControls* audio = _audio)
    {
        if (auto* toggle = MusicToggle.Get())
            toggle->SetIsOnWithoutNotify(audio->MusicIsOn());
        if (auto* toggle = SfxToggle.Get())
            toggle->SetIsOnWithoutNotify(audio->SfxIsOn());
    }
    PlayerSettings* settings = _settings;
    // The player's settings come first, then the main UI's options. With neither, reduced motion
    // reads as off and the sample is printed as a plain number; the language depends on the
    // settings alone and falls back to the default.
    const DisplayOptions* display =
        settings ? &settings->Display() : (MainUi() ? &MainUi()->Display() : nullptr);
    if (auto* toggle = MotionToggle.Get())
        toggle->SetIsOnWithoutNotify(display && display->ReducedMotion());
    if (auto* label = _notationLabel.Get())
    {
        const BigInt sample = BigInt::Parse(NotationSample);
        label->SetText(display ? display->Amount(sample) : sample.ToString());
    }
    if (auto* label = _languageLabel.Get())
        label->SetText(LanguageName(settings ? settings->Language() : PlayerSettings::DefaultLanguage));
}

// No Refresh is needed after a toggle, since it already shows the value it reports.
void SettingsWindowHandler::ChangeVolumeStateMusic(bool active)
{
    if (_audio)
        _audio->SetMusicIsOn(active);
}

void SettingsWindowHandler::ChangeVolumeStateSfx(bool active)
{
    if (_audio)
        _audio->SetSfxIsOn(active);
}

void SettingsWindowHandler::ChangeReducedMotion(bool active)
{
    if (_settings)
        _settings->SetReducedMotion(active);
}

void SettingsWindowHandler::NextNotation()
{
    PlaySound(SoundId::ClickBasic);
    // The settings work out the next choice; Refresh then rewrites the sample so the player sees
    // it. Without settings the click is heard but the choice stays the same.
    if (_settings)
        _settings->SetNotation(_settings->NextNotation());
    Refresh();
}

void SettingsWindowHandler::NextLanguage()
{
    PlaySound(SoundId::ClickBasic);
    if (_settings)
        _settings->SetLanguage(_settings->NextLanguage());
    Refresh();
}

// An empty term clears the line. The colour follows the good flag, so calls that only clear pass
// true.
void SettingsWindowHandler::ShowStatus(const std::string& term, bool good)
{
    _statusTerm = term;
    if (auto* status = _statusText.Get())
    {
        status->SetTerm(term);
        if (auto* text = status->Object().GetComponent<Engine::Text>())
        {
            if (term.empty())
                text->SetText("");
            text->SetColor(good ? GoodStatus : BadStatus);
        }
    }
}

// An empty code counts as failure, whether the save manager returned it or there is no manager,
// and then the clipboard is left untouched.
void SettingsWindowHandler::ExportSave()
{
    PlaySound(SoundId::ClickBasic);
    const std::string code = _saves ? _saves->ExportTransferCode() : std::string();
    if (code.empty() || !_application)
    {
        ShowStatus("SettingsWindow_ExportFailed", false);
        return;
    }
    _application->SetClipboardText(code);
    ShowStatus("SettingsWindow_ExportDone", true);
}

// Works in two steps: the code is checked before the question, so a bad one is refused at once,
// and is imported only after a yes.
void SettingsWindowHandler::ImportSave()
{
    PlaySound(SoundId::ClickBasic);
    const std::string code = _application ? _application->GetClipboardText() : std::string();
    // A clipboard holding just spaces, tabs or line breaks counts as empty, and a missing save
    // manager gives the same message. The later steps rely on this test to use _saves unchecked.
    if (code.find_first_not_of(" \t\r\n") == std::string::npos || !_saves)
    {
        ShowStatus("SettingsWindow_ImportEmpty", false);
        return;
    }
    const SaveTransferCode::Refusal refusal = _saves->CheckTransferCode(code);
    if (refusal != SaveTransferCode::Refusal::None)
    {
        ShowStatus(RefusalTerm(refusal), false);
        return;
    }
    ShowStatus("", true);
    // The code as checked, even if the clipboard changes while the question is up.
    Ask("SettingsWindow_ImportConfirm", "SettingsWindow_Replace",
        [this, code]
        {
            // Can still fail after a good check, for instance when the save cannot be written, so
            // the result is tested again.
            const SaveTransferCode::Refusal result = _saves->ImportTransferCode(code);
            if (result != SaveTransferCode::Refusal::None)
            {
                ShowStatus(RefusalTerm(result), false);
                return;
            }
            ReloadAfterReplacement();
        });
}

// Asks twice, and nothing is erased until the second yes. A no at either question drops the rest
// of the chain.
void SettingsWindowHandler::ResetProgress()
{
    PlaySound(SoundId::ClickBasic);
    ShowStatus("", true);
    Ask("SettingsWindow_ResetConfirm1", "SettingsWindow_Reset",
        [this]
        {
            Ask("SettingsWindow_ResetConfirm2", "SettingsWindow_ResetSure",
                [this]
                {
                    if (!_saves || !_saves->ResetProgress())
                    {
                        ShowStatus("SettingsWindow_ReplaceFailed", false);
                        return;
                    }
                    ReloadAfterReplacement();
                });
        });
}

// There is one dialog and one pending action: a new question replaces the action of the one
// before. The action is stored before the dialog is shown, so a yes finds it ready.
void SettingsWindowHandler::Ask(const std::string& textTerm, const std::string& yesTerm,
                                std::function<void()> onYes)
{
    _onConfirm = std::move(onYes);
    if (auto* text = _confirmText.Get())
        text->SetTerm(textTerm);
    if (auto* label = _confirmYesLabel.Get())
        label->SetTerm(yesTerm);
    if (auto* confirmation = _confirmation.Get())
        confirmation->SetActive(true);
}

bool SettingsWindowHandler::IsConfirmationShown() const
{
    const Engine::GameObject* confirmation = _confirmation.Get();
    return confirmation && confirmation->ActiveSelf();
}

// Serves as the no answer too. Dropping the action also frees what it captured, such as the code
// to import, and keeps a later yes from running it.
void SettingsWindowHandler::HideConfirmation()
{
    _onConfirm = nullptr;
    if (auto* confirmation = _confirmation.Get())
        confirmation->SetActive(false);
}

// Takes the action out, hides the dialog, then runs the action. In the other order
// HideConfirmation would wipe the second reset question that the action has just put up. The local
// variable also keeps the running action alive while Ask stores a new one in _onConfirm.
void SettingsWindowHandler::ConfirmYes()
{
    PlaySound(SoundId::ClickBasic);
    // The answer may ask again (the reset's second question), so it runs after this one is gone.
    std::function<void()> onYes = std::move(_onConfirm);
    HideConfirmation();
    if (onYes)
        onYes();
}

// Closes the window before the reload, and only if it is still open. The reload comes last: no
// member is touched after it, here or in the callers. Without a reload callback the running game
// goes on and a warning is logged.
void SettingsWindowHandler::ReloadAfterReplacement()
{
    if (IsOpen())
        CloseWindow();
    if (_reloadGame)
        _reloadGame();
    else
        Engine::Log::Warning("The save was replaced; it takes effect at the next start.");
}

} // namespace ZembraClicker
