#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Objects/Event.h"

namespace varnel {

class AnimationComponent;

/// The playback of one transition on one AnimationComponent, which owns it for as long as it lives itself.
/// Only the current state raises events, each once and in order however long the frame. Every Play drops the
/// subscriptions and added events of the state it replaces and of the one it returns: subscribe after playing.
class AnimationState : public Object {
public:
    AnimationState(AnimationComponent& player, AnimationTransition transition);

    /// At the end of a clip or a whole sequence, and of every pass of what loops.
    Event<> OnEnd;
    /// At the end of each clip of a sequence, with its index.
    Event<std::size_t> OnClipEnd;
    /// Calls back whenever playback passes that normalized time (0..1), while `owner` lives.
    void AddEvent(float normalizedTime, const Object* owner, std::function<void()> callback);

    [[nodiscard]] const AnimationTransition& Transition() const { return _transition; }
    [[nodiscard]] AnimationKind Kind() const { return _transition.Kind(); }
    /// Absent for a mixer or a sequence.
    [[nodiscard]] Handle<AnimationClip> Clip() const { return _transition.clip; }
    [[nodiscard]] bool IsCurrent() const;
    /// A sequence never counts as looping, though its last clip may go on looping after the end.
    [[nodiscard]] bool IsLooping() const;
    [[nodiscard]] bool HasEnded() const { return !IsLooping() && _time >= 1; }

    /// 1 is the end of the clip or of the whole sequence; it keeps counting beyond.
    [[nodiscard]] float NormalizedTime() const { return static_cast<float>(_time); }
    /// Raises none of the events in between. A jump back is smoothed by the transition's fade.
    void SetNormalizedTime(float time);

    /// Seconds of one pass at speed 1.
    [[nodiscard]] float Length() const;
    [[nodiscard]] float Speed() const { return _speed; }
    /// Until the next Play. Less than 0 counts as 0.
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    /// Sets the speed at which one pass takes that long; ignored unless above 0.
    void SetDuration(float seconds);

    /// A mixer's parameter; a linear one has only x. The pose follows within a moment, so that steps do not show.
    [[nodiscard]] Vec2 Parameter() const { return _parameter; }
    void SetParameter(Vec2 parameter) { _parameter = parameter; }
    void SetParameter(float parameter) { _parameter = {parameter, 0}; }

    [[nodiscard]] Pose Sample() const;

private:
    friend class AnimationComponent;

    struct AddedEvent {
        float time;
        ObjectId owner;
        std::function<void()> callback;
    };

    /// Something that this frame passed. At the same time, the order of the kinds holds.
    struct Cue {
        enum class Kind { Method, Added, ClipEnd, End };

        double time;
        Kind kind;
        std::size_t index = 0;
        const AnimationEvent* event = nullptr;
    };

    void Seek(double time);
    void DropListeners();
    void Advance(float seconds);
    void AdvanceAndRaise(float seconds);
    void FollowParameter(float seconds);
    void WeighMixer();

    void CollectCues(double from);
    void CollectSequenceCues(double from);
    void Collect(Cue cue, double from, double period);
    void Raise(const Cue& cue);

    [[nodiscard]] const AnimationClip& LeadingClip() const;
    [[nodiscard]] Pose SampleMixer() const;
    [[nodiscard]] Pose SampleSequence() const;

    AnimationComponent& _player;
    const AnimationTransition _transition;
    double _time = 0;
    float _speed = 1;
    bool _isAtSeekPoint = true;
    /// Changes when the cues collected so far no longer apply.
    unsigned _seekCount = 0;
    Vec2 _parameter{0, 0};
    Vec2 _shownParameter{0, 0};
    std::vector<float> _weights;
    std::vector<AddedEvent> _addedEvents;
    std::vector<Cue> _cues;
};

} // namespace varnel
