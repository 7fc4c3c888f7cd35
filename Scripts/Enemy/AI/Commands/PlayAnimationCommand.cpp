/*
 * Starts one animation and decides when it counts as over, by its end event, by a timer, or by
 * both. InitializeCommand plays it and subscribes if needed, ExecuteCommand runs the timer, and
 * EndCommand drops the subscription.
 */
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

#include <utility>

namespace varnel {

VARNEL_REGISTER(PlayAnimationCommand)

PlayAnimationCommand::PlayAnimationCommand(AnimationTransition animTransition, float inFadeDuration,
                                           float outFadeDuration, bool waitUntilAnimationEnds)
    : transition(std::move(animTransition)),
      fadeInDuration(inFadeDuration),
      fadeOutDuration(outFadeDuration),
      waitForEnd(waitUntilAnimationEnds),
      fixedDuration(-1) {}

// Waiting is on here too, so the end event and the timer both run and whichever comes first
// completes the command.
PlayAnimationCommand::PlayAnimationCommand(AnimationTransition animTransition, float fixedAnimDuration,
                                           float inFadeDuration, float outFadeDuration)
    : transition(std::move(animTransition)),
      fadeInDuration(inFadeDuration),
      fadeOutDuration(outFadeDuration),
      waitForEnd(true),
      fixedDuration(fixedAnimDuration) {}

std::string PlayAnimationCommand::CommandName() const {
    const bool hasClip = animState && animState->Clip();
    return fmt::format("PlayAnimation {}", hasClip ? animState->Clip()->Name() : "");
}

bool PlayAnimationCommand::InitializeCommand(AIController& controller) {
    animationComponent = controller.GetComponent<AnimationComponent>();
    if (!animationComponent) {
        varnel::Log::Error("{} has no animation component to play with", controller.Owner().Name());
        isComplete = true;
        return false;
    }
    if (!transition) {
        varnel::Log::Error("PlayAnimationCommand has null transition!");
        isComplete = true;
        return false;
    }
    animState = animationComponent->Play(transition, fadeInDuration);
    if (!animState) {
        isComplete = true;
        return false;
    }
    // The other constructor leaves -1 here, which keeps the animation's own length.
    if (fixedDuration > 0)
        animState->SetDuration(fixedDuration);
    if (waitForEnd)
        animState->OnEnd.Subscribe(this, &PlayAnimationCommand::OnAnimationEnd);
    return true;
}

bool PlayAnimationCommand::ExecuteCommand(AIController&) {
    // Only the end event may finish this case. Without the return, the timer would already have
    // reached a duration of 0 or -1 on the first step.
    if (waitForEnd && fixedDuration <= 0)
        return true;
    timer += Time::Delta();
    // With a duration of 0.5 and frames of 0.2 seconds, the third step completes the command.
    if (timer >= fixedDuration)
        isComplete = true;
    return true;
}

void PlayAnimationCommand::OnAnimationEnd() {
    isComplete = true;
}

void PlayAnimationCommand::EndCommand(bool success) {
    // The subscription holds a pointer to this command, so it must not outlast it. The state is
    // null when nothing was played.
    if (animState)
        animState->OnEnd.Unsubscribe(this);
    CommandBase::EndCommand(success);
}

} // namespace varnel
