/*
 * Builds a demonstration scene in code: world sprites, an animated creature and a draggable star,
 * with a canvas of buttons, a slider, a toggle and a scrolling list on top. Build registers the
 * scene and loads it; the scene callback loads the content bundles, then BuildUi creates the
 * canvas and calls BuildWorld partway through. Handlers outlive those functions, so they reach
 * objects through handles or by looking up their path when they fire. The paths must therefore
 * follow the names given in BuildWorld.
 */
#include "hosts/common/Showcase.h"

#include "engine/base/Log.h"
#include "engine/content/ContentBundle.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Application.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayout.h"

#include <fmt/format.h>
#include <memory>
#include <vector>

namespace ZembraHost
{
namespace
{
using namespace Engine;

// World units are design pixels / 100; a camera of size 9.6 shows the 1920-high design screen.
constexpr float PixelsPerUnit = 100.0f;
const Color Ink = Color::FromRgb(0x141022);

// Keeps the showcase's content alive for the scene's lifetime.
class ShowcaseAssets : public Component
{
public:
    // Either bundle may be null when its content could not be loaded, so users of these fields
    // test them first.
    std::unique_ptr<ContentBundle> ui;
    std::unique_ptr<ContentBundle> creatures;
    Sprite Ui(std::string_view name) const
    {
        // A missing bundle or atlas gives a null sprite, so the rest of the scene can still be put
        // together without its pictures.
        auto atlas = ui ? ui->GetAtlas("Showcase") : nullptr;
        return atlas ? atlas->GetSprite(name) : nullptr;
    }
};

// A world sprite that follows the finger and snaps onto a target it is dropped on, or flies home.
class DraggableSprite : public Component,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler
{
public:
    // Handles instead of pointers, because a target or the status text may be destroyed before the
    // drop; each is tested before use.
    std::vector<Handle<GameObject>> targets;
    Handle<Text> status;

    void OnBeginDrag(const PointerEventData& data) override
    {
        // A tween still running would pull the object away from the finger, so it is stopped
        // before the position is read. Home is wherever the object is at this moment: a star
        // picked up from a platform flies back to that platform after a miss.
        Tweens::KillTweensOf(Object());
        _home = Object().WorldPosition();
        // Keeps the distance between the finger and the object's centre, so the object does not
        // jump when grabbed. With the object at (0, -6) and the finger at (0.3, -5.8) the offset
        // is (-0.3, -0.2); a finger at (1, 0) then puts the object at (0.7, -0.2).
        _grab = Object().WorldPosition().XY() - data.worldPosition;
        Object().SetLocalScale({1.15f, 1.15f, 1.0f});
    }
    void OnDrag(const PointerEventData& data) override
    {
        Vec2 p = data.worldPosition + _grab;
        Object().SetWorldPosition({p.x, p.y, 0.0f});
    }
    void OnEndDrag(const PointerEventData&) override
    {
        Object().SetLocalScale(Vec3::One());
        // The first target in range wins, not the nearest. The two platforms here stand 6 units
        // apart, so a drop cannot be within 1.3 of both.
        for (auto& target : targets)
        {
            if (!target)
                continue;
            Vec2 at = target->WorldPosition().XY();
            // Measured from the object's centre and not from the finger. A star let go at (-2.2,
            // -5.5) is about 1.13 from the platform at (-3, -6.3), so it counts as a hit and moves
            // to (-3, -5.75), resting above the platform's centre.
            if (Vec2::Distance(at, Object().WorldPosition().XY()) < 1.3f)
            {
                Tweens::Move(Object(), {at.x, at.y + 0.55f, 0.0f}, 0.18f).SetEase(Ease::OutBack);
                Tweens::PunchScale(*target, {0.2f, 0.2f, 0.0f}, 0.4f);
                if (status)
                    status->SetText("Dropped on " + target->Name());
                return;
            }
        }
        Tweens::Move(Object(), _home, 0.35f).SetEase(Ease::OutCubic);
        if (status)
            status->SetText("Missed: back home");
    }

private:
    Vec3 _home{};
    Vec2 _grab{};
};

// The shared base of the image, text and button helpers. The pivot is the middle, so a position
// gives the rectangle's centre relative to its anchor: {0, -90} at anchor {0.5, 1} is 90 below the
// top edge.
RectTransform& AddRect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size)
{
    auto& rect = RectTransform::Of(parent.CreateChild(name));
    rect.Place(anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

Image& AddImage(GameObject& parent, const std::string& name, Sprite sprite, Vec2 anchor, Vec2 position,
                Vec2 size, Color color = Color::White())
{
    auto& rect = AddRect(parent, name, anchor, position, size);
    auto& image = rect.Object().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

Text& AddText(GameObject& parent, const std::string& name, const std::string& value, float size, Vec2 anchor,
              Vec2 position, Vec2 box, TextAlignment alignment = TextAlignment::MiddleCenter)
{
    auto& rect = AddRect(parent, name, anchor, position, box);
    auto& text = rect.Object().AddComponent<Text>();
    text.SetText(value);
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetOutline(3.0f, Ink);
    return text;
}

// The image is both the button's body and the graphic it controls. The label is its child, so it
// moves with the button, and sits 6 units above the centre.
Button& AddButton(const ShowcaseAssets& assets, GameObject& parent, const std::string& name,
                  const std::string& label, Vec2 position, Vec2 size)
{
    auto& image = AddImage(parent, name, assets.Ui("button"), {0.5f, 0.5f}, position, size);
    auto& button = image.Object().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    AddText(image.Object(), "Label", label, 46, {0.5f, 0.5f}, {0, 6}, size);
    return button;
}

// Needs the status text to exist already, because the star keeps a handle to it for its drop
// messages.
void BuildWorld(Runtime& runtime, Scene& scene, const ShowcaseAssets& assets, Text& status)
{
    auto& cameraObject = scene.CreateRoot("Main Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Color::FromRgb(0x3b3570));

    auto& world = scene.CreateRoot("World");
    // Three overlapping discs: sorting order, not creation order, decides who is in front.
    const struct
    {
        // Listed out of order on purpose: the back disc is created second but has the lowest
        // sorting order, and the discs sit 0.5 apart so that they overlap.
        const char* name;
        int order;
        float x;
        std::uint32_t color;
    } discs[] = {{"DiscFront", 3, -3.2f, 0xff6b6b},
                 {"DiscBack", 1, -2.2f, 0x4ecdc4},
                 {"DiscMiddle", 2, -2.7f, 0xffe66d}};
    for (const auto& d : discs)
    {
        auto& object = world.CreateChild(d.name);
        object.SetLocalPosition({d.x, 5.7f, 0.0f});
        object.SetLocalScale({0.8f, 0.8f, 1.0f});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(assets.Ui("disc"));
        renderer.SetColor(Color::FromRgb(d.color));
        renderer.SetSortingOrder(d.order);
        renderer.SetPixelsPerUnit(PixelsPerUnit);
    }

    // An animated creature, its speed under the slider.
    auto& creature = world.CreateChild("Creature");
    creature.SetLocalPosition({2.4f, 5.6f, 0.0f});
    auto& skeleton = creature.AddComponent<SkeletonAnimation>();
    // The animation component stays on the creature even without data, so the slider and the
    // toggle still find it.
    if (assets.creatures)
    {
        std::shared_ptr<const SkeletonData> data = assets.creatures->GetSkeletonData("Dragon_24");
        if (data)
        {
            // The skeleton data names its own atlas, which is fetched from the same bundle.
            skeleton.SetSkeletonData(data, assets.creatures->GetAtlas(data->AtlasName()));
            skeleton.SetAnimation(0, "idle", true);
        }
    }
    skeleton.SetSortingOrder(5);

    // Two targets and a star to drop on them.
    std::vector<Handle<GameObject>> targets;
    for (int i = 0; i < 2; ++i)
    {
        auto& target = world.CreateChild(i == 0 ? "TargetLeft" : "TargetRight");
        target.SetLocalPosition({i == 0 ? -3.0f : 3.0f, -6.3f, 0.0f});
        auto& renderer = target.AddComponent<SpriteRenderer>();
        renderer.SetSprite(assets.Ui("platform"));
        renderer.SetPixelsPerUnit(PixelsPerUnit);
        targets.push_back(target.GetHandle());
    }
    auto& star = world.CreateChild("DraggableStar");
    star.SetLocalPosition({0.0f, -6.0f, 0.0f});
    auto& starRenderer = star.AddComponent<SpriteRenderer>();
    starRenderer.SetSprite(assets.Ui("star"));
    starRenderer.SetPixelsPerUnit(PixelsPerUnit);
    // Higher than the discs (1 to 3) and the creature (5), so the star is drawn over them while it
    // is dragged.
    starRenderer.SetSortingOrder(10);
    // The collider gives the pointer something to hit, since the star is a world sprite and not a
    // UI graphic.
    star.AddComponent<BoxCollider2D>().SetSize({1.6f, 1.6f});
    auto& draggable = star.AddComponent<DraggableSprite>();
    draggable.targets = targets;
    draggable.status = status.GetHandle<Text>();
    (void)runtime;
}

void BuildUi(Runtime& runtime, Scene& scene, ShowcaseAssets& assets)
{
    auto& canvasObject = scene.CreateRoot("Canvas");
    RectTransform::Of(canvasObject);
    canvasObject.AddComponent<Canvas>().SetSortingOrder(10);
    GameObject& root = canvasObject;

    AddText(root, "Title", "Engine showcase", 78, {0.5f, 1.0f}, {0, -90}, {1000, 110});
    auto& status =
        AddText(root, "Status", "Drag the star onto a platform", 40, {0.5f, 0.0f}, {0, 90}, {1000, 80});
    status.SetColor(Color::FromRgb(0xfff3b0));
    // Comes after the status text, which it takes by reference, and before the handlers below can
    // run and look up the star and the creature.
    BuildWorld(runtime, scene, assets, status);

    // Buttons drive tweens and a sequence on the star.
    auto& panel = AddImage(root, "ButtonPanel", assets.Ui("panel"), {0.5f, 1.0f}, {0, -640}, {1000, 230});
    // Shared ownership, because the handlers outlive this function and each holds its own copy of
    // the counting lambda. One number serves the three buttons: Bounce followed by Spin shows
    // "Spin (2 taps)".
    auto counter = std::make_shared<int>(0);
    Handle<Text> statusHandle = status.GetHandle<Text>();
    auto& bounce = AddButton(assets, panel.Object(), "BounceButton", "Bounce", {-320, 10}, {290, 130});
    auto& spin = AddButton(assets, panel.Object(), "SpinButton", "Spin", {0, 10}, {290, 130});
    auto& pulse = AddButton(assets, panel.Object(), "PulseButton", "Sequence", {320, 10}, {290, 130});
    Runtime* rt = &runtime;
    // Looks the star up at each click instead of keeping a reference, so a star that is gone gives
    // null and the handler just counts the tap.
    auto starHandle = [rt]() -> GameObject* { return rt->Find("World/DraggableStar"); };
    auto count = [counter, statusHandle](const char* what)
    {
        ++*counter;
        if (statusHandle)
            statusHandle->SetText(fmt::format("{} ({} taps)", what, *counter));
    };
    bounce.onClick.Subscribe(
        [starHandle, count]
        {
            if (GameObject* star = starHandle())
                Tweens::PunchPosition(*star, {0.0f, 0.9f, 0.0f}, 0.6f, 6, 0.6f);
            count("Bounce");
        });
    spin.onClick.Subscribe(
        [starHandle, count]
        {
            // The goal is the current angle plus 360, so the star makes a full turn from wherever
            // it stands: from 30 degrees it goes to 390.
            if (GameObject* star = starHandle())
                Tweens::Rotate(*star, star->LocalRotation() + 360.0f, 0.8f).SetEase(Ease::OutBack);
            count("Spin");
        });
    pulse.onClick.Subscribe(
        [rt, starHandle, count]
        {
            if (GameObject* star = starHandle())
            {
                // The steps run one after another: 0.2 + 0.15 + 0.1 + 0.3 makes 0.75 s a pass. The
                // last one returns the scale to 1, so a repeat begins from the normal size.
                Tweens::CreateSequence(*rt)
                    .Append(Tweens::Scale(*star, 1.5f, 0.2f).SetEase(Ease::OutQuad))
                    .Append(Tweens::Scale(*star, 0.8f, 0.15f))
                    .AppendInterval(0.1f)
                    .Append(Tweens::Scale(*star, 1.0f, 0.3f).SetEase(Ease::OutElastic))
                    .SetLoops(2);
            }
            count("Sequence");
        });

    // A slider sets the creature's animation speed; a toggle freezes it.
    auto& speedPanel = AddImage(root, "SpeedPanel", assets.Ui("panel"), {0.5f, 1.0f}, {0, -880}, {1000, 200});
    auto& speedLabel = AddText(speedPanel.Object(), "SpeedLabel", "Speed 1.0x", 44, {0.0f, 0.5f}, {170, 40},
                               {300, 70}, TextAlignment::MiddleLeft);
    auto& track = AddImage(speedPanel.Object(), "SpeedSlider", assets.Ui("bar"), {0.5f, 0.5f}, {60, -35},
                           {620, 44}, Color::FromRgb(0x17132a));
    auto& slider = track.Object().AddComponent<Slider>();
    // The fill has the same size as the track, so a full bar covers it exactly.
    auto& fill = AddImage(track.Object(), "Fill", assets.Ui("bar"), {0.5f, 0.5f}, {}, {620, 44},
                          Color::FromRgb(0x7bd389));
    slider.SetFill(&RectTransform::Of(fill.Object()));
    slider.SetRange(0.0f, 3.0f);
    slider.SetInteractable(true);
    // The starting value is set before the handler below is subscribed, so that handler does not
    // run for it. The label's initial "Speed 1.0x" has to agree with this number.
    slider.SetValue(1.0f);
    Handle<Text> speedHandle = speedLabel.GetHandle<Text>();
    slider.onValueChanged.Subscribe(
        [rt, speedHandle](float value)
        {
            // Both the creature and its component are looked up and tested; the label follows the
            // slider even when there is no creature to drive.
            if (GameObject* creature = rt->Find("World/Creature"))
                if (auto* skeleton = creature->GetComponent<SkeletonAnimation>())
                    skeleton->SetTimeScale(value);
            if (speedHandle)
                speedHandle->SetText(fmt::format("Speed {:.1f}x", value));
        });
    auto& toggleBox = AddImage(speedPanel.Object(), "FreezeToggle", assets.Ui("knob"), {1.0f, 0.5f},
                               {-90, 40}, {90, 90}, Color::FromRgb(0xfff6d8));
    auto& toggle = toggleBox.Object().AddComponent<Toggle>();
    auto& mark = AddImage(toggleBox.Object(), "Check", assets.Ui("star"), {0.5f, 0.5f}, {}, {60, 60});
    toggle.SetCheckmark(&mark.Object());
    // Starts unfrozen without raising the change event, matching the creature, which begins
    // enabled.
    toggle.SetIsOnWithoutNotify(false);
    toggle.onValueChanged.Subscribe(
        [rt](bool frozen)
        {
            // Freezing disables the component and leaves its time scale alone, so a speed chosen
            // on the slider meanwhile applies once it is enabled again. The component is used
            // untested because BuildWorld adds it to the creature whether or not its data loaded.
            if (GameObject* creature = rt->Find("World/Creature"))
                creature->GetComponent<SkeletonAnimation>()->SetEnabled(!frozen);
        });

    // A scroll view of many rows, clipped to its viewport.
    auto& viewport = AddImage(root, "ScrollView", assets.Ui("panel"), {0.5f, 0.5f}, {0, -270}, {1000, 440});
    viewport.Object().AddComponent<RectMask>();
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    auto& content = RectTransform::Of(viewport.Object().CreateChild("Content"));
    // Anchored across the viewport's top edge with the pivot at the top, so the content keeps the
    // viewport's width and grows downwards from the first row.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 100});
    auto& layout = content.Object().AddComponent<VerticalLayout>();
    // The height of 100 set above is just a start. Forty rows of 96 with 39 gaps of 12 need 4308
    // before padding, against a viewport of 440, which gives the list something to scroll.
    layout.SetFitContent(true);
    layout.SetSpacing(12.0f);
    layout.SetPadding({30, 30, 24, 24});
    for (int i = 1; i <= 40; ++i)
    {
        auto& row = RectTransform::Of(content.Object().CreateChild(fmt::format("Row{}", i)));
        row.SetSizeDelta({0, 96});
        auto& back = row.Object().AddComponent<Image>();
        back.SetSprite(assets.Ui("bar"));
        // Odd rows take the darker shade and even rows the lighter, so movement is easy to see.
        back.SetColor(i % 2 ? Color::FromRgb(0x4a3f7a) : Color::FromRgb(0x5a4d93));
        auto& label = AddText(row.Object(), "Label", fmt::format("Row {} of 40", i), 40, {0.0f, 0.5f},
                              {230, 0}, {400, 80}, TextAlignment::MiddleLeft);
        (void)label;
    }
    scroll.SetContent(&content);
}
} // namespace

void Showcase::Build(Runtime& runtime)
{
    // Registration comes first because LoadScene finds the scene by this index. The callback keeps
    // a reference to the runtime and may run after Build has returned, so it must not use other
    // locals of this function.
    runtime.RegisterScene(SceneIndex, "Showcase",
                          [&runtime](Scene& scene)
                          {
                              // The bundles belong to a component in the scene itself, so they
                              // live as long as the objects that show their sprites.
                              auto& holder = scene.CreateRoot("ShowcaseAssets");
                              auto& assets = holder.AddComponent<ShowcaseAssets>();
                              std::filesystem::path content;
                              // Without an application service the path stays empty and the
                              // bundles are looked for relative to the working directory.
                              if (auto* application = runtime.GetService<Application>())
                                  content = application->streamingAssetsPath;
                              assets.ui = ContentBundle::Load(content / "Showcase");
                              assets.creatures =
                                  ContentBundle::Load(content / "IdlerBundles" / "maincontent_dragons");
                              // A missing UI bundle is logged and the scene is built anyway. A
                              // missing creature bundle is not reported here; BuildWorld just
                              // leaves the creature without a skeleton.
                              if (!assets.ui)
                                  Log::Error("Showcase content is missing under {0}", content.string());
                              BuildUi(runtime, scene, assets);
                          });
    runtime.LoadScene(SceneIndex);
}

} // namespace ZembraHost
