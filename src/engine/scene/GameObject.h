#pragma once
// A node of the scene graph: a name, a parent, ordered children it owns, an active flag, a
// local transform and components it owns. Other code refers to objects through Handle<GameObject>.
// Structural changes (adding or removing children) are safe while the runtime walks the tree:
// the walk works on a snapshot and destroyed objects are skipped.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Runtime;
class Scene;

class GameObject
{
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Runtime& GetRuntime() const { return _runtime; }
    Scene* GetScene() const;

    // Hierarchy --------------------------------------------------------------------------
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    std::vector<GameObject*> Children() const;
    // Creates a child at the end of the child list.
    GameObject& CreateChild(std::string name);
    // Moves this object under newParent (nullptr: to the root of its scene), keeping its local
    // transform unless keepWorldPosition is set.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or nullptr.
    GameObject* FindChild(std::string_view name) const;
    // Path of names below this object, "a/b/c".
    GameObject* FindByPath(std::string_view path) const;
    // Depth-first search of the subtree (this object excluded).
    GameObject* FindInDescendants(std::string_view name) const;
    // "/" + name for a root, otherwise the parent's path + "/" + name.
    std::string GetPath() const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    // Activity ---------------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform (y-up, degrees counter-clockwise) ----------------------------------------
    Vec3 LocalPosition() const { return _localPosition; }
    // A UI element's transform is a layout input: changing it tells the layout system.
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec2 WorldScale() const { return WorldMatrix().Scale(); }
    Vec2 InverseTransformPoint(Vec2 worldPoint) const { return WorldMatrix().Inverse().Apply(worldPoint); }
    Vec2 TransformPoint(Vec2 localPoint) const { return WorldMatrix().Apply(localPoint); }

    // Components ---------------------------------------------------------------------------
    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T> T* GetComponent() const
    {
        if constexpr (KindOf<T>() != ComponentKind::Other)
            return static_cast<T*>(_firstOfKind[std::size_t(KindOf<T>())]);
        for (const auto& component : _components)
            if (!component->IsDestroyed())
                if (auto* typed = Component::As<T>(component.get()))
                    return typed;
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (auto* own = GetComponent<T>())
            return own;
        for (const auto& child : _children)
            if (includeInactive || child->_activeSelf)
                if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                    return found;
        return nullptr;
    }
    template <typename T> T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object; object = object->_parent)
            if (auto* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        for (const auto& component : _components)
            if (!component->IsDestroyed())
                if (auto* typed = Component::As<T>(component.get()))
                    out.push_back(typed);
        for (const auto& child : _children)
            if (includeInactive || child->_activeSelf)
                child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Whether a layout controller was ever attached; the layout walk skips the search without one.
    bool MayHaveLayoutController() const { return _mayHaveLayoutController; }

    // Lifetime -----------------------------------------------------------------------------
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this, _life); }
    bool IsDestroyed() const { return !_life.Alive(); }
    bool IsPendingDestroy() const { return _pendingDestroy; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    // Runs OnDisable/OnDestroy of the subtree (children first) and expires every handle.
    void TearDown();
    void PropagateActive(bool wasActive);
    void CollectComponents(std::vector<Handle<Component>>& out, bool activeOnly);
    // After a component of a tagged kind went down: the next live one of that kind, if any.
    void RefreshFirstOfKind(ComponentKind kind);
    // Tells the layout system when this object is a canvas's element, whose scale and rotation
    // the layout drives.
    void MarkLayoutIfLaidOut();

    Runtime& _runtime;
    std::string _name;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // The first live component of each tagged kind, what GetComponent returns for it.
    std::array<Component*, std::size_t(ComponentKind::Count)> _firstOfKind{};
    bool _mayHaveLayoutController = false;
    Vec3 _localPosition{};
    Vec3 _localScale = Vec3::One();
    float _localRotation = 0.0f;
    // The world matrix as last worked out, good while the local transform is unchanged and the
    // parent's matrix is the one (by its stamp) it was worked out against. Income labels and
    // payment texts ask for it several times a frame; each matrix worked out gets a new stamp.
    mutable Affine2D _world = Affine2D::Identity();
    mutable std::uint64_t _worldStamp = 0;
    mutable std::uint64_t _worldParentStamp = 0;
    mutable bool _worldDirty = true;
    // The runtime's transform epoch when the matrix was last found good: while no transform and
    // no parent anywhere has changed since, it is good without a walk up the parents.
    mutable std::uint64_t _worldCheckedEpoch = 0;
    bool _activeSelf = true;
    bool _pendingDestroy = false;
    bool _tearingDown = false;
    LifeToken _life;
};

} // namespace Engine
