#pragma once
// The engine instance a host drives: the clock, the scenes, the frame step and the deferred
// work around it (awaking new components, destroying objects, loading scenes). Engine systems
// (tweens, routines, input, layout, animation) hang off its phase events and live in its
// service registry, so two runtimes in one process never share state.
#include "engine/base/Clock.h"
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/base/LogSinks.h"
#include "engine/scene/Scene.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{

class Runtime
{
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The log of this runtime: current while it lives (see LogSinks), so whatever the game logs
    // reaches these sinks and those of the host below them.
    LogSinks& Logs() { return _logSinks; }

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }

    // Scenes ---------------------------------------------------------------------------------
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    // Replaces the active scene. Inside a frame the load happens at the end of the frame;
    // outside a frame it happens at once.
    void LoadScene(int index);
    Scene* ActiveScene() const { return _activeScene.get(); }
    Scene& PersistentScene() { return *_persistentScene; }
    // Moves a root object into the persistent scene, which no load destroys.
    void DontDestroyOnLoad(GameObject& object);
    // A new root object in the active scene (the persistent one if no scene is loaded).
    GameObject& CreateObject(std::string name);
    // Searches the active scene, then the persistent one (see Scene::Find).
    GameObject* Find(std::string_view path) const;

    // Lifetime ---------------------------------------------------------------------------------
    // Deferred to the end of the frame; the object stays in the tree until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Out of the tree and every handle expired now; memory is released at the end of the frame,
    // so a component may destroy its own object at once.
    void DestroyImmediate(GameObject& object);

    // Creation-time code runs only once the tree being built has been injected: while a
    // BuildScope is open, new components are not awoken.
    class BuildScope
    {
    public:
        explicit BuildScope(Runtime& runtime) : _runtime(runtime) { ++_runtime._buildDepth; }
        ~BuildScope()
        {
            if (--_runtime._buildDepth == 0)
                _runtime.AwakePending();
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& _runtime;
    };
    bool IsBuilding() const { return _buildDepth > 0; }
    // Awakes (and enables) every pending component whose object is active in the hierarchy.
    void AwakePending();

    // Frame --------------------------------------------------------------------------------
    // One frame of dt seconds: clock, BeforeUpdate, Start/Update, AfterUpdate (tweens,
    // routines, animation), LateUpdate, EndOfFrame, then deferred destroys and scene loads.
    void Step(float dt);
    bool InFrame() const { return _inFrame; }

    Event<float> BeforeUpdate;
    Event<float> AfterUpdate;
    Event<> EndOfFrame;
    Event<int> SceneLoaded;
    Event<int> SceneUnloading;
    // An object or component is about to be torn down (handles still alive during the call).
    Event<GameObject&> ObjectDestroying;

    // Services ------------------------------------------------------------------------------
    template <typename T> T& AddService(std::unique_ptr<T> service)
    {
        T& ref = *service;
        const std::size_t slot = ServiceSlot<T>();
        OwnedService& owned = _services[std::type_index(typeid(T))];
        owned.service = std::shared_ptr<void>(std::move(service));
        owned.slot = slot;
        if (_serviceBySlot.size() <= slot)
            _serviceBySlot.resize(slot + 1, nullptr);
        _serviceBySlot[slot] = &ref;
        _serviceOrder.push_back(std::type_index(typeid(T)));
        return ref;
    }
    // An index read, not a map search: systems ask for services many times a frame.
    template <typename T> T* GetService() const
    {
        const std::size_t slot = ServiceSlot<T>();
        return slot < _serviceBySlot.size() ? static_cast<T*>(_serviceBySlot[slot]) : nullptr;
    }
    // An engine system, created with (Runtime&) on first request. Only engine systems qualify
    // (see EngineService); game services come from the game's containers and are registered
    // here with AddService when the game needs them on the runtime.
    template <typename T>
    requires std::derived_from<T, EngineService> T& Service()
    {
        if (auto* existing = GetService<T>())
            return *existing;
        return AddService(std::make_unique<T>(*this));
    }

    // Depth-first, active objects only, persistent scene first. Used by systems that walk the tree.
    void ForEachActiveObject(const std::function<void(GameObject&)>& visit) const;

    // Bumped by everything a layout pass reads besides the tree's structure (a rect's values, a
    // UI element's transform, a layout controller's or canvas's settings). The layout system
    // skips its pass while this and the structure version are what they were after the last
    // pass that changed nothing.
    void MarkLayoutChanged() { ++_layoutVersion; }
    std::uint64_t LayoutVersion() const { return _layoutVersion; }
    // A UI element's local position moved. A free element is the only one that depends on
    // its own position, so the layout system lays out just the moved ones where it can (the
    // income labels and bobbing tweens move some every frame).
    void NoteLayoutMoved(GameObject& object);
    // The elements moved since the last call, swapped into out (whose old contents go).
    void TakeLayoutMoved(std::vector<Handle<GameObject>>& out)
    {
        out.clear();
        out.swap(_layoutMoved);
    }
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // The structure version without showing and hiding: objects added, destroyed or moved.
    std::uint64_t TreeVersion() const { return _treeVersion; }
    // How often the update lists were built again: benchmarks and tests watch it.
    std::uint64_t UpdateListRebuilds() const { return _updateListRebuilds; }
    // Entries on the start, update and late-update lists together: what a frame walks.
    std::size_t UpdateListEntries() const
    {
        return _startList.size() + _updateList.size() + _lateUpdateList.size();
    }
    // An element shown or hidden, or whose rect was set: when nothing else in the tree depends on
    // it, the layout system lays out just its subtree instead of the whole tree.
    void NoteLayoutLocal(GameObject& object);
    void TakeLayoutLocal(std::vector<Handle<GameObject>>& out)
    {
        out.clear();
        out.swap(_layoutLocal);
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    // Something that decides which components a frame updates, or in what order, changed: a
    // component or object added, destroyed or moved.
    void MarkStructureChanged()
    {
        ++_transformEpoch;
        ++_structureVersion;
        ++_treeVersion;
        ++_listChanges;
    }
    // An object's own active flag changed. The layout reads it like structure; the update lists
    // keep the entries of a hidden object and skip them, so showing it again needs no rebuild.
    void MarkActivationChanged()
    {
        ++_structureVersion;
        ++_activationChanges;
    }
    // Whether nothing that adds, removes or reorders entries happened since the update list
    // was built: every component on it is then alive.
    bool UpdateListCurrent() const { return _listChanges == _updateListVersion; }
    // Whether, on top of that, no object was shown or hidden: every entry's active flag is then
    // what it was when the lists were built.
    bool UpdateListAllActive() const
    {
        return UpdateListCurrent() && _activationChanges == _updateListActivations;
    }
    bool ShouldRun(const Handle<Component>& handle) const;
    // The active-in-hierarchy flags of a subtree that just turned active or inactive, set before
    // any of its hooks run (a hook may turn it back).
    void NoteActivated(const std::vector<Handle<Component>>& components);
    void NoteDeactivated(const std::vector<Handle<Component>>& components);
    // A component enabled that the lists left out (disabled before it ever started) needs them
    // built again.
    void NoteEnabled(const Component& component)
    {
        if (component._listedSerial != _listSerial)
            ++_listChanges;
    }
    void RebuildUpdateList();
    // Adds an object to one of the layout's lists, or falls back to a full pass once it is long.
    void NoteForLayout(std::vector<Handle<GameObject>>& list, GameObject& object);
    void AddToUpdateLists(GameObject& object, bool hidden);
    void RegisterPending(Component& component);
    // A number of its own for every service type, the same in every runtime of the process.
    static std::size_t NextServiceSlot();
    template <typename T> static std::size_t ServiceSlot()
    {
        static const std::size_t slot = NextServiceSlot();
        return slot;
    }
    // A new stamp for a world matrix just worked out (see GameObject::WorldMatrix).
    std::uint64_t NextTransformStamp() { return ++_transformStamps; }
    // Moves on with every local transform set and every change to the tree: a world matrix found
    // good in the same epoch is still good.
    std::uint64_t TransformEpoch() const { return _transformEpoch; }
    void NoteTransformSet() { ++_transformEpoch; }
    void FlushDestroyed();
    void DoLoadScene(int index);
    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object);
    void TearDownTree(std::unique_ptr<GameObject> object);

    struct SceneEntry
    {
        std::string name;
        SceneBuilder builder;
    };

    // First, so that it outlives the teardown of everything else and still hears its messages.
    LogSinks _logSinks;
    Clock _clock;
    std::map<int, SceneEntry> _sceneBuilders;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    int _pendingSceneLoad = -1;
    int _buildDepth = 0;
    bool _inFrame = false;
    std::vector<Handle<Component>> _pendingAwake;
    // Something was added or activated since the pending list was last walked.
    bool _awakeDue = false;
    // The components of the active objects in hierarchy order, persistent scene first: the
    // order the frame's Start, Update and LateUpdate run in. Built again only after a change,
    // each without what can no longer need its hook (started already, base hook reached).
    std::vector<Handle<Component>> _startList;
    std::vector<Handle<Component>> _updateList;
    std::vector<Handle<Component>> _lateUpdateList;
    std::uint64_t _structureVersion = 0;
    std::uint64_t _layoutVersion = 0;
    std::vector<Handle<GameObject>> _layoutMoved;
    std::uint64_t _treeVersion = 0;
    std::uint64_t _transformStamps = 0;
    // Starts above an object's zero, so a new object never counts as checked.
    std::uint64_t _transformEpoch = 1;
    std::vector<Handle<GameObject>> _layoutLocal;
    std::uint64_t _updateListVersion = ~std::uint64_t(0);
    std::uint64_t _listChanges = 0;
    std::uint64_t _activationChanges = 0;
    std::uint64_t _updateListActivations = 0;
    // Bumped at each rebuild of the lists; a component carries the serial of the last that listed it.
    std::uint64_t _listSerial = 0;
    std::uint64_t _updateListRebuilds = 0;
    std::uint64_t _frameIndex = 0;
    std::vector<Handle<GameObject>> _destroyQueue;
    std::vector<Handle<Component>> _componentDestroyQueue;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _graveyardComponents;
    struct OwnedService
    {
        std::shared_ptr<void> service;
        std::size_t slot = 0;
    };
    std::map<std::type_index, OwnedService> _services;
    std::vector<void*> _serviceBySlot;
    std::vector<std::type_index> _serviceOrder;
};

} // namespace Engine
