#pragma once
// The windows that open on their own (a level gained, a new creature, the rating question, the
// week's prize) wait here while another popup is up, so the player meets one at a time and in an
// order that makes sense: what happened first and matters most comes first, the asking comes last.
// A window that asks again while it waits keeps its place with the newer opening.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ZembraClicker
{

class PopupQueue
{
public:
    // Lower opens first; equal ones in the order they asked.
    enum class Priority
    {
        LevelUp = 0,
        NewCreature = 1,
        RateUs = 2,
        TournamentReward = 3,
    };

    // Opens the window; false when it can no longer (gone since it asked), so the next one goes.
    using Opener = std::function<bool()>;

    // key names the opening: one waiting opening per key, the newer one replacing the older
    // (a window that shows one of several things names each by its own key). name is the
    // window's type name.
    void Enqueue(const std::string& key, Priority priority, std::string name, Opener open);
    bool IsWaiting(const std::string& key) const;
    // Opens the first waiting window that still can; returns whether one opened.
    bool OpenNext();
    void Clear() { _waiting.clear(); }
    bool Empty() const { return _waiting.empty(); }
    // The waiting windows' names, first to open first.
    std::vector<std::string> WaitingNames() const;

private:
    struct Entry
    {
        std::string key;
        Priority priority;
        std::size_t order;
        std::string name;
        Opener open;
    };
    std::vector<Entry> _waiting;
    std::size_t _nextOrder = 0;
};

} // namespace ZembraClicker
