/*
 * Queues walking, sequence and knock-back commands on the AIController found on the component's
 * own object. Each of the three entry points looks the controller up afresh and checks the
 * references it needs. If one is missing, it logs an error naming the object and queues nothing.
 * Nothing is moved here directly, as the commands do the work once the controller runs them.
 */
#include "Scripts/Development/Enemy/NewCommandTester.h"

#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/CommandSequence.h"
#include "Scripts/Enemy/AI/Commands/Fighting/PlayRootlikeAnimationCommand.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {
VARNEL_REGISTER(NewCommandTester)

void NewCommandTester::MoveAndPlayAnimation() {
    const Handle<AIController> controller = GetComponent<AIController>();
    if (!controller || !_targetPosition || !_movementAnimation) {
        Log::Error("{} needs an AIController, a target and a movement animation", Owner().Name());
        return;
    }
    const AnimationTransition& walk = _movementAnimation->Transition();
    // Both kinds of walk take these from MovementCommand's defaults, so a change there reaches
    // this test too.
    constexpr float kStop = MovementCommand::kDefaultStoppingDistance;
    constexpr float kSpeed = MovementCommand::kDefaultMaxSpeed;
    constexpr float kTurn = MovementCommand::kDefaultRotationSpeed;
    // The second command gets the position as read at this call, not when its turn comes in the
    // queue.
    if (_moveToTransform)
        controller->EnqueueCommand(
            std::make_shared<MoveToTransformCommand>(_targetPosition, walk, 0.0f, kStop, kSpeed, false, true, kTurn));
    else
        controller->EnqueueCommand(
            std::make_shared<MoveToPositionCommand>(_targetPosition->Position(), walk, kStop, kSpeed, true, kTurn));
}

void NewCommandTester::RunSequence() {
    const Handle<AIController> controller = GetComponent<AIController>();
    if (!controller || !_sequence) {
        Log::Error("{} needs an AIController and a command sequence", Owner().Name());
        return;
    }
    _sequence->EnqueueOn(*controller);
}

void NewCommandTester::KnockBack() {
    const Handle<AIController> controller = GetComponent<AIController>();
    if (!controller || !_knockbackAttack) {
        Log::Error("{} needs an AIController and a knock-back attack", Owner().Name());
        return;
    }
    // The direction is fixed when the command is queued: an enemy facing (0, 0, 1) is sent towards
    // (0, 0, -1), even if it turns before the command runs.
    controller->EnqueueCommand(std::make_shared<PlayRootlikeAnimationCommand>(Handle<SceneObject>::FromId(Owner().Id()),
                                                                              -Owner().Forward(), _knockbackAttack));
}

} // namespace varnel
