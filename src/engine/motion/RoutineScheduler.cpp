/*
 * Keeps the started coroutines as heap entries and drives them once per frame from the runtime's
 * AfterUpdate event. Start ties a routine to an owner, Launch stores it and runs it to its first
 * wait, and Tick later checks the wait of the innermost routine and calls Resume when it is over.
 * Stopping mostly works through flags: an entry is marked stopped, and the end of Tick removes it
 * and destroys what is left of its coroutine.
 */
#include "engine/motion/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/base/TimeScale.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine
{

RoutineScheduler::RoutineScheduler(Runtime& runtime)
    : _runtime(runtime), _afterUpdate(runtime.AfterUpdate, [this](float dt) { Tick(dt); })
{
}

// Destroying the outermost frame is enough, since each promise destroys its own child.
RoutineScheduler::~RoutineScheduler()
{
    for (auto& entry : _entries)
        if (entry->handle)
            entry->handle.destroy();
}

// When the owner is refused, the frame was not released, so the routine parameter destroys it on
// return.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine)
{
    if (owner.IsDestroyed() || !owner.Object().ActiveInHierarchy())
    {
        Log::Warning("Routine couldn't be started because {0} is inactive or destroyed.",
                     owner.Object().GetPath());
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    entry->ownerKey = &owner;
    entry->ownerLife = owner.Life().Watch();
    entry->owned = true;
    Handle<Component> handle = owner.GetHandle();
    // Captures a handle, not the reference, so the check can still be asked after the owner is
    // destroyed.
    entry->ownerActive = [handle] { return handle && handle->Object().ActiveInHierarchy(); };
    return Launch(std::move(entry));
}

RoutineId RoutineScheduler::Start(GameObject& owner, Routine routine)
{
    if (owner.IsDestroyed() || !owner.ActiveInHierarchy())
    {
        Log::Warning("Routine couldn't be started because {0} is inactive or destroyed.", owner.GetPath());
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    entry->ownerKey = &owner;
    Handle<GameObject> handle = owner.GetHandle();
    entry->ownerLife = handle.Token();
    entry->owned = true;
    entry->ownerActive = [handle] { return handle && handle->ActiveInHierarchy(); };
    return Launch(std::move(entry));
}

// owned stays false here, so OwnerGone never ends this routine and StopWhere passes it over.
RoutineId RoutineScheduler::Start(Routine routine)
{
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    return Launch(std::move(entry));
}

RoutineId RoutineScheduler::Launch(std::unique_ptr<Entry> entry)
{
    if (!entry->handle)
        return 0;
    entry->id = ++_lastId;
    Entry& ref = *entry;
    // Stored before the first resume, so the routine can already be found while it runs. It may
    // start others and make the vector grow; ref stays good because the entry itself lives on the
    // heap.
    _entries.push_back(std::move(entry));
    if (!Resume(ref))
    {
        ref.stopped = true;
        return 0;
    }
    return ref.id;
}

// Follows the chain of awaited children down to the one whose wait really counts. The routines
// above it are all waiting for a child.
Routine::CoroutineHandle RoutineScheduler::Innermost(Routine::CoroutineHandle handle)
{
    while (handle.promise().wait == Routine::WaitKind::Child && handle.promise().child)
        handle = handle.promise().child;
    return handle;
}

// Resumes the leaf, then loops as long as routines finish: each finished child is destroyed and
// its parent resumed, all within the same frame. It ends when the leaf reaches a new wait, the
// outermost routine is done, or the routine was stopped while running.
bool RoutineScheduler::Resume(Entry& entry)
{
    entry.running = true;
    Routine::CoroutineHandle leaf = Innermost(entry.handle);
    leaf.promise().wait = Routine::WaitKind::None;
    leaf.resume();
    while (!entry.stopped)
    {
        leaf = Innermost(entry.handle);
        if (!leaf.done())
        {
            // Marks the wait as set in this frame so that Tick leaves it alone until the next: set
            // in frame 10, first checked in frame 11.
            leaf.promise().waitFrame = _runtime.GetClock().FrameCount();
            break;
        }
        if (leaf == entry.handle)
        {
            entry.running = false;
            return false;
        }
        // A child finished: drop it and let its parent go on.
        Routine::CoroutineHandle parent = entry.handle;
        while (parent.promise().child != leaf)
            parent = parent.promise().child;
        // The child goes before its parent continues, so its locals are already gone. The handle
        // must be cleared too, or the parent's promise would destroy it a second time.
        parent.promise().child.destroy();
        parent.promise().child = {};
        parent.promise().wait = Routine::WaitKind::None;
        parent.resume();
    }
    entry.running = false;
    return !entry.stopped;
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const
{
    if (!entry.owned)
        return false;
    return entry.ownerLife.expired() || !entry.ownerActive || !entry.ownerActive();
}

void RoutineScheduler::Tick(float dt)
{
    const TimeScale& scale = _runtime.Service<TimeScale>();
    long long frame = _runtime.GetClock().FrameCount();
    // Routines started during the pass are appended behind this count and wait for the next pass.
    // Stopping only marks entries, so the indices hold.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Entry& entry = *_entries[i];
        if (entry.stopped)
            continue;
        if (OwnerGone(entry))
        {
            entry.stopped = true;
            continue;
        }
        auto& promise = Innermost(entry.handle).promise();
        bool ready = false;
        if (promise.waitFrame != frame)
        {
            // A condition that throws does so here, outside the coroutine body, so
            // unhandled_exception does not see it. The whole routine ends, awaiting parents
            // included.
            try
            {
                switch (promise.wait)
                {
                case Routine::WaitKind::Seconds:
                    // With 0.5 left and steps of 0.2 this goes 0.3, 0.1, -0.1 and is ready on the
                    // third pass. The overshoot is not carried into the next wait.
                    promise.remaining -= scale.Scaled(dt, false);
                    ready = promise.remaining <= 0.0f;
                    break;
                case Routine::WaitKind::RealtimeSeconds:
                    promise.remaining -= dt;
                    ready = promise.remaining <= 0.0f;
                    break;
                case Routine::WaitKind::Until:
                    ready = !promise.predicate || promise.predicate();
                    break;
                case Routine::WaitKind::While:
                    ready = !promise.predicate || !promise.predicate();
                    break;
                // The frame check above has already made these wait, so nothing is left to test.
                case Routine::WaitKind::NextFrame:
                case Routine::WaitKind::None:
                case Routine::WaitKind::Child:
                    ready = true;
                    break;
                }
            }
            catch (const std::exception& e)
            {
                Log::Error("Exception in routine: {0}", e.what());
                entry.stopped = true;
                continue;
            }
        }
        if (ready && !Resume(entry))
            entry.stopped = true;
    }
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : _entries)
        if (entry->stopped && !entry->running)
            finished.push_back(std::move(entry));
    // The moves above left null pointers behind; they must be gone before any destructor below can
    // search the list.
    std::erase_if(_entries, [](const auto& entry) { return !entry; });
    // Destroyed last: a routine's locals may stop other routines while they are destroyed.
    for (auto& entry : finished)
        if (entry->handle)
            std::exchange(entry->handle, {}).destroy();
}

// A running routine is only marked, because a coroutine's frame must not be destroyed while it
// executes; Resume sees the mark and Tick destroys it later. Otherwise the handle is emptied
// before the destroy, so the cleanup in Tick does not destroy it again.
bool RoutineScheduler::StopRoutine(RoutineId id)
{
    for (auto& entry : _entries)
        if (entry->id == id && !entry->stopped)
        {
            entry->stopped = true;
            if (!entry->running && entry->handle)
                std::exchange(entry->handle, {}).destroy();
            return true;
        }
    return false;
}

// Collects the ids first, since destroying a frame may run code that changes the list. Entries
// with an expired owner are skipped because a new object may have the same address as the dead
// one.
int RoutineScheduler::StopWhere(const void* ownerKey)
{
    std::vector<RoutineId> ids;
    for (auto& entry : _entries)
        if (entry->owned && entry->ownerKey == ownerKey && !entry->stopped && !entry->ownerLife.expired())
            ids.push_back(entry->id);
    for (RoutineId id : ids)
        StopRoutine(id);
    return static_cast<int>(ids.size());
}

int RoutineScheduler::StopAllRoutines(const Component& owner)
{
    return StopWhere(&owner);
}

int RoutineScheduler::StopAllRoutines(const GameObject& owner)
{
    return StopWhere(&owner);
}

// A routine whose owner is gone reads as not running even before Tick has marked it.
bool RoutineScheduler::IsRunning(RoutineId id) const
{
    for (const auto& entry : _entries)
        if (entry->id == id)
            return !entry->stopped && !OwnerGone(*entry);
    return false;
}

int RoutineScheduler::RunningCount() const
{
    int count = 0;
    for (const auto& entry : _entries)
        if (!entry->stopped && !OwnerGone(*entry))
            ++count;
    return count;
}

} // namespace Engine
