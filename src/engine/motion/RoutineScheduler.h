#pragma once
// Runs the routines of a runtime after each frame's updates. Every routine has an owner (a
// component or an object; none for runtime-wide ones): when the owner is destroyed or its
// object is deactivated, the routine ends on the spot — its frame is destroyed and nothing of
// it runs again.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class Runtime;
class Component;
class GameObject;

using RoutineId = unsigned long long;

class RoutineScheduler : public EngineService
{
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait now. Returns 0 when it is already over, or when the
    // owner cannot run routines (destroyed or inactive, which is logged).
    RoutineId Start(Component& owner, Routine routine);
    RoutineId Start(GameObject& owner, Routine routine);
    RoutineId Start(Routine routine);

    // True when it was running. A routine may stop itself; it ends at its next wait.
    bool StopRoutine(RoutineId id);
    int StopAllRoutines(const Component& owner);
    int StopAllRoutines(const GameObject& owner);
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

    // One pass: ends orphaned routines and resumes those whose wait is over.
    void Tick(float dt);

private:
    struct Entry
    {
        RoutineId id = 0;
        Routine::CoroutineHandle handle;
        const void* ownerKey = nullptr;
        std::weak_ptr<char> ownerLife;
        std::function<bool()> ownerActive;
        bool owned = false;
        bool stopped = false;
        bool running = false;
    };

    RoutineId Launch(std::unique_ptr<Entry> entry);
    bool OwnerGone(const Entry& entry) const;
    // Resumes the innermost routine, finishes completed children; false once the routine is over.
    bool Resume(Entry& entry);
    static Routine::CoroutineHandle Innermost(Routine::CoroutineHandle handle);
    int StopWhere(const void* ownerKey);

    Runtime& _runtime;
    std::vector<std::unique_ptr<Entry>> _entries;
    RoutineId _lastId = 0;
    Subscription _afterUpdate;
};

} // namespace Engine
