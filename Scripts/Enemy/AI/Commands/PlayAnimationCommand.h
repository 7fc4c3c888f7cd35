#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

namespace varnel {

class AnimationComponent;
class AnimationState;

/// Plays one animation on the enemy, and ends in one of three ways: at the animation's end (`waitForEnd`), after
/// `fixedDuration` seconds of game time with the animation stretched to fit, or on its first step (neither).
/// A missing animation component or transition logs an error and ends the command, with success, on its next tick.
class PlayAnimationCommand : public CommandBase {
public:
    /// Seconds an enemy's animation fades in and out unless told otherwise.
    static constexpr float kDefaultFadeSeconds = 0.25f;

    PlayAnimationCommand() = default;
    PlayAnimationCommand(AnimationTransition animTransition, float inFadeDuration, float outFadeDuration,
                         bool waitUntilAnimationEnds);
    PlayAnimationCommand(AnimationTransition animTransition, float fixedAnimDuration, float inFadeDuration,
                         float outFadeDuration);

    /// "PlayAnimation " and the playing clip's name; no name before it plays or for a mixer.
    [[nodiscard]] std::string CommandName() const override;

    AnimationTransition transition;
    /// Seconds.
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool waitForEnd = false;
    /// Seconds; none unless above 0.
    float fixedDuration = 0;

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;
    /// However it ends, the command stops listening for the animation's end.
    void EndCommand(bool success) override;

private:
    void OnAnimationEnd();

    float timer = 0;
    Handle<AnimationComponent> animationComponent;
    Handle<AnimationState> animState;

    VARNEL_CLASS(PlayAnimationCommand, CommandBase)
};

} // namespace varnel
