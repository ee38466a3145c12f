/*
 * Keeps type-erased bindings in a map keyed by type and builds their objects on request. Resolve
 * and Create walk from this container up through its parents to the first binding of the type;
 * ResolveHere then returns the cached object or runs the factory, which may resolve further types
 * recursively. Each finished single is recorded in _owned, whose order the destructor follows
 * backwards.
 */
#include "app/DiContainer.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace ZembraClicker
{

// A child created without a runtime of its own takes its parent's.
DiContainer::DiContainer(Engine::Runtime* runtime, DiContainer* parent)
    : _runtime(runtime ? runtime : (parent ? parent->_runtime : nullptr)), _parent(parent)
{
}

DiContainer::~DiContainer()
{
    // Bindings hold aliases of the owned instances: drop those first so that each instance
    // really goes when its turn in the reverse order comes.
    for (auto& [key, binding] : _bindings)
        binding.instance.reset();
    while (!_owned.empty())
        _owned.pop_back();
}

std::string DiContainer::Demangle(const char* name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter. On failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

void DiContainer::Fail(const std::string& message)
{
    Engine::Log::Error(message);
    throw DiError(message);
}

DiContainer::Binding& DiContainer::Add(std::type_index key, std::string typeName, Kind kind,
                                       ErasedFactory make)
{
    // Only this container is checked, so a child may bind a type its parent has too, and the
    // child's binding then wins for lookups that start there.
    if (_bindings.count(key) != 0)
        Fail("The container already has a binding for " + typeName + ".");
    Binding& binding = _bindings[key];
    binding.kind = kind;
    binding.typeName = std::move(typeName);
    binding.make = std::move(make);
    _bindingOrder.push_back(key);
    return binding;
}

const DiContainer::Binding* DiContainer::FindBinding(std::type_index key) const
{
    for (const DiContainer* container = this; container; container = container->_parent)
    {
        auto it = container->_bindings.find(key);
        if (it != container->_bindings.end())
            return &it->second;
    }
    return nullptr;
}

void DiContainer::ResolveNonLazy()
{
    // Copy: a factory may bind nothing, but keep iteration safe against that anyway.
    std::vector<std::type_index> order = _bindingOrder;
    for (const auto& key : order)
    {
        Binding& binding = _bindings.at(key);
        // A NonLazy single that an earlier factory already asked for is built by now and is
        // skipped.
        if (binding.kind == Kind::NonLazy && !binding.instance)
            ResolveHere(binding);
    }
}

void* DiContainer::ResolveRaw(std::type_index key, const std::string& typeName, bool required)
{
    for (DiContainer* container = this; container; container = container->_parent)
    {
        auto it = container->_bindings.find(key);
        if (it == container->_bindings.end())
            continue;
        if (it->second.kind == Kind::Factory)
            Fail(typeName + " is bound as a factory: use Create, not Resolve.");
        // The container that holds the binding builds it and passes itself to the factory, so a
        // parent's single cannot depend on a child's bindings.
        return container->ResolveHere(it->second);
    }
    if (required)
        Fail("No binding for " + typeName + " in the container.");
    return nullptr;
}

void* DiContainer::ResolveHere(Binding& binding)
{
    if (binding.kind == Kind::Instance)
    {
        if (binding.watchesLife && binding.life.expired())
            Fail("The bound instance of " + binding.typeName + " has been destroyed.");
        return binding.instance.get();
    }
    if (binding.instance)
        return binding.instance.get();
    // If A needs B and B needs A, the second request for A finds this flag set and fails instead
    // of recursing without end.
    if (binding.constructing)
        Fail("Circular dependency while constructing " + binding.typeName + ".");
    binding.constructing = true;
    std::shared_ptr<void> made;
    try
    {
        made = binding.make(*this);
    }
    catch (...)
    {
        // Clearing the flag lets a later request try again rather than report a false cycle.
        binding.constructing = false;
        throw;
    }
    binding.constructing = false;
    if (!made)
        Fail("The factory of " + binding.typeName + " made nothing.");
    // Recorded after the factory returns: if A resolves B, the order is B, A, and A is destroyed
    // first.
    _owned.push_back(made);
    binding.instance = std::move(made);
    return binding.instance.get();
}

void* DiContainer::CreateRaw(std::type_index key, const std::string& typeName)
{
    for (DiContainer* container = this; container; container = container->_parent)
    {
        auto it = container->_bindings.find(key);
        if (it == container->_bindings.end())
            continue;
        if (it->second.kind != Kind::Factory)
            Fail(typeName + " is not bound as a factory.");
        if (!_runtime)
            Fail("A template factory of " + typeName + " needs a runtime.");
        // Injection happens inside the builder; creation-time code waits for the scope to close.
        Engine::Runtime::BuildScope scope(*_runtime);
        // Unlike a single, the new object is injected from the container that was asked, even when
        // a parent holds the binding.
        return it->second.create(*this);
    }
    Fail("No factory bound for " + typeName + " in the container.");
}

} // namespace ZembraClicker
