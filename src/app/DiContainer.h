#pragma once
// The game's dependency container. One container holds the app-wide set; each main scene gets
// a child container whose lookups fall back to the app-wide one and which is dropped with the
// scene. A binding is a single instance made on first request (or at once, NonLazy), an
// object that already exists (a scene object, not owned), or a factory that builds a new
// object tree from a template for every call. Factories spell constructor injection as
// c.Resolve<A>() calls, so dependencies are always constructed before their dependants.
//
// Asking for a type nobody bound, binding a type twice, or a dependency cycle is a mistake in
// an installer, not a state the game can go on from: it is logged and thrown as DiError.
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace ZembraClicker
{

class DiError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class DiContainer
{
public:
    template <typename T> using Factory = std::function<std::unique_ptr<T>(DiContainer&)>;
    // Builds the template's object tree, injects it and returns its main component.
    template <typename T> using TemplateBuilder = std::function<T&(DiContainer&)>;

    // runtime is needed only by template factories (their trees are built inside a BuildScope).
    explicit DiContainer(Engine::Runtime* runtime = nullptr, DiContainer* parent = nullptr);
    // Owned instances go in reverse order of construction, dependants before dependencies.
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return _parent; }
    Engine::Runtime* GetRuntime() const { return _runtime; }

    // Constructed on first request.
    template <typename T> void BindSingle(Factory<T> factory)
    {
        Add(Key<T>(), TypeName<T>(), Kind::Single, Erase(std::move(factory)));
    }
    // Constructed by ResolveNonLazy, in binding order, when the set is complete.
    template <typename T> void BindSingleNonLazy(Factory<T> factory)
    {
        Add(Key<T>(), TypeName<T>(), Kind::NonLazy, Erase(std::move(factory)));
    }
    // An existing object (a scene object or a window set in the installer); not owned. A
    // component that has been destroyed since resolves as a DiError, never as a dangling one.
    template <typename T> void BindInstance(T& instance)
    {
        Binding& binding = Add(Key<T>(), TypeName<T>(), Kind::Instance, nullptr);
        binding.instance = std::shared_ptr<void>(std::shared_ptr<void>{}, static_cast<void*>(&instance));
        if constexpr (std::is_base_of_v<Engine::Component, T>)
        {
            binding.life = static_cast<const Engine::Component&>(instance).Life().Watch();
            binding.watchesLife = true;
        }
    }
    // A new object per Create<T>() call.
    template <typename T> void BindFactory(TemplateBuilder<T> builder)
    {
        Binding& binding = Add(Key<T>(), TypeName<T>(), Kind::Factory, nullptr);
        binding.create = [builder = std::move(builder)](DiContainer& c) -> void* { return &builder(c); };
    }

    // Builds every NonLazy single not built yet.
    void ResolveNonLazy();

    // The bound instance, here or in a parent container.
    template <typename T> T& Resolve() { return *static_cast<T*>(ResolveRaw(Key<T>(), TypeName<T>(), true)); }
    // Nothing when no container in the chain binds T.
    template <typename T> T* TryResolve()
    {
        return static_cast<T*>(ResolveRaw(Key<T>(), TypeName<T>(), false));
    }
    template <typename T> bool HasBinding() const { return FindBinding(Key<T>()) != nullptr; }
    // A new object from the bound template; its creation-time code runs after injection.
    template <typename T> T& Create() { return *static_cast<T*>(CreateRaw(Key<T>(), TypeName<T>())); }

    // How many owned instances this container has constructed so far.
    std::size_t ConstructedCount() const { return _owned.size(); }

private:
    enum class Kind
    {
        Single,
        NonLazy,
        Instance,
        Factory
    };
    using ErasedFactory = std::function<std::shared_ptr<void>(DiContainer&)>;

    struct Binding
    {
        Kind kind = Kind::Single;
        std::string typeName;
        ErasedFactory make;
        std::function<void*(DiContainer&)> create;
        std::shared_ptr<void> instance;
        std::weak_ptr<char> life;
        bool watchesLife = false;
        bool constructing = false;
    };

    template <typename T> static std::type_index Key() { return std::type_index(typeid(T)); }
    template <typename T> static std::string TypeName() { return Demangle(typeid(T).name()); }
    template <typename T> static ErasedFactory Erase(Factory<T> factory)
    {
        return [factory = std::move(factory)](DiContainer& c) -> std::shared_ptr<void>
        { return std::shared_ptr<T>(factory(c)); };
    }
    static std::string Demangle(const char* name);
    [[noreturn]] static void Fail(const std::string& message);

    Binding& Add(std::type_index key, std::string typeName, Kind kind, ErasedFactory make);
    const Binding* FindBinding(std::type_index key) const;
    void* ResolveRaw(std::type_index key, const std::string& typeName, bool required);
    void* ResolveHere(Binding& binding);
    void* CreateRaw(std::type_index key, const std::string& typeName);

    Engine::Runtime* _runtime;
    DiContainer* _parent;
    std::map<std::type_index, Binding> _bindings;
    std::vector<std::type_index> _bindingOrder;
    // Construction order; destroyed back to front.
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace ZembraClicker
