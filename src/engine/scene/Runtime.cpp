#include "engine/scene/Runtime.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace Engine
{

Runtime::Runtime() : _persistentScene(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad")) {}

Runtime::~Runtime()
{
    // Objects go first: their OnDestroy may still talk to engine services.
    _activeScene.reset();
    _persistentScene.reset();
    _graveyard.clear();
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it)
        if (auto found = _services.find(*it); found != _services.end())
        {
            _serviceBySlot[found->second.slot] = nullptr;
            _services.erase(found);
        }
}

std::size_t Runtime::NextServiceSlot()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Runtime::NoteForLayout(std::vector<Handle<GameObject>>& list, GameObject& object)
{
    // Nobody laying out for a long while: past this many, a full pass covers them all and is
    // cheaper than the list.
    constexpr std::size_t MaxNoted = 4096;
    if (list.size() >= MaxNoted)
    {
        list.clear();
        MarkLayoutChanged();
        return;
    }
    list.push_back(object.GetHandle());
}

void Runtime::NoteLayoutMoved(GameObject& object)
{
    NoteForLayout(_layoutMoved, object);
}

void Runtime::NoteLayoutLocal(GameObject& object)
{
    NoteForLayout(_layoutLocal, object);
}

void Runtime::RegisterScene(int index, std::string name, SceneBuilder builder)
{
    _sceneBuilders[index] = SceneEntry{std::move(name), std::move(builder)};
}

void Runtime::LoadScene(int index)
{
    if (_sceneBuilders.find(index) == _sceneBuilders.end())
    {
        Log::Error("Scene with index {0} is not registered.", index);
        return;
    }
    if (_inFrame)
        _pendingSceneLoad = index;
    else
        DoLoadScene(index);
}

void Runtime::DoLoadScene(int index)
{
    const SceneEntry& entry = _sceneBuilders.at(index);
    if (_activeScene)
    {
        SceneUnloading.Raise(_activeScene->Index());
        std::unique_ptr<Scene> old = std::move(_activeScene);
        old.reset();
    }
    _activeScene = std::make_unique<Scene>(*this, index, entry.name);
    MarkStructureChanged();
    {
        BuildScope scope(*this);
        if (entry.builder)
            entry.builder(*_activeScene);
    }
    SceneLoaded.Raise(index);
}

void Runtime::DontDestroyOnLoad(GameObject& object)
{
    if (object.Parent())
    {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    Scene* scene = object.GetScene();
    if (!scene || scene == _persistentScene.get())
        return;
    _persistentScene->AdoptRoot(scene->ReleaseRoot(object));
}

GameObject& Runtime::CreateObject(std::string name)
{
    Scene& scene = _activeScene ? *_activeScene : *_persistentScene;
    return scene.CreateRoot(std::move(name));
}

GameObject* Runtime::Find(std::string_view path) const
{
    if (_activeScene)
        if (auto* found = _activeScene->Find(path))
            return found;
    return _persistentScene->Find(path);
}

void Runtime::Destroy(GameObject& object)
{
    if (object.IsDestroyed() || object._pendingDestroy)
        return;
    object._pendingDestroy = true;
    _destroyQueue.push_back(object.GetHandle());
}

void Runtime::Destroy(Component& component)
{
    if (component.IsDestroyed())
        return;
    _componentDestroyQueue.push_back(component.GetHandle());
}

void Runtime::DestroyImmediate(GameObject& object)
{
    if (object.IsDestroyed())
        return;
    std::unique_ptr<GameObject> owned = object.Detach();
    object.TearDown();
    if (owned)
        _graveyard.push_back(std::move(owned));
}

void Runtime::TearDownTree(std::unique_ptr<GameObject> object)
{
    if (!object)
        return;
    object->TearDown();
    _graveyard.push_back(std::move(object));
}

void Runtime::RegisterPending(Component& component)
{
    // Awoken at the end of the open build scope, or at the start of the next frame, so that
    // whoever created it can inject its dependencies first.
    _pendingAwake.push_back(component.GetHandle());
    _awakeDue = true;
    MarkStructureChanged();
}

void Runtime::AwakePending()
{
    // Waiting components only become ready when a component is added or a subtree turns active;
    // without either, the list (mostly components of hidden windows) need not be walked again.
    if (!_awakeDue)
        return;
    // Awake may add components; loop until nothing new is ready.
    bool progressed = true;
    while (progressed)
    {
        progressed = false;
        std::vector<Handle<Component>> pending;
        pending.swap(_pendingAwake);
        for (auto& handle : pending)
        {
            Component* component = handle.Get();
            if (!component)
                continue;
            GameObject& object = component->Object();
            if (!object.ActiveInHierarchy())
            {
                _pendingAwake.push_back(handle);
                continue;
            }
            if (component->_awoken)
                continue;
            component->_awoken = true;
            progressed = true;
            component->Awake();
            if (handle.Get() && component->_enabled && !component->_enableSent && object.ActiveInHierarchy())
            {
                component->_enableSent = true;
                component->OnEnable();
            }
        }
    }
    _awakeDue = false;
}

void Runtime::ActivateSubtree(GameObject& object)
{
    std::vector<Handle<Component>> components;
    object.CollectComponents(components, true);
    NoteActivated(components);
    // Only components of the subtree just turned active can have become ready; when all of them
    // are awake already (an income label shown again), the pending list need not be walked.
    for (auto& handle : components)
        if (Component* component = handle.Get(); component && !component->_awoken)
            _awakeDue = true;
    for (auto& handle : components)
    {
        Component* component = handle.Get();
        if (!component || !component->_awoken || component->_enableSent || !component->_enabled)
            continue;
        if (!component->Object().ActiveInHierarchy())
            continue;
        component->_enableSent = true;
        component->OnEnable();
    }
    if (!IsBuilding())
        AwakePending();
}

void Runtime::DeactivateSubtree(GameObject& object)
{
    std::vector<Handle<Component>> components;
    object.CollectComponents(components, false);
    NoteDeactivated(components);
    for (auto& handle : components)
    {
        Component* component = handle.Get();
        if (!component || !component->_enableSent)
            continue;
        component->_enableSent = false;
        component->OnDisable();
    }
}

void Runtime::NoteActivated(const std::vector<Handle<Component>>& components)
{
    for (const auto& handle : components)
    {
        Component* component = handle.Get();
        if (!component)
            continue;
        component->_objectActive = true;
        component->_activatedFrame = _frameIndex;
        // Not on the lists (hidden when they were built, or added since): they need a rebuild.
        if (component->_listedSerial != _listSerial)
            ++_listChanges;
    }
}

void Runtime::NoteDeactivated(const std::vector<Handle<Component>>& components)
{
    for (const auto& handle : components)
    {
        Component* component = handle.Get();
        if (!component || !component->_objectActive)
            continue;
        // Active when this frame's lists were taken: shown again in this frame, it still runs.
        if (component->_activatedFrame < _frameIndex || component->_activeAtFrameStart == _frameIndex)
            component->_activeAtFrameStart = _frameIndex;
        component->_objectActive = false;
    }
}

void Runtime::ForEachActiveObject(const std::function<void(GameObject&)>& visit) const
{
    std::function<void(GameObject&)> walk = [&](GameObject& object)
    {
        if (object.IsDestroyed() || !object.ActiveSelf())
            return;
        visit(object);
        for (GameObject* child : object.Children())
            walk(*child);
    };
    for (GameObject* root : _persistentScene->Roots())
        walk(*root);
    if (_activeScene)
        for (GameObject* root : _activeScene->Roots())
            walk(*root);
}

void Runtime::Step(float dt)
{
    _inFrame = true;
    _clock.BeginFrame(dt);
    AwakePending();
    BeforeUpdate.Raise(dt);

    // From here on, what is shown first runs next frame.
    ++_frameIndex;
    if (!UpdateListCurrent())
        RebuildUpdateList();
    // Hooks may add, destroy or move things: the list stays as it was for the whole frame (what
    // is added now first runs next frame; only the next Step rebuilds it), and ShouldRun checks
    // each entry in full once anything changed.
    for (const auto& handle : _startList)
    {
        Component* component = handle.Raw();
        if (ShouldRun(handle) && component->_awoken && !component->_started)
        {
            component->_started = true;
            component->Start();
        }
    }
    for (const auto& handle : _updateList)
    {
        Component* component = handle.Raw();
        if (ShouldRun(handle) && component->_started && component->_hasUpdate)
            component->Update(dt);
    }
    AfterUpdate.Raise(dt);
    for (const auto& handle : _lateUpdateList)
    {
        Component* component = handle.Raw();
        if (ShouldRun(handle) && component->_started && component->_hasLateUpdate)
            component->LateUpdate(dt);
    }
    EndOfFrame.Raise();
    FlushDestroyed();
    _inFrame = false;
    if (_pendingSceneLoad >= 0)
    {
        int index = _pendingSceneLoad;
        _pendingSceneLoad = -1;
        DoLoadScene(index);
    }
    _graveyard.clear();
    _graveyardComponents.clear();
}

bool Runtime::ShouldRun(const Handle<Component>& handle) const
{
    if (UpdateListAllActive())
    {
        const Component* component = handle.Raw();
        return component->_enabled && component->_objectActive;
    }
    // Nothing added, destroyed or moved since the lists were built: every entry is alive, so its
    // life token (a cache miss each) need not be read; only showing and hiding is checked.
    const Component* component = UpdateListCurrent() ? handle.Raw() : handle.Get();
    if (!component)
        return false;
    assert(component->_objectActive == component->Object().ActiveInHierarchy());
    if (!component->_enabled || !component->_objectActive)
        return false;
    // Shown after the frame's lists were taken: not in this frame, as if the lists were new.
    return component->_activatedFrame < _frameIndex || component->_activeAtFrameStart == _frameIndex;
}

void Runtime::RebuildUpdateList()
{
    ++_listSerial;
    ++_updateListRebuilds;
    _startList.clear();
    _updateList.clear();
    _lateUpdateList.clear();
    for (const auto& root : _persistentScene->_roots)
        AddToUpdateLists(*root, false);
    if (_activeScene)
        for (const auto& root : _activeScene->_roots)
            AddToUpdateLists(*root, false);
    _updateListVersion = _listChanges;
    _updateListActivations = _activationChanges;
}

void Runtime::AddToUpdateLists(GameObject& object, bool hidden)
{
    // What GameObject::CollectComponents gathers for the active tree, sorted into the lists.
    // Under a hidden object only components that already ran are kept (skipped while hidden):
    // a pooled object shown again, like a payment text, then needs no rebuild, and the rebuild
    // would otherwise drop every other hidden one and have the next show rebuild again.
    if (object.IsDestroyed())
        return;
    hidden = hidden || !object._activeSelf;
    for (auto& owned : object._components)
    {
        Component& component = *owned;
        // Nor are those disabled before they ever started (an occupied platform's collider):
        // enabling one builds the lists again.
        if (component.IsDestroyed() || (!component._started && (hidden || !component._enabled)))
            continue;
        component._listedSerial = _listSerial;
        if (!component._started)
            _startList.push_back(component.GetHandle());
        if (component._hasUpdate)
            _updateList.push_back(component.GetHandle());
        if (component._hasLateUpdate)
            _lateUpdateList.push_back(component.GetHandle());
    }
    for (auto& child : object._children)
        AddToUpdateLists(*child, hidden);
}

void Runtime::FlushDestroyed()
{
    // Destroying may queue more destroys; drain until empty.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty())
    {
        std::vector<Handle<Component>> components;
        components.swap(_componentDestroyQueue);
        for (auto& handle : components)
        {
            Component* component = handle.Get();
            if (!component)
                continue;
            component->TearDown();
            auto& list = component->Object()._components;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (it != list.end())
            {
                _graveyardComponents.push_back(std::move(*it));
                list.erase(it);
                MarkStructureChanged();
            }
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (auto& handle : objects)
            if (GameObject* object = handle.Get())
                TearDownTree(object->Detach());
    }
}

} // namespace Engine
