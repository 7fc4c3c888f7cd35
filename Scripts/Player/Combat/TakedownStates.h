#pragma once

#include "Scripts/Combat/Health/ITakedownable.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/States/GroundedState.h"

namespace varnel {

/// Sneaking on the ground. The takedown button shows while the stealth candidate stands within
/// `GroundedTakedownRadius` (in 3D); pressing it walks the player to just behind that enemy, which is prepared and
/// stands surprised, and arriving there picks the Takedown1 pair and raises the graph's "takedown" flag.
class StealthGroundedState : public GroundedState {
public:
    [[nodiscard]] static constexpr std::string_view TakedownTrigger() { return "takedown"; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnDrawGizmos() override;

private:
    void MoveToVictim();
    /// Ends the walk to the victim, if any, and lets a victim not yet handed over go.
    void EndWalk();
    void ShowTakedownButton(bool show) const;
    [[nodiscard]] Handle<SceneObject> takedownButtonGO() const { return ValueOf(_takedownButton); }

    Param<Handle<TransformVariable>> _enemyTarget;
    Param<Handle<TransformVariable>> _takedownButton;
    Param<Handle<BoolVariable>> _takedownButtonPressed;
    Param<Handle<TransformVariable>> _victim;
    bool mIsMovingToAttack = false;
    /// Prepared by the press and not yet handed to the takedown state.
    Handle<ITakedownable> mPrepared;

    VARNEL_CLASS(StealthGroundedState, GroundedState, _enemyTarget, _takedownButton, _takedownButtonPressed, _victim)
};

/// Plays the attacker's half of the chosen pair and takes the victim down at once; the victim plays its half and
/// dies at its end.
class StealthTakedownState : public StateBase {
protected:
    void OnEnter() override;

private:
    Param<Handle<TransformVariable>> _victim;

    VARNEL_CLASS(StealthTakedownState, StateBase, _victim)
};

/// The takedown from a grapple point: a jump along an arc towards the victim until the first clip of the attacker's
/// sequence ends, then the victim is taken down and the player closes onto it over `_duration` seconds and settles
/// on the ground below. It finishes once both that approach and the whole animation are over. The arc's shape
/// depends only on its two ends.
class JumpTakedownState : public StateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

private:
    void OnFirstClipEnd(std::size_t clip);
    void StopListening();
    void Settle();

    /// Seconds.
    float _initialJumpDuration = 0.5f;
    float _duration = 0.2f;
    /// Metres: x towards the victim, y up, from where the jump starts.
    Vec2 _initialTargetJump{2, 1};
    Param<Handle<TransformVariable>> _victim;

    Vec3 mInitialPos = kZero;
    Vec3 mTargetPos = kZero;
    float mElapsedTime = 0;
    bool mIsJumping = false;
    bool m_animationFinished = false;
    Handle<AnimationState> m_listened;
    Subscription m_endSubscription{};
    /// Prepared on entering and not yet taken down.
    Handle<ITakedownable> mPrepared;

    VARNEL_CLASS(JumpTakedownState, StateBase, _initialJumpDuration, _duration, _initialTargetJump, _victim)
};

} // namespace varnel
