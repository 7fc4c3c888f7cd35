#include "Scripts/Core/Feedback/FeedbackPlayer.h"

#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Graphics/Image.h"

namespace varnel {

VARNEL_REGISTER(Feedback)
VARNEL_REGISTER(CameraShakeFeedback)
VARNEL_REGISTER(ScreenFlashFeedback)
VARNEL_REGISTER(FeedbackPlayer)

namespace {

/// The brain sits on the main camera; searching the whole scene for it on every blow stalls the frame.
Handle<CameraBrain> MainBrain() {
    if (const Handle<SceneObject> camera = Scenes().FindWithTag("MainCamera"))
        if (const Handle<CameraBrain> brain = camera->GetComponent<CameraBrain>())
            return brain;
    return Scenes().FindComponent<CameraBrain>();
}

} // namespace

void CameraShakeFeedback::Play(FeedbackPlayer&) {
    if (const Handle<CameraBrain> brain = MainBrain())
        brain->Shake(duration, amplitude, frequency);
}

void ScreenFlashFeedback::Play(FeedbackPlayer& player) {
    if (!image)
        return;
    _fade.Stop();
    _fade = player.StartRoutine(Fade());
}

void ScreenFlashFeedback::Stop() {
    _fade.Stop();
    if (image)
        image->Owner().SetActive(false);
}

Routine ScreenFlashFeedback::Fade() const {
    image->Owner().SetActive(true);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        if (image)
            image->color = color.WithAlpha(color.a * (1 - elapsed / duration));
        co_await NextFrame();
    }
    if (image)
        image->Owner().SetActive(false);
}

void FeedbackPlayer::PlayFeedbacks() {
    for (const std::unique_ptr<Feedback>& feedback : feedbacks)
        if (feedback)
            feedback->Play(*this);
}

// Its routines end with it, so a flash cut short would otherwise stay on screen when it comes back.
void FeedbackPlayer::OnDisable() {
    for (const std::unique_ptr<Feedback>& feedback : feedbacks)
        if (feedback)
            feedback->Stop();
}

} // namespace varnel
