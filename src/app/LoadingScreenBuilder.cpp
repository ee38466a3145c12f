/*
 * Builds the loading overlay's object tree and hands its parts to a LoadingScreenSplashHandler on
 * the root. Under one canvas lie the background, the title and two alternative groups: Busy, shown
 * while loading, and ContentError, which starts inactive. The handler gets the canvas, its alpha
 * group and the idle tweens through SetOverlay, and the parts to swap through SetErrorParts. The
 * caller still has to run the handler's Init.
 */
#include "app/LoadingScreenBuilder.h"

#include "app/LoadingScreenSplashHandler.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GlobalConstants.h"

namespace ZembraClicker
{

namespace
{
// Pins both anchors to one point, so the size is absolute instead of following the parent's, and
// position is the offset from that point. The calls below all pass the parent's centre.
Engine::RectTransform& AddRect(Engine::GameObject& object, Engine::Vec2 anchor, Engine::Vec2 size,
                               Engine::Vec2 position)
{
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}
} // namespace

LoadingScreenSplashHandler& LoadingScreenBuilder::Build(Engine::GameObject& root,
                                                        const std::filesystem::path& contentDir)
{
    auto atlas = Engine::SpriteAtlas::LoadFolder("LoadingScreen", contentDir / "LoadingScreen");
    // Without an atlas this yields empty sprites, so the tree keeps its full shape and the
    // handler's parts exist either way.
    auto sprite = [&](const char* name) { return atlas ? atlas->GetSprite(name) : Engine::Sprite(); };

    // The handler sits on root, not on the canvas object, because it switches that object off and
    // on and must not go inactive with it.
    auto& handler = root.AddComponent<LoadingScreenSplashHandler>();

    Engine::GameObject& overlay = root.CreateChild("LoadingScreenCanvas");
    overlay.AddComponent<Engine::RectTransform>();
    auto& canvas = overlay.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(GlobalConstants::RenderingLayers::LoadingScreenCanvas);
    // One group on the canvas object lets a single alpha fade the background, title and both
    // groups together.
    auto& group = overlay.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& background = overlay.CreateChild("Background");
    background.AddComponent<Engine::RectTransform>().Stretch();
    auto& backgroundImage = background.AddComponent<Engine::Image>();
    backgroundImage.SetSprite(sprite("LoadingBackground"));
    backgroundImage.SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});

    Engine::GameObject& title = overlay.CreateChild("Title");
    AddRect(title, {0.5f, 0.5f}, {960.0f, 200.0f}, {0.0f, 520.0f});
    auto& titleText = title.AddComponent<Engine::Text>();
    titleText.SetText(Title);
    titleText.SetFontSize(110.0f);
    titleText.SetWeight(Engine::FontWeight::Bold);
    titleText.SetColor(Engine::Color{1.0f, 0.95f, 0.82f, 1.0f});
    titleText.SetOutline(6.0f, Engine::Color{0.23f, 0.11f, 0.16f, 1.0f});

    // What shows while loading; the error screen replaces it when the content is broken.
    Engine::GameObject& busy = overlay.CreateChild("Busy");
    busy.AddComponent<Engine::RectTransform>().Stretch();

    Engine::GameObject& creature = busy.CreateChild("Creature");
    // Offsets are from the centre: with centred pivots the creature spans -140 to 220, the spinner
    // -380 to -220 and the caption -490 to -390, so none overlap at rest.
    AddRect(creature, {0.5f, 0.5f}, {360.0f, 360.0f}, {0.0f, 40.0f});
    creature.AddComponent<Engine::Image>().SetSprite(sprite("LoadingCreature"));

    Engine::GameObject& spinner = busy.CreateChild("Spinner");
    AddRect(spinner, {0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, -300.0f});
    spinner.AddComponent<Engine::Image>().SetSprite(sprite("LoadingSpinner"));

    Engine::GameObject& caption = busy.CreateChild("Caption");
    AddRect(caption, {0.5f, 0.5f}, {900.0f, 100.0f}, {0.0f, -440.0f});
    auto& captionText = caption.AddComponent<Engine::Text>();
    captionText.SetText("Loading...");
    captionText.SetFontSize(56.0f);
    captionText.SetColor(Engine::Color{1.0f, 0.95f, 0.82f, 0.9f});

    // The creature hovers and the spinner turns, gently, while the overlay is shown.
    std::vector<Engine::Tween> loops;
    // The move is relative and goes back and forth: 36 units from the start in 0.9 seconds, then
    // back, so a full bob takes 1.8 seconds.
    loops.push_back(Engine::Tweens::LocalMoveY(creature, 36.0f, 0.9f)
                        .SetRelative()
                        .SetEase(Engine::Ease::InOutSine)
                        .SetLoops(-1, Engine::LoopType::Yoyo));
    // Each loop adds another full turn of 1.6 seconds to the last; linear easing keeps the speed
    // even, so no seam shows between turns.
    loops.push_back(Engine::Tweens::Rotate(spinner, -360.0f, 1.6f)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Incremental));
    // The handler owns the tweens from here on and plays or pauses them with the overlay.
    handler.SetOverlay(canvas, group, std::move(loops));

    // Fixed English like the caption: the localization is part of the content that failed.
    Engine::GameObject& error = overlay.CreateChild("ContentError");
    error.AddComponent<Engine::RectTransform>().Stretch();
    Engine::GameObject& heading = error.CreateChild("Heading");
    AddRect(heading, {0.5f, 0.5f}, {900.0f, 300.0f}, {0.0f, 120.0f});
    auto& headingText = heading.AddComponent<Engine::Text>();
    headingText.SetText(ContentErrorHeading);
    headingText.SetFontSize(58.0f);
    headingText.SetWeight(Engine::FontWeight::Bold);
    headingText.SetWrap(true);
    headingText.SetColor(Engine::Color{1.0f, 0.95f, 0.82f, 1.0f});
    headingText.SetOutline(4.0f, Engine::Color{0.23f, 0.11f, 0.16f, 1.0f});
    Engine::GameObject& body = error.CreateChild("Body");
    // The body spans -290 to -30, directly below the heading, whose lower edge is also at -30. The
    // detail ends at -320, leaving a gap of 30.
    AddRect(body, {0.5f, 0.5f}, {900.0f, 260.0f}, {0.0f, -160.0f});
    auto& bodyText = body.AddComponent<Engine::Text>();
    bodyText.SetText(ContentErrorBody);
    bodyText.SetFontSize(44.0f);
    bodyText.SetWrap(true);
    bodyText.SetColor(Engine::Color{1.0f, 0.95f, 0.82f, 0.95f});
    Engine::GameObject& detail = error.CreateChild("Detail");
    AddRect(detail, {0.5f, 0.5f}, {900.0f, 200.0f}, {0.0f, -420.0f});
    auto& detailText = detail.AddComponent<Engine::Text>();
    // No text is set here, as ShowContentError fills it in. A long detail may wrap and shrink from
    // 32 down to 20.
    detailText.SetFontSize(32.0f);
    detailText.SetWrap(true);
    detailText.SetAutoShrink(true, 20.0f);
    detailText.SetColor(Engine::Color{1.0f, 0.88f, 0.75f, 0.85f});
    error.SetActive(false);
    // Switching these two groups swaps the whole screen, while the title and background stay in
    // both states.
    handler.SetErrorParts({busy.GetHandle(), error.GetHandle(), detailText.GetHandle<Engine::Text>()});
    return handler;
}

} // namespace ZembraClicker
