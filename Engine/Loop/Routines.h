#pragma once

#include "Engine/Loop/Waits.h"
#include "Engine/Objects/Object.h"

#include <functional>
#include <memory>

namespace varnel {
namespace detail {
struct RunningRoutine;
}

/// Refers to a started routine without keeping it alive. The default refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    [[nodiscard]] bool IsRunning() const;
    /// The routine is never resumed again. It may stop itself; it then runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> _routine;
};

/// Runs the routine's first step at once and the rest from the frame loop. It stops when its owner is destroyed or
/// calls StopRoutines; a component's routines also stop when its object is deactivated. An exception is logged.
RoutineHandle StartRoutine(const Object& owner, Routine routine);

/// The same for work that must reach its end, such as a save: only the owner's destruction stops it.
RoutineHandle StartTask(const Object& owner, Task<> task);

/// Calls back once after that much game time, unless the owner is gone or the handle stopped.
RoutineHandle CallAfter(const Object& owner, float seconds, std::function<void()> callback);

void StopRoutines(const Object& owner);

} // namespace varnel
