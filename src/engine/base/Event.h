#pragma once
// A multicast callback list. Subscribing returns a token; handlers may subscribe or
// unsubscribe (themselves or others) while the event is being raised: a handler removed
// during a raise is not called afterwards, one added during a raise waits for the next.
#include "engine/base/Handle.h"
#include "engine/base/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

using EventToken = unsigned long long;

template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler)
    {
        EventToken token = ++_lastToken;
        _entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    void Unsubscribe(EventToken token)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
        {
            if ((*it)->token == token)
            {
                (*it)->alive = false;
                _entries.erase(it);
                return;
            }
        }
    }

    // Calls every handler in subscription order. A handler that throws is logged and the
    // others still run: one broken subscriber must not stop the game.
    void Raise(Args... args) const
    {
        auto snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->alive)
                continue;
            try
            {
                entry->handler(args...);
            }
            catch (const std::exception& e)
            {
                Log::Error("Exception in event handler: {0}", e.what());
            }
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    std::size_t SubscriberCount() const { return _entries.size(); }
    // Expires when the event is destroyed, so a Subscription that outlives it leaves it alone.
    std::weak_ptr<char> Watch() const { return _life.Watch(); }
    void Clear()
    {
        for (auto& entry : _entries)
            entry->alive = false;
        _entries.clear();
    }

private:
    struct Entry
    {
        EventToken token;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    EventToken _lastToken = 0;
    LifeToken _life;
};

// Unsubscribes on destruction, so a subscriber cannot outlive its registration by mistake. The
// event may go first (a button destroyed before the window listening to it): then nothing is done.
class Subscription
{
public:
    Subscription() = default;
    template <typename... Args> Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
    {
        EventToken token = event.Subscribe(std::move(handler));
        Event<Args...>* target = &event;
        _release = [target, token, life = event.Watch()]
        {
            if (!life.expired())
                target->Unsubscribe(token);
        };
    }
    Subscription(Subscription&& other) noexcept : _release(std::move(other._release))
    {
        other._release = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _release = std::move(other._release);
            other._release = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (_release)
            _release();
        _release = nullptr;
    }

private:
    std::function<void()> _release;
};

} // namespace Engine
