/*
 * Gives a test an engine runtime with one empty scene loaded and a screen of the chosen size, then
 * fills it with cameras, canvases, images and sprites on request. The runtime owns what the
 * helpers create, and each helper returns a reference to the new component so that the test can
 * configure it further. AddCamera awakes pending components itself; after the other helpers a test
 * calls AwakePending, steps a frame or asks for DrawnSprites. Input goes in as screen points and
 * the drawn result comes out as sprite names.
 */
#pragma once
// A runtime with a screen of a chosen size and helpers to build UI and world objects, shared
// by the rendering, layout and input tests.
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace UiTest
{

// Each call makes a separate sprite, even for a name used before, so sprites are matched by name
// and not by pointer.
inline Engine::Sprite MakeSprite(const std::string& name, Engine::Vec2 size = {100.0f, 100.0f})
{
    auto sprite = std::make_shared<Engine::SpriteData>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

class UiScene
{
public:
    // A safe area whose width is not above zero stands for the whole screen: with the default 1080
    // by 1920 it becomes {0, 0, 1080, 1920}.
    explicit UiScene(Engine::Vec2 screen = {1080.0f, 1920.0f}, Engine::Rect safeArea = {})
    {
        auto application = std::make_unique<Engine::Application>();
        application->screenSize = screen;
        application->safeArea =
            safeArea.width > 0.0f ? safeArea : Engine::Rect{0.0f, 0.0f, screen.x, screen.y};
        // The runtime takes ownership here, so the fields are filled in before the move and later
        // changes go through app.
        app = &runtime.AddService(std::move(application));
        runtime.RegisterScene(0, "Test", [](Engine::Scene&) {});
        runtime.LoadScene(0);
    }

    // Awakes everything still pending, not just the camera, so objects that must be set up before
    // their Awake should be added after this call.
    Engine::Camera& AddCamera(Engine::Vec2 position = {}, float size = 5.0f)
    {
        auto& object = runtime.CreateObject("Camera");
        object.SetLocalPosition(position);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(size);
        runtime.AwakePending();
        return camera;
    }

    Engine::Canvas& AddCanvas(const std::string& name, int sortingOrder = 0,
                              Engine::CanvasRenderMode mode = Engine::CanvasRenderMode::ScreenSpaceOverlay)
    {
        auto& object = runtime.CreateObject(name);
        // Called for its effect, with the result dropped: the object needs its rect before UI
        // children are placed under it.
        Engine::RectTransform::Of(object);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child element with a rect centred at an anchored position.
    Engine::RectTransform& AddRect(Engine::GameObject& parent, const std::string& name, Engine::Vec2 position,
                                   Engine::Vec2 size)
    {
        auto& object = parent.CreateChild(name);
        auto& rect = Engine::RectTransform::Of(object);
        rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect;
    }

    // An image whose sprite carries its name, so draw commands can be told apart.
    Engine::Image& AddImage(Engine::GameObject& parent, const std::string& name, Engine::Vec2 position = {},
                            Engine::Vec2 size = {100.0f, 100.0f})
    {
        auto& rect = AddRect(parent, name, position, size);
        auto& image = rect.Object().AddComponent<Engine::Image>();
        image.SetSprite(MakeSprite(name));
        return image;
    }

    // With a null parent the sprite becomes a root object; otherwise the position is relative to
    // the parent.
    Engine::SpriteRenderer& AddSprite(Engine::GameObject* parent, const std::string& name, int sortingOrder,
                                      Engine::Vec2 position = {})
    {
        auto& object = parent ? parent->CreateChild(name) : runtime.CreateObject(name);
        object.SetLocalPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(MakeSprite(name));
        renderer.SetSortingOrder(sortingOrder);
        return renderer;
    }

    // Sprite names of the quads drawn this frame, in order.
    std::vector<std::string> DrawnSprites()
    {
        // Objects added since the last frame must be awake before the draw list is built. Quads
        // without a sprite are left out, so the result can be shorter than the list of commands.
        runtime.AwakePending();
        runtime.Service<Engine::RenderSystem>().Build(list);
        std::vector<std::string> names;
        for (const auto& command : list.Commands())
            if (command.kind == Engine::DrawCommand::Kind::Quad && command.quad.sprite)
                names.push_back(command.quad.sprite->name);
        return names;
    }

    // Takes pixels, not screen points: a caller that goes past Down, Move and Up has to convert
    // with Screen::ToPixels first.
    Engine::EventSystem& Input() { return runtime.Service<Engine::EventSystem>(); }
    // Input helpers take screen points (y up), as the game thinks of them.
    void Down(Engine::Vec2 p) { Input().PointerDown(Engine::Screen::ToPixels(runtime, p)); }
    void Move(Engine::Vec2 p) { Input().PointerMove(Engine::Screen::ToPixels(runtime, p)); }
    void Up(Engine::Vec2 p) { Input().PointerUp(Engine::Screen::ToPixels(runtime, p)); }

    Engine::Runtime runtime;
    // Points into the service owned by runtime, so it is valid only as long as runtime is.
    Engine::Application* app = nullptr;
    Engine::DrawList list;
};

} // namespace UiTest
