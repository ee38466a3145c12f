/*
 * Holds waiting openings unsorted and picks by priority, then by order of asking, only when one is
 * to open. Enqueue gives out the order numbers that OpenNext and WaitingNames both compare, so
 * their two sorting rules must stay alike.
 */
#include "ui/PopupQueue.h"

#include <algorithm>

namespace ZembraClicker
{

void PopupQueue::Enqueue(const std::string& key, Priority priority, std::string name, Opener open)
{
    auto same =
        std::find_if(_waiting.begin(), _waiting.end(), [&key](const Entry& e) { return e.key == key; });
    if (same != _waiting.end())
    {
        // The order number stays, so a repeated request keeps its turn among equals; a changed
        // priority can still move it.
        same->priority = priority;
        same->name = std::move(name);
        same->open = std::move(open);
        return;
    }
    _waiting.push_back({key, priority, _nextOrder++, std::move(name), std::move(open)});
}

bool PopupQueue::IsWaiting(const std::string& key) const
{
    return std::any_of(_waiting.begin(), _waiting.end(), [&key](const Entry& e) { return e.key == key; });
}

bool PopupQueue::OpenNext()
{
    while (!_waiting.empty())
    {
        // A NewCreature with order 0 and a LevelUp with order 1: LevelUp goes first, as priority 0
        // beats 1.
        auto first = std::min_element(_waiting.begin(), _waiting.end(),
                                      [](const Entry& a, const Entry& b) {
                                          return a.priority != b.priority ? a.priority < b.priority
                                                                          : a.order < b.order;
                                      });
        // Moved out first, because erasing destroys the entry.
        Opener open = std::move(first->open);
        _waiting.erase(first);
        // Taken out before it opens: opening may ask the queue again.
        if (open && open())
            return true;
    }
    // Entries whose opener was empty or returned false have been dropped, not kept for later.
    return false;
}

std::vector<std::string> PopupQueue::WaitingNames() const
{
    std::vector<const Entry*> sorted;
    sorted.reserve(_waiting.size());
    for (const Entry& e : _waiting)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry* a, const Entry* b)
              { return a->priority != b->priority ? a->priority < b->priority : a->order < b->order; });
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (const Entry* e : sorted)
        names.push_back(e->name);
    return names;
}

} // namespace ZembraClicker
