/*
 * Runs coroutines from the world's phases. Start takes a routine's first step at once; from then
 * on the wait stored in its stack names the phase and the limits that ResumeDue checks before
 * going on. The scheduler owns the routines and handles only watch them, so a dropped routine
 * reads as not running. Stopping sets a flag, and the coroutine's frame with its locals is
 * destroyed later, by DropEnded or as routines close.
 */
#include "Engine/Loop/Routines.h"

#include "Engine/Loop/Time.h"

namespace varnel {

struct detail::RunningRoutine {
    [[nodiscard]] bool IsRunning() const { return !isStopped && owner.Resolve(); }

    Routine root;
    ObjectId owner;
    // False for StartTask and CallAfter, whose work StopRoutines leaves running.
    bool stopsOnRequest = false;
    TaskStack stack;
    bool isStopped = false;
};

namespace {

using detail::RunningRoutine;
using Moment = detail::Wait::Moment;

class Scheduler : public Object {
public:
    Scheduler() {
        World::On(Phase::Routines).Subscribe(this, [this] { ResumeDue(Moment::Routines); });
        World::On(Phase::EndOfFrame).Subscribe(this, [this] { ResumeDue(Moment::EndOfFrame); });
        World::On(Phase::AfterPhysicsStep).Subscribe(this, [this] { ResumeDue(Moment::PhysicsStep); });
        // The list is emptied before the old routines are destroyed, so a local's destructor that
        // reaches the scheduler finds a valid, empty list.
        World::On(Phase::CloseRoutines).Subscribe(this, [this] { std::exchange(_routines, {}); });
    }

    RoutineHandle Start(const Object& owner, Routine root, bool stopsOnRequest) {
        if (World::IsClosing())
            return {};
        const auto routine = std::make_shared<RunningRoutine>(std::move(root), owner.Id(), stopsOnRequest);
        routine->stack.innermost = &routine->root.Promise();
        // The promise keeps this address, so a RunningRoutine must stay where it was allocated.
        routine->root.Promise().stack = &routine->stack;
        // Listed before its first step, so that StopRoutines called from within that step finds
        // it.
        _routines.push_back(routine);
        RunGuarded(owner, [&] { Resume(*routine); });
        return RoutineHandle(routine);
    }

    void Stop(const Object& owner) {
        for (const auto& routine : _routines)
            if (routine->owner == owner.Id() && routine->stopsOnRequest)
                routine->isStopped = true;
    }

private:
    void ResumeDue(Moment moment) {
        // By index up to the count at the start: a routine may start others, which grows and may move the vector.
        for (std::size_t i = 0, count = _routines.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
            // Refers to the heap object, not the vector's slot, so it survives a reallocation.
            RunningRoutine& routine = *_routines[i];
            try {
                if (routine.IsRunning() && IsDue(routine.stack.wait, moment))
                    Resume(routine);
            } catch (const std::exception&) {
                // A wait condition can throw before Resume is entered; unflagged, it would be
                // tested again every frame.
                routine.isStopped = true;
                LogCallbackFailure(routine.owner);
            }
        }
        DropEnded();
    }

    // Limits that a wait leaves at their defaults pass at once. Seconds(2) begun in frame 10 at
    // game time 5 is due from frame 11 on, once the time reaches 6.999999.
    static bool IsDue(const detail::Wait& wait, Moment moment) {
        const Clock& clock = Service<Clock>();
        return wait.moment == moment && clock.frame > wait.afterFrame && clock.now >= wait.gameTime &&
               clock.realNow >= wait.realTime && (!wait.condition || wait.condition(wait.context));
    }

    /// Resumes the innermost task, and each outer one in turn as the task it awaits finishes.
    static void Resume(RunningRoutine& routine) {
        detail::TaskPromiseBase* task = routine.stack.innermost;
        while (task && routine.IsRunning()) {
            // Set before resuming, because the task may await another, which then becomes the
            // innermost.
            routine.stack.innermost = task;
            task->coroutine.resume();
            if (!task->coroutine.done())
                return;
            task = task->awaiter;
        }
        routine.isStopped = true;
        // Only the root's failure is left to report: an inner task's is rethrown inside its
        // awaiter.
        if (routine.root.Promise().failure)
            std::rethrow_exception(routine.root.Promise().failure);
    }

    // One at a time and by index, because a routine's locals may start or stop others as they are destroyed.
    void DropEnded() {
        for (std::size_t i = 0; i < _routines.size();) {
            if (_routines[i]->IsRunning()) {
                ++i;
                continue;
            }
            // Destroyed at the end of this pass, after the erase, so its locals' destructors see a
            // consistent list. The index stays, as the next routine has moved into this slot.
            const auto ended = std::move(_routines[i]);
            _routines.erase(_routines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

Routine DelayedCall(float seconds, std::function<void()> callback) {
    // Even with 0 seconds the callback waits for the next frame.
    co_await Seconds(seconds);
    callback();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock())
        routine->isStopped = true;
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    return Service<Scheduler>().Start(owner, std::move(routine), true);
}

RoutineHandle StartTask(const Object& owner, Task<> task) {
    return Service<Scheduler>().Start(owner, std::move(task), false);
}

RoutineHandle CallAfter(const Object& owner, float seconds, std::function<void()> callback) {
    return StartTask(owner, DelayedCall(seconds, std::move(callback)));
}

void StopRoutines(const Object& owner) {
    // Looks the scheduler up without creating one.
    if (auto* scheduler = FindService<Scheduler>())
        scheduler->Stop(owner);
}

} // namespace varnel
