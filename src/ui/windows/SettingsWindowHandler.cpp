#include "ui/windows/SettingsWindowHandler.h"

#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "services/IAudioControls.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 PanelSize{900.0f, 900.0f};
constexpr float MusicRowY = 200.0f;
constexpr float SfxRowY = 20.0f;
constexpr Engine::Vec2 SwitchIconSize{120.0f, 120.0f};
constexpr Engine::Vec2 SwitchButtonSize{260.0f, 120.0f};

// One row: an icon, its caption and an off button whose "on" face is the toggle's checkmark.
Engine::Toggle& Switch(const UiBuilder& ui, Engine::GameObject& parent, const std::string& name, float y,
                       std::string_view icon, const std::string& term)
{
    ui.Image(parent, name + "Icon", icon, {0.0f, 0.5f}, {90.0f, y}, SwitchIconSize);
    auto& caption = UiBuilder::Label(parent, name + "Caption", "", 50.0f, {0.0f, 0.5f}, {330.0f, y},
                                     {300.0f, 80.0f}, Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(caption, term);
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
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}
} // namespace

SettingsWindowHandler& SettingsWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts =
        ui.Window(popupParent, "SettingsWindow", "SettingsWindow_Title", PanelSize, "SettingsCloseButton");
    auto& window = parts.root.AddComponent<SettingsWindowHandler>();
    auto& music =
        Switch(ui, parts.content, "SettingsMusicToggle", MusicRowY, "IconMusicOn", "SettingsWindow_Music");
    auto& sfx =
        Switch(ui, parts.content, "SettingsSfxToggle", SfxRowY, "IconSoundOn", "SettingsWindow_Sounds");
    auto& version = UiBuilder::Label(parts.content, "VersionText", "", 32.0f, {0.5f, 0.0f}, {0.0f, 60.0f},
                                     {760.0f, 50.0f}, Engine::TextAlignment::MiddleCenter,
                                     UiBuilder::Cream.WithAlpha(0.8f));
    window.MusicToggle = music.GetHandle<Engine::Toggle>();
    window.SfxToggle = sfx.GetHandle<Engine::Toggle>();
    window._versionText = version.GetHandle<Engine::Text>();
    window._musicChanged =
        Engine::Subscription(music.onValueChanged, [&window](bool on) { window.ChangeVolumeStateMusic(on); });
    window._sfxChanged =
        Engine::Subscription(sfx.onValueChanged, [&window](bool on) { window.ChangeVolumeStateSfx(on); });
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    return window;
}

void SettingsWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                      IAudioControls* audio, const std::string& fullVersion)
{
    ConstructWindow(mainUi, sounds);
    _audio = audio;
    if (auto* text = _versionText.Get())
        text->SetText(fullVersion);
}

void SettingsWindowHandler::OnOpening()
{
    if (!_audio)
        return;
    if (auto* toggle = MusicToggle.Get())
        toggle->SetIsOnWithoutNotify(_audio->MusicIsOn());
    if (auto* toggle = SfxToggle.Get())
        toggle->SetIsOnWithoutNotify(_audio->SfxIsOn());
}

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

} // namespace ZembraClicker
