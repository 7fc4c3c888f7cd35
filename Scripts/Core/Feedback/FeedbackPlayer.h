#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace varnel {

class FeedbackPlayer;
class Image;

/// One effect that a feedback player plays: a small, self-contained flourish that tells the player something
/// happened. Feedbacks run on their player's object, so they stop with it.
class Feedback : public Object {
public:
    virtual void Play(FeedbackPlayer& player) = 0;
    /// Ends the effect at once, leaving nothing of it on screen.
    virtual void Stop() {}

    VARNEL_CLASS(Feedback, Object)
};

/// Trembles the main view through the scene's camera brain. Without one it does nothing.
class CameraShakeFeedback : public Feedback {
public:
    void Play(FeedbackPlayer& player) override;

    /// Real seconds.
    float duration = 0.2f;
    /// Metres at the start; it dies away to nothing.
    float amplitude = 0.1f;
    /// Trembles a second.
    float frequency = 25;

    VARNEL_CLASS(CameraShakeFeedback, Feedback, duration, amplitude, frequency)
};

/// Shows a full-screen image in `color` and fades it out over `duration` game seconds, then switches it off. A flash
/// replaces one under way. Without an image it does nothing.
class ScreenFlashFeedback : public Feedback {
public:
    void Play(FeedbackPlayer& player) override;
    void Stop() override;

    /// Its object is switched on for the flash only.
    Handle<Image> image;
    /// Its alpha is where the flash starts.
    Color color{1, 0, 0, 0.4f};
    float duration = 0.3f;

private:
    Routine Fade() const;

    RoutineHandle _fade;

    VARNEL_CLASS(ScreenFlashFeedback, Feedback, image, color, duration)
};

/// A configured list of feedbacks, played together on demand. Disabling it stops them all.
class FeedbackPlayer : public Component {
public:
    /// Plays every feedback, in order.
    void PlayFeedbacks();

    std::vector<std::unique_ptr<Feedback>> feedbacks;

private:
    void OnDisable() override;

    VARNEL_CLASS(FeedbackPlayer, Component, feedbacks, PlayFeedbacks)
};

} // namespace varnel
