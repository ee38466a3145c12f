#pragma once
// Behaviour attached to a GameObject. The object owns its components; the hooks run in the
// order scripts rely on: Awake (after the object tree is built and injected), OnEnable,
// Start (before the first Update), Update and LateUpdate every frame while active and enabled,
// OnDisable, OnDestroy.
#include "engine/base/Handle.h"

#include <string>

namespace Engine
{

class GameObject;
class Runtime;

class Component
{
public:
    Component() = default;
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
    template <typename T = Component> Handle<T> GetHandle()
    {
        return Handle<T>(static_cast<T*>(this), _life);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;

    // OnDisable and OnDestroy as far as they are due, then every handle expires.
    void TearDown();

    GameObject* _object = nullptr;
    LifeToken _life;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableSent = false;
    bool _tearingDown = false;
};

} // namespace Engine
