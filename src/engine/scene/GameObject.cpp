/*
 * Keeps the scene tree: ownership of children and components, effective activity, cached world
 * matrices and teardown. An object is held by its parent's child list or its scene's root list,
 * and reparenting passes that unique_ptr from one list to another. Changes are reported to the
 * runtime, whose transform epoch and stamps let WorldMatrix decide whether a cached matrix still
 * holds. Teardown runs hooks and expires handles but leaves the objects in their lists, so the
 * name searches skip destroyed entries.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine
{

GameObject::GameObject(Runtime& runtime, std::string name) : _runtime(runtime), _name(std::move(name)) {}

GameObject::~GameObject() = default;

// CreateChild sets only the parent link, so the scene is read from the root at the top of the
// chain. The result is null when that root is in no scene.
Scene* GameObject::GetScene() const
{
    const GameObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return root->_scene;
}

// The copy lets a caller reorder or add children while looping over it. It holds plain pointers,
// includes destroyed children still in the list, and keeps nothing alive.
std::vector<GameObject*> GameObject::Children() const
{
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (const auto& child : _children)
        out.push_back(child.get());
    return out;
}

GameObject& GameObject::CreateChild(std::string name)
{
    auto child = std::make_unique<GameObject>(_runtime, std::move(name));
    child->_parent = this;
    GameObject& ref = *child;
    _children.push_back(std::move(child));
    _runtime.MarkStructureChanged();
    return ref;
}

// Unlinks the object and hands its ownership to the caller, who must store the pointer or the
// object dies with it. Returns null when neither a parent nor a scene holds it.
std::unique_ptr<GameObject> GameObject::Detach()
{
    _runtime.MarkStructureChanged();
    if (_parent)
    {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership moves out before the erase; erasing a slot that still owned the object would
        // delete it in the middle of its own method.
        std::unique_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return self;
    }
    if (_scene)
    {
        Scene* scene = _scene;
        _scene = nullptr;
        return scene->ReleaseRoot(*this);
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition)
{
    // A null parent counts as unchanged only for a scene root. An object with neither parent nor
    // scene goes on and stops when Detach returns null.
    if (newParent == _parent && (newParent || _scene))
        return;
    // Hanging an object below itself would close a loop in the parent links, and walks up to the
    // root would not end.
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this)))
        return;
    // Activity, world matrix and scene are read through the parent links, so they must be taken
    // before Detach clears them.
    bool wasActive = ActiveInHierarchy();
    Affine2D world = WorldMatrix();
    Scene* targetScene = newParent ? nullptr : GetScene();
    std::unique_ptr<GameObject> self = Detach();
    if (!self)
        return;
    _runtime.MarkStructureChanged();
    if (newParent)
    {
        _parent = newParent;
        newParent->_children.push_back(std::move(self));
    }
    else if (targetScene)
    {
        targetScene->AdoptRoot(std::move(self));
    }
    if (keepWorldPosition)
    {
        Affine2D parentWorld = _parent ? _parent->WorldMatrix() : Affine2D::Identity();
        // Solves parentWorld * local = world for the new parent. With an unrotated parent at x 100
        // and scale 2, an object at world x 300 gets local x (300 - 100) / 2 = 100. Local z and
        // the z scale are kept as they were.
        Affine2D local = parentWorld.Inverse() * world;
        _localPosition = Vec3(local.Translation().x, local.Translation().y, _localPosition.z);
        Vec2 scale = local.Scale();
        _localScale = Vec3(scale.x, scale.y, _localScale.z);
        _localRotation = local.RotationDegrees();
        // The fields above were written without the setters, so the dirty flag and the runtime's
        // note have to be given here.
        _worldDirty = true;
        _runtime.NoteTransformSet();
    }
    // Runs once the new link is in place, because the effective state is worked out by walking the
    // new parents.
    PropagateActive(wasActive);
}

// The index counts destroyed siblings that are still in the list. It is -1 for an object with
// neither parent nor scene.
int GameObject::SiblingIndex() const
{
    if (_parent)
    {
        const auto& siblings = _parent->_children;
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == this)
                return int(i);
        return -1;
    }
    return _scene ? _scene->RootIndex(*this) : -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto reorder = [&](std::vector<std::unique_ptr<GameObject>>& list)
    {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        if (it == list.end())
            return;
        std::unique_ptr<GameObject> self = std::move(*it);
        list.erase(it);
        // The index applies to the list with this object already taken out: moving A in A, B, C to
        // 1 gives B, A, C. Negative values go to the front and large ones to the end, so 9 among
        // four siblings becomes 3.
        std::size_t target = index < 0 ? 0 : std::min<std::size_t>(std::size_t(index), list.size());
        list.insert(list.begin() + std::ptrdiff_t(target), std::move(self));
        _runtime.MarkStructureChanged();
    };
    if (_parent)
        reorder(_parent->_children);
    else if (_scene)
        reorder(_scene->_roots);
}

void GameObject::SetAsLastSibling()
{
    // Relies on the clamp in SetSiblingIndex, which turns an index past the end into the last
    // place.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

GameObject* GameObject::FindChild(std::string_view name) const
{
    for (const auto& child : _children)
        if (child->_name == name && !child->IsDestroyed())
            return child.get();
    return nullptr;
}

// Slashes at the front, at the end or doubled are skipped, so "/a//b/" finds the same object as
// "a/b", and an empty path returns this object. Each step follows the first live child of that
// name without backtracking: if the first "a" has no "b", a second "a" is not tried.
GameObject* GameObject::FindByPath(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current)
    {
        if (path.front() == '/')
        {
            path.remove_prefix(1);
            continue;
        }
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct child further along. Destroyed children are skipped together with their
// subtrees.
GameObject* GameObject::FindInDescendants(std::string_view name) const
{
    for (const auto& child : _children)
    {
        if (child->IsDestroyed())
            continue;
        if (child->_name == name)
            return child.get();
        if (auto* found = child->FindInDescendants(name))
            return found;
    }
    return nullptr;
}

std::string GameObject::GetPath() const
{
    if (!_parent)
        return "/" + _name;
    return _parent->GetPath() + "/" + _name;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const
{
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor)
            return true;
    return false;
}

// Needs the active flag set on this object and on every ancestor. Destruction is checked on this
// object alone.
bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* p = this; p; p = p->_parent)
        if (!p->_activeSelf)
            return false;
    return !IsDestroyed();
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    // Taken before the flag flips so PropagateActive can compare. Under an inactive parent both
    // states are false, and no subtree walk follows.
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    _runtime.MarkActivationChanged();
    _runtime.NoteLayoutLocal(*this);
    PropagateActive(wasActive);
}

// Expects the effective state from before the change and must run after it. Equal states end here,
// so the subtree is not activated or deactivated twice.
void GameObject::PropagateActive(bool wasActive)
{
    bool isActive = ActiveInHierarchy();
    if (wasActive == isActive)
        return;
    if (isActive)
        _runtime.ActivateSubtree(*this);
    else
        _runtime.DeactivateSubtree(*this);
}

Affine2D GameObject::LocalMatrix() const
{
    return Affine2D::TRS(_localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
}

// Returns the cached matrix at once if the runtime's epoch has not moved since the last check.
// Otherwise it brings the parents up to date and recomputes only if this transform is dirty or the
// parent's stamp differs from the remembered one.
Affine2D GameObject::WorldMatrix() const
{
    const std::uint64_t epoch = _runtime.TransformEpoch();
    if (_worldCheckedEpoch == epoch)
        return _world;
    _worldCheckedEpoch = epoch;
    if (_parent)
    {
        // This call may give the parent a new stamp, so it has to come before the stamp comparison
        // below.
        const Affine2D parentWorld = _parent->WorldMatrix();
        // Stamps are never reused, so a new parent never matches the stamp of the old one.
        if (_worldDirty || _worldParentStamp != _parent->_worldStamp)
        {
            _world = parentWorld * LocalMatrix();
            _worldParentStamp = _parent->_worldStamp;
            // The fresh stamp is how children learn of the change: theirs no longer matches, and
            // they recompute when next asked.
            _worldStamp = _runtime.NextTransformStamp();
            _worldDirty = false;
        }
        return _world;
    }
    // Stamp 0 stands for no parent: one worked out under a parent is worked out again.
    if (_worldDirty || _worldParentStamp != 0)
    {
        _world = LocalMatrix();
        _worldParentStamp = 0;
        _worldStamp = _runtime.NextTransformStamp();
        _worldDirty = false;
    }
    return _world;
}

Vec3 GameObject::WorldPosition() const
{
    Vec2 p = WorldMatrix().Translation();
    float z = _localPosition.z;
    // Depth is a plain sum up the chain, untouched by scale or rotation: local z 2 under a parent
    // at 3 gives 5.
    for (const GameObject* o = _parent; o; o = o->_parent)
        z += o->_localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::SetWorldPosition(Vec3 position)
{
    Vec2 local = _parent ? _parent->WorldMatrix().Inverse().Apply(position.XY()) : position.XY();
    float parentZ = _parent ? _parent->WorldPosition().z : 0.0f;
    // Undoes the sum in WorldPosition: a target z of 7 under a parent at world z 5 is stored as 2.
    SetLocalPosition({local.x, local.y, position.z - parentZ});
}

void GameObject::SetLocalPosition(Vec3 position)
{
    // Setting an equal value still dirties the matrix, but it does not tell the layout, which
    // spares a layout update for code that writes the same position every frame.
    const bool changed = !(position == _localPosition);
    _localPosition = position;
    _worldDirty = true;
    _runtime.NoteTransformSet();
    if (changed && _firstOfKind[std::size_t(ComponentKind::RectTransform)])
        _runtime.NoteLayoutMoved(*this);
}

void GameObject::SetLocalScale(Vec3 scale)
{
    const bool changed = !(scale == _localScale);
    _localScale = scale;
    _worldDirty = true;
    _runtime.NoteTransformSet();
    if (changed)
        MarkLayoutIfLaidOut();
}

void GameObject::SetLocalRotation(float degrees)
{
    const bool changed = !(degrees == _localRotation);
    _localRotation = degrees;
    _worldDirty = true;
    _runtime.NoteTransformSet();
    if (changed)
        MarkLayoutIfLaidOut();
}

void GameObject::MarkLayoutIfLaidOut()
{
    // The layout drives scale and rotation only of a root overlay canvas's own element; a
    // world-space canvas's tweens are nothing it reads.
    const Component* canvas = _firstOfKind[std::size_t(ComponentKind::Canvas)];
    if (_firstOfKind[std::size_t(ComponentKind::RectTransform)] && canvas && canvas->LayoutDrivesTransform())
        _runtime.MarkLayoutChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    Component& ref = *component;
    // The first component of a kind keeps the slot, and a second one is ignored until
    // RefreshFirstOfKind runs after the first goes down.
    if (ref.Kind() != ComponentKind::Other && !_firstOfKind[std::size_t(ref.Kind())])
        _firstOfKind[std::size_t(ref.Kind())] = &ref;
    if (ref.AsLayoutController())
        _mayHaveLayoutController = true;
    // Seeded from the current state, since the component was not there when the object was last
    // activated or deactivated.
    ref._objectActive = ActiveInHierarchy();
    _components.push_back(std::move(component));
    _runtime.RegisterPending(ref);
}

// Children go down before this object's own components, so their hooks still find the parent's
// components alive. With one child and one component, the first pass takes both down and the
// second finds nothing and ends the loop.
void GameObject::TearDown()
{
    if (IsDestroyed() || _tearingDown)
        return;
    // Set before listeners and hooks run, so a call back into TearDown from one of them returns at
    // once.
    _tearingDown = true;
    _runtime.ObjectDestroying.Raise(*this);
    // The hooks run game code, which may add children or components here or take them away:
    // walk snapshots, and walk again until a pass finds nothing here left alive.
    for (bool found = true; found;)
    {
        found = false;
        std::vector<Handle<GameObject>> children;
        for (auto& child : _children)
            children.push_back(child->GetHandle());
        for (auto& handle : children)
        {
            GameObject* child = handle.Get();
            // One already going down further up the stack finishes there.
            if (!child || child->_parent != this || child->_tearingDown)
                continue;
            child->TearDown();
            found = true;
        }
        // Taken after the children went down, so components their hooks added here are included in
        // this pass.
        std::vector<Handle<Component>> components;
        for (auto& component : _components)
            components.push_back(component->GetHandle());
        for (auto& handle : components)
        {
            Component* component = handle.Get();
            if (!component || component->_tearingDown)
                continue;
            component->TearDown();
            found = true;
        }
    }
    // Expires last, so handles to this object still resolve while the hooks above run.
    _life.Expire();
    _runtime.MarkStructureChanged();
}

// A component expires before it asks for this, so the search passes over it although it is still
// in the list. The slot stays null when no live one is left.
void GameObject::RefreshFirstOfKind(ComponentKind kind)
{
    Component*& first = _firstOfKind[std::size_t(kind)];
    first = nullptr;
    for (auto& component : _components)
        if (component->Kind() == kind && !component->IsDestroyed())
        {
            first = component.get();
            return;
        }
}

// Appends this object's components first, then each child's in sibling order. With activeOnly, an
// inactive object drops out with its whole subtree; ancestors of the starting object are not
// checked, nor is a component's own enabled flag.
void GameObject::CollectComponents(std::vector<Handle<Component>>& out, bool activeOnly)
{
    if (IsDestroyed() || (activeOnly && !_activeSelf))
        return;
    for (auto& component : _components)
        if (!component->IsDestroyed())
            out.push_back(component->GetHandle());
    for (auto& child : _children)
        child->CollectComponents(out, activeOnly);
}

} // namespace Engine
