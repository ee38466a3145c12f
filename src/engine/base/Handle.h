#pragma once
// Weak references to engine-owned objects. Everything that may outlive its target (tweens,
// routines, callbacks, other components) holds a Handle, which reads as none once the target
// is destroyed: no dangling pointer can ever be followed.
#include <memory>

namespace Engine
{

// Owned by every object and component; its expiry is what handles observe.
class LifeToken
{
public:
    LifeToken() : _token(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    // A copied object is a new object: it keeps its own token, so handles to the original never
    // start pointing at the copy.
    LifeToken& operator=(const LifeToken&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    void Expire() { _token.reset(); }
    bool Alive() const { return _token != nullptr; }
    std::weak_ptr<char> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

template <typename T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, const LifeToken& token) : _target(target), _token(token.Watch()) {}
    // Converts a handle to a derived type into a handle to its base.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _target(other.Raw()), _token(other.Token())
    {
    }

    // The target, or nullptr once it is destroyed.
    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // For conversions only; never dereference without checking Get().
    T* Raw() const { return _target; }
    const std::weak_ptr<char>& Token() const { return _token; }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _token;
};

} // namespace Engine
