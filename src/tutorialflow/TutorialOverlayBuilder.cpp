/*
 * Builds the tutorial's object tree in code and wires the handlers to its parts. The dark panel,
 * the hand and the narrator are created under one canvas and all start switched off; the step
 * handlers get a root of their own. Taps on the narrator's shade or panel both lead to
 * TalkingPersonHandler::OnUserClicked. Build returns plain references, so the result must not be
 * used after the objects are gone.
 */
#include "tutorialflow/TutorialOverlayBuilder.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SafeArea.h"
#include "foundation/GlobalConstants.h"
#include "tutorialflow/TalkingPersonHandler.h"
#include "tutorialflow/TutorialBackRequestGuard.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "ui/MainScreenTopPanel.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{

constexpr Engine::Color NarratorShadeColor = Engine::Color::FromRgb(0x0c0716).WithAlpha(0.35f);
constexpr Vec2 NarratorPanelSize{1040.0f, 480.0f};
// Above the bottom row (shop, buy button, trash can), or under the top panel.
constexpr float NarratorBottom = 290.0f;
// Derived from the top panel's height, so the narrator keeps a gap of 10 under it if that height
// changes.
constexpr float NarratorTop = MainScreenTopPanel::Height + 10.0f;
constexpr Vec2 CharacterSize{340.0f, 421.0f};
constexpr Vec2 BubbleSize{680.0f, 309.0f};

Engine::Image& DarkPiece(Engine::GameObject& parent, const std::string& name)
{
    auto& rect = UiBuilder::Fill(parent, name);
    auto& image = rect.Object().AddComponent<Engine::Image>();
    image.SetColor(TutorialOverlayBuilder::ShadeColor);
    // The dark pieces take every touch; only the hole lets one through.
    image.SetRaycastTarget(true);
    return image;
}

// The handler component is added first, so the tap callback can refer to it, and its fields are
// filled as the children are built. The root is switched off at the end, once the wiring is
// complete.
TalkingPersonHandler& BuildNarrator(const UiBuilder& ui, Engine::GameObject& canvas)
{
    auto& root = UiBuilder::Fill(canvas, "TalkingPerson").Object();
    auto& narrator = root.AddComponent<TalkingPersonHandler>();
    // The callback keeps a handle and checks it on each tap, so the buttons do not depend on the
    // handler still being there.
    Engine::Handle<TalkingPersonHandler> self = narrator.GetHandle<TalkingPersonHandler>();
    auto tapped = [self]
    {
        if (auto* handler = self.Get())
            handler->OnUserClicked();
    };

    auto& shade = UiBuilder::Fill(root, "TalkingPersonShade").Object();
    auto& shadeImage = shade.AddComponent<Engine::Image>();
    shadeImage.SetColor(NarratorShadeColor);
    // The shade takes touches as well, so a tap beside the panel moves the narrator on instead of
    // reaching what lies under it.
    shadeImage.SetRaycastTarget(true);
    auto& shadeButton = shade.AddComponent<Engine::Button>();
    shadeButton.onClick.Subscribe(tapped);
    narrator.Shade = shade.GetHandle();

    auto& safe = UiBuilder::Fill(root, "SafeArea").Object();
    // The shade above hangs from the root, outside this node, so it can cover the whole screen
    // while the panel keeps to the safe area.
    safe.AddComponent<Engine::SafeArea>();
    // The panel: a clear touch area over the guide and the bubble.
    auto& panel = UiBuilder::Rect(safe, TutorialOverlayBuilder::NextControl, {0.5f, 0.0f},
                                  {0.0f, NarratorPanelSize.y / 2.0f + NarratorBottom}, NarratorPanelSize);
    auto& panelImage = panel.Object().AddComponent<Engine::Image>();
    // The image is there to receive touches: it is fully transparent but still a raycast target.
    panelImage.SetColor(Engine::Color::Clear());
    panelImage.SetRaycastTarget(true);
    auto& panelButton = panel.Object().AddComponent<Engine::Button>();
    panelButton.onClick.Subscribe(tapped);
    ui.RegisterControl(TutorialOverlayBuilder::NextControl, panel.Object());
    narrator.Panel = panel.GetHandle<Engine::RectTransform>();
    // The same gap the panel was placed with. Its centre is at 480 / 2 + 290 = 530, which puts its
    // lower edge 290 above the bottom of the safe area.
    narrator.BottomGap = NarratorBottom;
    narrator.TopGap = NarratorTop;

    // Placed from the panel's lower left corner, with its lower edge 10 above the panel's: 421 / 2
    // + 10 = 220.5 for the centre.
    ui.Image(panel.Object(), "Guide", "NarratorCharacter", {0.0f, 0.0f},
             {CharacterSize.x / 2.0f, CharacterSize.y / 2.0f + 10.0f}, CharacterSize);
    // Flush with the panel's upper right corner. The guide takes 340 and the bubble 680 of the
    // panel's 1040, which leaves 20 between them; changing one of these sizes means checking the
    // others.
    auto& bubble = ui.Image(panel.Object(), "Bubble", "NarratorBubble", {1.0f, 1.0f},
                            {-BubbleSize.x / 2.0f, -BubbleSize.y / 2.0f}, BubbleSize);
    auto& text = UiBuilder::Label(bubble.Object(), "Line", "", UiBuilder::BodySize, {0.5f, 0.5f},
                                  {0.0f, BubbleSize.y * 0.09f}, {BubbleSize.x - 90.0f, BubbleSize.y * 0.6f},
                                  Engine::TextAlignment::MiddleCenter, UiBuilder::Ink);
    // Outline and shadow are both set to nothing, so the line shows as plain ink on the bubble.
    text.SetOutline(0.0f, UiBuilder::Ink);
    text.SetShadow({0.0f, 0.0f}, Engine::Color::Clear());
    text.SetWrap(true);
    auto& localized = UiBuilder::Localize(text, "");
    // The centre lies 309 + 40 = 349 below the panel's top and the label is 60 high, so it begins
    // 10 under the bubble.
    auto& hint = UiBuilder::Label(panel.Object(), "TapToContinue", "", 38.0f, {1.0f, 1.0f},
                                  {-BubbleSize.x / 2.0f, -BubbleSize.y - 40.0f}, {BubbleSize.x, 60.0f});
    UiBuilder::Localize(hint, "TalkingPerson_TapToContinue");
    narrator.Hint = hint.Object().GetHandle();
    narrator.Text = text.GetHandle<Engine::Text>();
    narrator.MainTextLocalize = localized.GetHandle<Engine::LocalizedText>();
    root.SetActive(false);
    return narrator;
}

} // namespace

TutorialOverlayBuilder::Overlay TutorialOverlayBuilder::Build(const UiBuilder& ui, Engine::Scene& scene)
{
    Engine::GameObject& canvas = scene.CreateRoot("TutorialCanvas");
    Engine::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(GlobalConstants::RenderingLayers::TutorialCanvas);

    auto& panelObject = UiBuilder::Fill(canvas, "TutorialDarkPanel").Object();
    auto& darkPanel = panelObject.AddComponent<TutorialDarkPanelHandler>();
    auto piece = [&panelObject](const std::string& name)
    {
        return Engine::RectTransform::Of(DarkPiece(panelObject, name).Object())
            .GetHandle<Engine::RectTransform>();
    };
    darkPanel.Left = piece("Left");
    darkPanel.Top = piece("Top");
    darkPanel.Right = piece("Right");
    darkPanel.Bottom = piece("Bottom");
    // The hole draws nothing and takes no touch: what is under it gets the finger.
    darkPanel.Center = UiBuilder::Rect(panelObject, "Center", {0.5f, 0.5f}, {}, {0.0f, 0.0f})
                           .GetHandle<Engine::RectTransform>();
    panelObject.SetActive(false);

    auto& cursor = ui.Image(canvas, "TutorialCursor", "HandCursor", {0.5f, 0.5f}, {}, {170.0f, 170.0f});
    // The fingertip is the picture's top-left part: it lands on what the step points at.
    Engine::RectTransform::Of(cursor.Object()).SetPivot({0.3f, 0.85f});
    // The hand lies over the very thing the player must touch, so it must not take the touch
    // itself.
    cursor.SetRaycastTarget(false);
    cursor.Object().SetActive(false);

    TalkingPersonHandler& narrator = BuildNarrator(ui, canvas);
    // Kept outside the canvas: steps switch their own objects on and off, and that stays apart
    // from the overlay's objects.
    auto& handlers = scene.CreateRoot("TutorialStepHandlers");
    // The guard is given both the dark panel and the narrator, so it can be added only after both
    // are built.
    canvas.AddComponent<TutorialBackRequestGuard>().Init(darkPanel, narrator);
    return {canvas, darkPanel, cursor, narrator, handlers};
}

} // namespace ZembraClicker
