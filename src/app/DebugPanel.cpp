/*
 * Builds a canvas with a DEV button, a frame-rate label and a hidden sheet of command buttons with
 * a log under them. Build makes the tree and wires the clicks; a command button goes through
 * RunCommand to the DebugManager, and the outcome is logged. Log lines travel the other way: the
 * sink added in Awake stores them in _log and raises _logChanged, and the next Update or Toggle
 * copies the buffer into the label. The manager, sheet and label are held by handles and checked
 * before use, since each may be destroyed before the panel.
 */
#include "app/DebugPanel.h"

#include "app/DebugManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "services/HUDFPS.h"
#include "ui/UiBuilder.h"

#include <string>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr int DeveloperCanvasOrder = 55;
constexpr Vec2 SheetSize{940.0f, 1560.0f};
// Columns at -220 and +220 are 440 apart, so buttons 420 wide leave a gap of 20; rows 118 apart
// leave 14 between buttons 104 high.
constexpr Vec2 ButtonSize{420.0f, 104.0f};
constexpr float ButtonSpacingY = 118.0f;
constexpr float FirstButtonY = -110.0f;
constexpr float ColumnX = 220.0f;
constexpr float LogFontSize = 26.0f;
constexpr Engine::Color SheetColor = Engine::Color::FromRgb(0x120a1e).WithAlpha(0.94f);

struct Entry
{
    const char* name;
    const char* label;
    const char* command;
    const char* arguments; // JSON
};
// Buttons are laid out in this order, left then right, row by row. The click handlers keep
// references to these rows, which works because the array lives as long as the program. The
// arguments are parsed at the click, so malformed JSON would throw there and not in Build.
constexpr Entry Entries[] = {
    {"DevGrantMoney", "+1,000,000 money", "grantMoney", R"({"amount":"1000000"})"},
    {"DevGrantGems", "+100 gems", "grantHardCurrency", R"({"amount":100})"},
    {"DevGrantExperience", "+100 experience", "grantExperience", R"({"amount":100})"},
    {"DevSpeedBoost", "+150 s speed boost", "speedBoost", R"({"seconds":150})"},
    {"DevAdFinished", "Next ad: finished", "adOutcome", R"({"result":"Finished"})"},
    {"DevAdSkipped", "Next ad: skipped", "adOutcome", R"({"result":"Skipped"})"},
    {"DevAdFailed", "Next ad: failed", "adOutcome", R"({"result":"Failed"})"},
    {"DevAdNoFill", "Ads: no fill", "adOutcome", R"({"result":"NoFill"})"},
    {"DevWorldDragons", "World: Dragons", "switchWorld", R"({"world":"Dragons"})"},
    {"DevWorldMonsters", "World: Monsters", "switchWorld", R"({"world":"Monsters"})"},
    {"DevWorldBabyDragons", "World: Baby Dragons", "switchWorld", R"({"world":"BabyDragons"})"},
    {"DevScreenshot", "Screenshot", "screenshot", "{}"},
    {"DevResetSave", "Reset the save", "resetSave", "{}"},
    {"DevRegenerateTournament", "New tournament", "regenerateTournament", "{}"},
};
} // namespace

DebugPanel& DebugPanel::Build(const UiBuilder& ui, Engine::Scene& scene, DebugManager& debugManager)
{
    Engine::GameObject& canvas = scene.CreateRoot("DeveloperCanvas");
    Engine::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(DeveloperCanvasOrder);
    auto& safe = Engine::RectTransform::Of(canvas.CreateChild("SafeArea"));
    safe.Stretch();
    safe.Object().AddComponent<Engine::SafeArea>();
    auto& panel = canvas.AddComponent<DebugPanel>();
    panel._debugManager = debugManager.GetHandle<DebugManager>();

    // Small, at the left edge between the first two rows of platforms, where no drag starts.
    auto& open = ui.Button(safe.Object(), "DevPanelButton", "ButtonGrey", "DEV", {0.0f, 1.0f},
                           {56.0f, -660.0f}, {104.0f, 84.0f});
    panel._clicks.emplace_back(open.onClick, [&panel] { panel.Toggle(); });
    // The frame rate beside it, for the developer's eye only.
    auto& fpsLabel = UiBuilder::Label(safe.Object(), "DevFramesPerSecond", "", 34.0f, {0.0f, 1.0f},
                                      {230.0f, -660.0f}, {220.0f, 60.0f}, Engine::TextAlignment::MiddleLeft);
    fpsLabel.SetRaycastTarget(false);
    fpsLabel.Object().AddComponent<HUDFPS>().LabelText = fpsLabel.GetHandle<Engine::Text>();

    auto& sheet = UiBuilder::Rect(safe.Object(), "DevSheet", {0.5f, 0.5f}, {0.0f, 0.0f}, SheetSize);
    auto& background = sheet.Object().AddComponent<Engine::Image>();
    background.SetColor(SheetColor);
    background.SetRaycastTarget(true);
    panel._sheet = sheet.Object().GetHandle();
    UiBuilder::Label(sheet.Object(), "Title", "Developer", 56.0f, {0.5f, 1.0f}, {0.0f, -50.0f},
                     {600.0f, 80.0f});
    auto& close = ui.Button(sheet.Object(), "DevPanelCloseButton", "ButtonClose", "", {1.0f, 1.0f},
                            {-60.0f, -55.0f}, {100.0f, 100.0f});
    panel._clicks.emplace_back(close.onClick, [&panel] { panel.Toggle(); });
    int index = 0;
    for (const Entry& entry : Entries)
    {
        const float x = index % 2 == 0 ? -ColumnX : ColumnX;
        // Two entries share a row through the integer division. Entry 0 lands at (-220, -170),
        // entry 1 at (220, -170), and entry 13, in row 6, at (220, -170 - 6 * 118) = (220, -878).
        const float y = FirstButtonY - 60.0f - float(index / 2) * ButtonSpacingY;
        auto& button = ui.Button(sheet.Object(), entry.name, entry.command ? "ButtonBlue" : "ButtonGrey", "",
                                 {0.5f, 1.0f}, {x, y}, ButtonSize);
        UiBuilder::Label(button.Object(), "Caption", entry.label, 36.0f, {0.5f, 0.5f}, {0.0f, 4.0f},
                         ButtonSize - Vec2{30.0f, 20.0f});
        // An entry with a null command would become a grey button that cannot be pressed.
        if (entry.command)
            panel._clicks.emplace_back(
                button.onClick, [&panel, &entry]
                { panel.RunCommand(entry.command, nlohmann::json::parse(entry.arguments)); });
        else
            button.SetInteractable(false);
        ++index;
    }
    // Rounding up counts a half-filled last row. With 14 entries that is 7 rows, so logTop is -170
    // - 826 + 40 = -956 and the frame is placed at -1146; more entries push the log down by
    // themselves, but SheetSize does not grow with them.
    const float logTop = FirstButtonY - 60.0f - float((index + 1) / 2) * ButtonSpacingY + 40.0f;
    auto& logFrame = UiBuilder::Rect(sheet.Object(), "DevLog", {0.5f, 1.0f}, {0.0f, logTop - 190.0f},
                                     {SheetSize.x - 60.0f, 360.0f});
    logFrame.Object().AddComponent<Engine::Image>().SetColor(
        Engine::Color::FromRgb(0x000000).WithAlpha(0.5f));
    auto& log = UiBuilder::Label(logFrame.Object(), "DevLogText", "", LogFontSize, {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {SheetSize.x - 90.0f, 340.0f}, Engine::TextAlignment::UpperLeft);
    log.SetWrap(true);
    panel._logText = log.GetHandle<Engine::Text>();
    // The sheet starts closed; the first Toggle opens it.
    sheet.Object().SetActive(false);
    return panel;
}

void DebugPanel::Awake()
{
    // The sink captures a handle and not this, so a message that arrives after the panel has gone
    // is dropped.
    Engine::Handle<DebugPanel> self = GetHandle<DebugPanel>();
    // The runtime's own sinks: the panel shows what this run logs and goes with it.
    _sinkToken = GetRuntime().Logs().Add(
        [self](Engine::LogLevel level, std::string_view message)
        {
            // Only the flag is set here; the label is left to Update. A line that Add reports as
            // no change causes no refresh.
            if (auto* panel = self.Get(); panel && panel->_log.Add(level, message))
                panel->_logChanged = true;
        });
}

void DebugPanel::OnDestroy()
{
    // A token of -1 means that no sink is registered; it is put back after removal so that the
    // same token is not removed twice.
    if (_sinkToken >= 0)
        GetRuntime().Logs().Remove(_sinkToken);
    _sinkToken = -1;
}

void DebugPanel::Update(float)
{
    // The text changes once a frame at most, however many lines arrive.
    if (_logChanged)
        RefreshLog();
}

void DebugPanel::Toggle()
{
    if (auto* sheet = _sheet.Get())
    {
        sheet->SetActive(!sheet->ActiveSelf());
        // Refreshing at once shows the current log in the very frame the sheet opens.
        RefreshLog();
    }
}

void DebugPanel::RunCommand(const char* command, const nlohmann::json& arguments)
{
    DebugManager* manager = _debugManager.Get();
    if (!manager)
        return;
    if (auto error = manager->Run(command, arguments))
        Engine::Log::Warning("Developer command {0} refused: {1}", command, *error);
    else
        Engine::Log::Info("Developer command {0} {1}", command, arguments.dump());
}

void DebugPanel::RefreshLog()
{
    _logChanged = false;
    if (auto* text = _logText.Get())
        text->SetText(_log.Text());
}

} // namespace ZembraClicker
