/*
 * Shows a newly reached item level as a short staged scene: two items of the level below fly
 * together, burst, and give way to the new one, followed by a preview of the next and the buttons.
 * Build lays out the parts, and Construct brings the configs, the art and the optional services.
 * Init must run before the window opens, because it picks the pictures and records whether there
 * is a next level. OnOpened then resets the objects and queues the whole scene in one sequence.
 * The buttons stay hidden until its last stage, and CloseOnBack refuses until then.
 */
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "foundation/DisplayOptions.h"
#include "services/SocialShareManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiAnimations.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
// Adds an empty skeleton picture in a square around the given point; SetPicture gives it its
// content later.
Engine::SkeletonGraphic& Picture(Engine::GameObject& parent, const std::string& name, Vec2 position,
                                 float size)
{
    auto& picture = UiBuilder::Rect(parent, name, {0.5f, 0.5f}, position, {size, size})
                        .Object()
                        .AddComponent<Engine::SkeletonGraphic>();
    // Fits the skeleton to the square, so items whose skeletons differ in size take up the same
    // room.
    picture.SetFitToRect(true);
    return picture;
}
} // namespace

NewMaxLevelGameItemReachedWindowHandler&
NewMaxLevelGameItemReachedWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "NewMaxLevelWindow", "NewLevelWindow_Title", {960.0f, 1300.0f},
                           "NewLevelCloseButton");
    auto& window = parts.root.AddComponent<NewMaxLevelGameItemReachedWindowHandler>();
    Engine::GameObject& content = parts.content;

    auto& rays = ui.Image(content, "Particles1", "EffectRays", {0.5f, 0.5f}, {0.0f, 170.0f}, {760.0f, 760.0f},
                          Engine::Color::FromRgb(0xfff1b8).WithAlpha(0.8f));
    window.Particles1 = rays.Object().GetHandle();
    auto& item1 = Picture(content, "RootGameItem1", {-300.0f, 170.0f}, 300.0f);
    auto& item2 = Picture(content, "RootGameItem2", {300.0f, 170.0f}, 300.0f);
    // The places as laid out are remembered because the flight in OnOpened moves both items to x =
    // 0 and they have to return for the next showing.
    window._item1Position = item1.Object().LocalPosition();
    window._item2Position = item2.Object().LocalPosition();
    window.SkeletonGraphicItem1 = item1.GetHandle<Engine::SkeletonGraphic>();
    window.SkeletonGraphicItem2 = item2.GetHandle<Engine::SkeletonGraphic>();
    for (int i = 0; i < 3; ++i)
    {
        // The three bursts share the centre of the result picture, where the two items meet.
        auto& burst = ui.Image(content, "Explosion" + std::to_string(i + 1), "EffectStar", {0.5f, 0.5f},
                               {0.0f, 170.0f}, {120.0f, 120.0f});
        window._explosions[static_cast<std::size_t>(i)] = burst.GetHandle<Engine::Image>();
    }
    window.SkeletonGraphicResult =
        Picture(content, "RootGameItemResult", {0.0f, 170.0f}, 440.0f).GetHandle<Engine::SkeletonGraphic>();
    window.NameText = UiBuilder::Label(content, "NameText", "", 60.0f, {0.5f, 0.5f}, {0.0f, -110.0f},
                                       {800.0f, 80.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold)
                          .GetHandle<Engine::Text>();
    auto& level =
        UiBuilder::Label(content, "Level", "", 44.0f, {0.5f, 0.5f}, {0.0f, -175.0f}, {600.0f, 60.0f});
    window.LevelLocalizedParam =
        UiBuilder::Localize(level, "NewLevelWindow_Level").GetHandle<Engine::LocalizedText>();

    auto& nextPanel =
        UiBuilder::Rect(content, "RootGameItemNext", {0.0f, 0.0f}, {170.0f, 150.0f}, {240.0f, 240.0f});
    auto& nextLabel = UiBuilder::Label(nextPanel.Object(), "NextLabel", "", 34.0f, {0.5f, 1.0f},
                                       {0.0f, 10.0f}, {240.0f, 50.0f});
    UiBuilder::Localize(nextLabel, "NewLevelWindow_NextUp");
    // Must stay a direct child of the panel: OnOpened reaches the panel as this picture's parent
    // and shows or hides the preview through it.
    auto& next = UiBuilder::Rect(nextPanel.Object(), "SkeletonGraphicNext", {0.5f, 0.5f}, {0.0f, -10.0f},
                                 {200.0f, 200.0f})
                     .Object()
                     .AddComponent<Engine::SkeletonGraphic>();
    next.SetFitToRect(true);
    window.SkeletonGraphicNext = next.GetHandle<Engine::SkeletonGraphic>();
    auto& sparkles = ui.Image(nextPanel.Object(), "Particles2", "EffectStar", {0.5f, 0.5f}, {70.0f, 70.0f},
                              {70.0f, 70.0f});
    // Also inside the preview panel, so it disappears along with it.
    window.Particles2 = sparkles.Object().GetHandle();

    // Right of the preview of the next level: the way on at the bottom, sharing above it.
    auto& awesome = ui.TermButton(content, "NewLevelContinueButton", "ButtonGreen", "NewLevelWindow_Continue",
                                  {0.5f, 0.0f}, {140.0f, 100.0f}, {400.0f, 140.0f});
    auto& share = ui.TermButton(content, "NewLevelShareButton", "ButtonBlue", "NewLevelWindow_Share",
                                {0.5f, 0.0f}, {140.0f, 260.0f}, {300.0f, 120.0f});
    window.CloseButton1 = parts.closeButton.Object().GetHandle();
    // Does the same as the cross in the window's frame. AreButtonsShown looks at this button as
    // the sign that the scene has got as far as the buttons.
    window.CloseButton2 = awesome.Object().GetHandle();
    window.ShareButton = share.Object().GetHandle();
    window._clicks.emplace_back(parts.closeButton.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(awesome.onClick, [&window] { window.CloseWindow(); });
    window._clicks.emplace_back(share.onClick, [&window] { window.ShareWithFriends(); });
    return window;
}

// The tutorial and share services are checked before use and may be null. The configs are kept by
// pointer and must outlive the window.
void NewMaxLevelGameItemReachedWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                                        ConfigsManager& configsManager, ItemArtSource art,
                                                        TutorialManager* tutorialManager,
                                                        SocialShareManager* socialShare)
{
    ConstructWindow(mainUi, sounds);
    _configsManager = &configsManager;
    _art = std::move(art);
    _tutorialManager = tutorialManager;
    _socialShare = socialShare;
}

// If the configs, the item or the art source is missing, it returns early and the picture keeps
// what it showed before.
void NewMaxLevelGameItemReachedWindowHandler::SetPicture(Engine::SkeletonGraphic* picture, int level,
                                                         float timeScale)
{
    if (!picture || !_configsManager)
        return;
    const GameItemDto* item = _configsManager->GetGameItemConfigByLevel(level);
    if (!item || !_art)
        return;
    auto [skeleton, atlas] = _art(*item);
    picture->SetSkeletonData(skeleton, atlas);
    picture->PlayLooping("idle");
    // A scale of 0 leaves the idle animation standing still, which Init uses for the preview.
    picture->SetTimeScale(timeScale);
}

// Fills in the pictures, the name and the level for the item just reached. It changes content
// only; what is visible is up to OnOpened.
void NewMaxLevelGameItemReachedWindowHandler::Init(int gameItemLevelOpened)
{
    _gameItemLevelOpened = gameItemLevelOpened;
    const int L = gameItemLevelOpened;
    // Without configs the count is 0, so the range check below fails for any level.
    const int count =
        _configsManager ? static_cast<int>(_configsManager->GetGameItemsDto().GameItems.size()) : 0;
    // Level 1 is left out because the scene needs two items of the level below. A level outside
    // the range is logged, and the earlier content stays.
    if (L >= 2 && L <= count)
    {
        SetPicture(SkeletonGraphicItem1.Get(), L - 1, 1.0f);
        SetPicture(SkeletonGraphicItem2.Get(), L - 1, 1.0f);
        SetPicture(SkeletonGraphicResult.Get(), L, 1.0f);
        // The last entry is 0 when there is no next level, and OnOpened reads it that way. With 30
        // items, level 5 gives 4, 4, 5, 6 and level 30 gives 29, 29, 30, 0.
        _pictureLevels = {L - 1, L - 1, L, L < count ? L + 1 : 0};
        if (const GameItemDto* item = _configsManager->GetGameItemConfigByLevel(L))
            if (auto* name = NameText.Get())
                name->SetText(item->Name);
        if (auto* level = LevelLocalizedParam.Get())
            level->SetParameterValue("LEVEL", std::to_string(L));
        if (L < count)
            SetPicture(SkeletonGraphicNext.Get(), L + 1, 0.0f);
    }
    else
        Engine::Log::Error(
            "Wrong Gameitem level trying to make a popup window on new max level item opened: " +
            std::to_string(L));
}

// False as well when the button has gone.
bool NewMaxLevelGameItemReachedWindowHandler::AreButtonsShown() const
{
    auto* button = CloseButton2.Get();
    return button && button->ActiveSelf();
}

// Keeps the scene from being cut short: until the buttons are out the window stays open and the
// result is false.
bool NewMaxLevelGameItemReachedWindowHandler::CloseOnBack()
{
    if (!AreButtonsShown())
        return false;
    CloseWindow();
    return true;
}

// Works in two parts. The code outside the callbacks runs at once: it hides everything that
// appears later and builds the sequence. The callbacks run when their stage is reached, so they
// look the widgets up again through a handle to the window.
void NewMaxLevelGameItemReachedWindowHandler::OnOpened()
{
    auto show = [](const Engine::Handle<Engine::GameObject>& object, bool shown)
    {
        if (auto* o = object.Get())
            o->SetActive(shown);
    };
    auto objectOf = [](const auto& handle) -> Engine::GameObject*
    { return handle.Get() ? &handle.Get()->Object() : nullptr; };
    Engine::GameObject* item1 = objectOf(SkeletonGraphicItem1);
    Engine::GameObject* item2 = objectOf(SkeletonGraphicItem2);
    Engine::GameObject* result = objectOf(SkeletonGraphicResult);
    Engine::GameObject* nextPicture = objectOf(SkeletonGraphicNext);
    // The whole panel with its label is shown or hidden, not just the picture.
    Engine::GameObject* next = nextPicture ? nextPicture->Parent() : nullptr;
    // Read once here and copied into the callback, so the stages of one run agree on whether there
    // is a preview.
    const bool hasNext = _pictureLevels[3] > 0;

    if (result)
        result->SetActive(false);
    if (next)
        next->SetActive(false);
    show(Particles1, false);
    show(Particles2, false);
    for (auto& explosion : _explosions)
        if (auto* e = explosion.Get())
            e->Object().SetActive(false);
    // The buttons go back to full scale while hidden, so a new run does not start from a scale
    // left by an earlier one.
    for (auto* button : {&CloseButton1, &CloseButton2, &ShareButton})
        if (auto* b = button->Get())
        {
            b->SetActive(false);
            b->SetLocalScale(Engine::Vec3::One());
        }

    Engine::Runtime& runtime = GetRuntime();
    Engine::Sequence sequence = Engine::Tweens::CreateSequence(runtime);
    sequence.SetTarget(GetHandle<NewMaxLevelGameItemReachedWindowHandler>());
    // 1: the two sources fly together.
    if (item1 && item2)
    {
        item1->SetActive(true);
        item2->SetActive(true);
        // Sets the start of the flight again, in case an earlier run did not get as far as the
        // burst, which puts the items back.
        item1->SetLocalPosition(_item1Position);
        item2->SetLocalPosition(_item2Position);
        // Append starts the flight and Join runs the second item alongside it. InBack draws each
        // item slightly outwards before it rushes to the middle.
        sequence.Append(Engine::Tweens::LocalMoveX(*item1, 0.0f, 0.72f).SetEase(Engine::Ease::InBack));
        sequence.Join(Engine::Tweens::LocalMoveX(*item2, 0.0f, 0.72f).SetEase(Engine::Ease::InBack));
    }
    // 2: the burst.
    Engine::Handle<NewMaxLevelGameItemReachedWindowHandler> self =
        GetHandle<NewMaxLevelGameItemReachedWindowHandler>();
    // Appended after the flight, so the swap happens when the items meet. If either item is
    // missing, there is no flight and this comes first.
    sequence.AppendCallback(
        [self]
        {
            auto* w = self.Get();
            if (!w)
                return;
            if (auto* r = w->SkeletonGraphicResult.Get())
                r->Object().SetActive(true);
            if (auto* p = w->Particles1.Get())
                p->SetActive(true);
            for (auto* item : {&w->SkeletonGraphicItem1, &w->SkeletonGraphicItem2})
                if (auto* i = item->Get())
                    i->Object().SetActive(false);
            // Put back only after being hidden, so the jump to the old places is not seen.
            if (auto* i = w->SkeletonGraphicItem1.Get())
                i->Object().SetLocalPosition(w->_item1Position);
            if (auto* i = w->SkeletonGraphicItem2.Get())
                i->Object().SetLocalPosition(w->_item2Position);
            // Less motion: the bursts go out quickly instead of lingering one after another.
            const float step = w->ReducedMotion() ? 0.2f * DisplayOptions::ReducedFadeShare : 0.2f;
            // Each burst takes one step longer than the one before: 0.2, 0.4 and 0.6 seconds at
            // the normal step.
            float fade = step;
            for (auto& explosion : w->_explosions)
                if (auto* e = explosion.Get())
                {
                    e->Object().SetActive(true);
                    // These fades are started on their own and are not part of the sequence, so
                    // they run beside the growth queued next.
                    Engine::Tweens::Fade(*e, 0.0f, fade);
                    fade += step;
                }
        });
    // 3: the bursts grow while the result pops in.
    float grow = 0.2f;
    // The first burst that exists opens a new stage and the rest join it. Going by the flag
    // instead of the index keeps this right when a burst is missing.
    bool first = true;
    for (auto& explosion : _explosions)
        if (auto* e = explosion.Get())
        {
            const Engine::Vec3 big = _explosionScale * 8.0f;
            // The growth times of 0.2, 0.4 and 0.6 seconds match the normal fades, so each burst
            // reaches full size as it vanishes.
            Engine::Tween tween = Engine::Tweens::Scale(e->Object(), big, grow);
            if (first)
                sequence.Append(tween);
            else
                sequence.Join(tween);
            first = false;
            grow += 0.2f;
        }
    if (result)
        UiAnimations::JoinPopInElementToSequence(0.6f, sequence, *result);
    // 4: the preview and its sparkle; the bursts are put back for next time.
    sequence.AppendCallback(
        [self, hasNext]
        {
            auto* w = self.Get();
            if (!w)
                return;
            // The panel has to be active before the next stage, which pops it in.
            if (hasNext)
                if (auto* n = w->SkeletonGraphicNext.Get())
                    if (auto* panel = n->Object().Parent())
                        panel->SetActive(true);
            if (auto* p = w->Particles2.Get())
                p->SetActive(hasNext);
            for (auto& explosion : w->_explosions)
                if (auto* e = explosion.Get())
                {
                    // Undoes the growth and the fade; otherwise the next showing would begin with
                    // bursts already large and transparent.
                    e->Object().SetLocalScale(w->_explosionScale);
                    e->SetAlpha(1.0f);
                    e->Object().SetActive(false);
                }
        });
    // 5: the preview pops in.
    if (hasNext && next)
        UiAnimations::AddPopInElementToSequence(0.6f, sequence, *next);
    // 6: the buttons.
    sequence.AppendCallback(
        [self]
        {
            // From here AreButtonsShown is true, so going back closes the window even while the
            // buttons are still popping in.
            if (auto* w = self.Get())
                for (auto* button : {&w->CloseButton1, &w->CloseButton2, &w->ShareButton})
                    if (auto* b = button->Get())
                        b->SetActive(true);
        });
    // As with the bursts, the first button found opens the stage and the others join it, so they
    // pop in together.
    bool firstButton = true;
    for (auto* button : {&CloseButton1, &CloseButton2, &ShareButton})
        if (auto* b = button->Get())
        {
            if (firstButton)
                UiAnimations::AddPopInElementToSequence(0.6f, sequence, *b);
            else
                UiAnimations::JoinPopInElementToSequence(0.6f, sequence, *b);
            firstButton = false;
        }
}

// Tells the tutorial about the closing here rather than in the click actions, so the cross, the
// continue button and going back are treated alike.
void NewMaxLevelGameItemReachedWindowHandler::OnClosed()
{
    if (_tutorialManager)
        _tutorialManager->NewGameItemMergedWindowClosed();
}

// Leaves the window open; without a share service the button does nothing.
void NewMaxLevelGameItemReachedWindowHandler::ShareWithFriends()
{
    if (_socialShare)
        _socialShare->ShareWithFriends();
}

} // namespace ZembraClicker
