#pragma once
// Behaviour attached to a GameObject. The object owns its components; the hooks run in the
// order scripts rely on: Awake (after the object tree is built and injected), OnEnable,
// Start (before the first Update), Update and LateUpdate every frame while active and enabled,
// OnDisable, OnDestroy.
#include "engine/base/Handle.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine
{

class GameObject;
class Runtime;
class RectTransform;
class Canvas;
class CanvasGroup;
class ILayoutController;

// The kinds the engine's per-frame walks look up on every object. A tag read is far cheaper than
// a dynamic_cast, which was a large share of a headless frame.
enum class ComponentKind : std::uint8_t
{
    Other,
    RectTransform,
    Canvas,
    CanvasGroup,
    Count
};

template <typename T> constexpr ComponentKind KindOf()
{
    if constexpr (std::is_same_v<T, RectTransform>)
        return ComponentKind::RectTransform;
    else if constexpr (std::is_same_v<T, Canvas>)
        return ComponentKind::Canvas;
    else if constexpr (std::is_same_v<T, CanvasGroup>)
        return ComponentKind::CanvasGroup;
    else
        return ComponentKind::Other;
}

class Component
{
public:
    Component() = default;
    explicit Component(ComponentKind kind) : _kind(kind) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *_object; }
    Runtime& GetRuntime() const;
    // The object's name; log messages name components this way.
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    bool IsDestroyed() const { return !_life.Alive(); }
    const LifeToken& Life() const { return _life; }

    ComponentKind Kind() const { return _kind; }
    // The component as a layout controller, or nullptr; set by controllers when they are made.
    ILayoutController* AsLayoutController() const { return _layoutController; }
    // Whether the layout pass sets the object's scale and rotation (a root overlay canvas does).
    virtual bool LayoutDrivesTransform() const { return false; }
    // The component as a T, or nullptr: a tag test for the tagged kinds, a dynamic_cast otherwise.
    template <typename T> static T* As(Component* component)
    {
        if constexpr (KindOf<T>() != ComponentKind::Other)
            return component->_kind == KindOf<T>() ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    template <typename T = Component> Handle<T> GetHandle()
    {
        return Handle<T>(static_cast<T*>(this), _life);
    }

protected:
    void SetLayoutController(ILayoutController* controller) { _layoutController = controller; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Most components override neither: the base hooks note that they were reached, and the
    // frame stops calling them. An override therefore never calls these.
    virtual void Update(float /*dt*/) { _hasUpdate = false; }
    virtual void LateUpdate(float /*dt*/) { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;

    // OnDisable and OnDestroy as far as they are due, then every handle expires.
    void TearDown();

    GameObject* _object = nullptr;
    ILayoutController* _layoutController = nullptr;
    LifeToken _life;
    ComponentKind _kind = ComponentKind::Other;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableSent = false;
    bool _tearingDown = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    // Whether the object is active in the hierarchy, kept by the runtime's activation walks so
    // the frame's lists need no walk up the parents for each entry.
    bool _objectActive = false;
    // The frame's update lists keep the entries of objects hidden since they were built. An
    // entry runs in a frame only if its object was active when the frame's lists were taken:
    // the list serial it was entered under, the frame it was last activated in, and the frame
    // in which it was active at that moment but hidden since.
    std::uint64_t _listedSerial = 0;
    std::uint64_t _activatedFrame = 0;
    std::uint64_t _activeAtFrameStart = 0;
};

} // namespace Engine
