#pragma once

#include "Scripts/Player/Swing/AerialState.h"

namespace varnel {

class AnimationDictionarySO;
class CustomPendulum;
class WebShooterManager;
class WebSwingOptimalPointCalculator;

/// The base of the states on the web line: each physics step it advances the pendulum and asks for the release,
/// through `_releaseSwing`, when the swing button is let go, the rope is more than 85 degrees from straight down, or
/// the player has risen to the height where the web attaches; otherwise, beside a wall, it offers the wall run. The
/// rope length holds after animation every frame. Unset assets are the game's own.
class SwingState : public StateBase {
protected:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    Param<Handle<CustomPendulum>> _customPendulum;
    Param<Handle<BoolVariable>> _swingInputDetected;
    /// Camera-relative movement input; the line's states leave steering to the pendulum.
    Param<Handle<Vector3Variable>> _directionalInput;
    Param<Handle<WebShooterManager>> _webShooterManager;
    /// Raised to ask the graph for the release.
    Param<Handle<BoolVariable>> _releaseSwing;
    Param<Handle<WallDetection>> _wallDetection;
    Param<Handle<WallRun>> _wallRun;

private:
    /// Whether the swing must end this step.
    [[nodiscard]] bool MustRelease(const CustomPendulum& pendulum) const;
    void OfferWallRun() const;

    VARNEL_CLASS(SwingState, StateBase, _customPendulum, _swingInputDetected, _directionalInput, _webShooterManager,
                 _releaseSwing, _wallDetection, _wallRun)
};

/// The web flies: the arm rises with the launcher that the anchor search chose, the line attaches at the building
/// and the arm relaxes again, while the pendulum already swings.
class SwingShootingState : public SwingState {
protected:
    void OnEnter() override;

    Param<Handle<AnimationSO>> _leftSwingAnimation;
    Param<Handle<AnimationSO>> _rightSwingAnimation;
    /// The anchor search that chose the attach point and the hand.
    Param<Handle<WebSwingOptimalPointCalculator>> _pointCalculator;

    VARNEL_CLASS(SwingShootingState, SwingState, _leftSwingAnimation, _rightSwingAnimation, _pointCalculator)
};

/// The swing proper. Leaving it resets the pendulum.
class SwingingState : public SwingState {
protected:
    void OnEnter() override;
    void OnExit() override;

    VARNEL_CLASS(SwingingState, SwingState)
};

/// The flight right after letting go: a release high on the arc while facing up throws the player steeply upwards,
/// every release gets a lift, gravity rests for a while and the flight accelerates along the facing at release.
class SwingReleaseState : public AerialState {
protected:
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;
    [[nodiscard]] bool AirResistance() const override { return false; }

    Param<Handle<AnimationDictionarySO>> _releaseAnimationDictionary;

private:
    /// The release animation; the two that cycle advance with each release that plays one.
    [[nodiscard]] const AnimationTransition* ChooseAnimation(float releaseAngle, bool facingUp);
    void Launch(float releaseAngle, bool facingUp) const;

    static constexpr std::array<std::string_view, 2> kReleaseAnimations{"Jmp_BackAir_Keep", "Jmp_BackAir_Roll_Loop"};
    Vec3 m_xzDirection;
    std::size_t m_releaseAnimationIndex = 0;

    VARNEL_CLASS(SwingReleaseState, AerialState, _releaseAnimationDictionary)
};

} // namespace varnel
