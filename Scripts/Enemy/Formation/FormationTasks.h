#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {

class AgentLinkMover;
class AnimationComponent;
class AnimationState;
class IFormationUnit;

/// Sets a directional mixer by where `target` lies from `body`, in the body's own frame: x to the right, y ahead.
void SteerMixerTowards(AnimationState& mixer, const SceneObject& body, Vec3 target);
/// The state when it is a directional mixer; absent otherwise.
[[nodiscard]] Handle<AnimationState> AsDirectionalMixer(Handle<AnimationState> state);

/// The formation tasks work on the agent's IFormationUnit.
///
/// Walks the unit to its formation slot, steering the movement mixer by the slot's direction, and ends with success
/// there. A slot that changes on the way is headed for at once. Over a navigation link it plays the jump's start and
/// end (transitions 0 and 1 of `_jumpAnimation`) and walks on.
class MoveFormationUnit : public ActionTask {
private:
    void OnInit() override;
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
    void PlayMovement();
    void OnLinkStart();
    void OnLinkEnd();
    /// The landing is listened to once, until it ends or the task stops.
    void StopListeningToLanding();

    Param<Handle<AnimationSO>> _jumpAnimation;
    Param<Handle<AnimationSO>> _movementAnimation;
    Handle<IFormationUnit> _unit;
    Handle<AgentLinkMover> _linkMover;
    Handle<AnimationComponent> _animation;
    Handle<AnimationState> mState;
    Handle<AnimationState> mLanding;

    VARNEL_CLASS(MoveFormationUnit, ActionTask, _jumpAnimation, _movementAnimation)
};

/// Plays a directional mixer and keeps it facing the formation slot, without moving the unit. Never ends by itself.
class PlayMixerRelativeToFormationTarget : public ActionTask {
private:
    void OnExecute() override;
    void OnUpdate() override;

    Param<Handle<AnimationSO>> _animation;
    Handle<IFormationUnit> _unit;
    Handle<AnimationState> mState;

    VARNEL_CLASS(PlayMixerRelativeToFormationTarget, ActionTask, _animation)
};

} // namespace varnel
