/*
 * Plays one transition: moves a normalized clock forward, raises what the clock has passed and
 * computes the pose at the present time. AdvanceAndRaise moves the shown mixer parameter, then the
 * clock, gathers events and ends within that step as cues, and delivers them in time order.
 * Advance alone moves the clock silently. Sample only reads the clock and the weights, so it shows
 * the state as the last advance or seek left it.
 */
#include "Engine/Animation/Clips/AnimationState.h"

#include "Engine/Animation/AnimationComponent.h"

#include <numeric>

namespace varnel {
namespace {

/// Seconds in which a mixer's pose covers most of the way to a new parameter.
constexpr float kParameterLag = 0.07f;
// Also the distance at which the shown parameter snaps to the requested one, which ends the
// approach and its reweighing.
constexpr float kNegligibleWeight = 0.001f;

} // namespace

// The size comes from the member because the argument has been moved from; this relies on
// _transition being declared before _weights.
AnimationState::AnimationState(AnimationComponent& player, AnimationTransition transition)
    : _player(player), _transition(std::move(transition)), _weights(_transition.mixer.size()) {
    WeighMixer();
}

// Keeps the owner's id instead of the pointer, so that Raise can tell whether it still lives. The
// owner must not be null.
void AnimationState::AddEvent(float normalizedTime, const Object* owner, std::function<void()> callback) {
    _addedEvents.push_back({normalizedTime, owner->Id(), std::move(callback)});
}

bool AnimationState::IsCurrent() const {
    return _player.CurrentState().Get() == this;
}

bool AnimationState::IsLooping() const {
    const auto loops = [](const MixerClip& entry) { return entry.clip->IsLooping(); };
    return Clip() ? Clip()->IsLooping() : std::ranges::any_of(_transition.mixer, loops);
}

void AnimationState::SetNormalizedTime(float time) {
    // The player is told while the clock still holds the old time.
    if (time < _time && IsCurrent())
        _player.SmoothOverJump();
    Seek(time);
}

float AnimationState::Length() const {
    if (Clip())
        return Clip()->Length();
    // Mixed clips keep in step at their mean cadence.
    float cadence = 0;
    // With weights of 0.5 on clips of 1 s and 2 s, the cadence is 0.5 + 0.25 = 0.75 and one pass
    // takes 1.33 s.
    for (std::size_t i = 0; i < _weights.size(); ++i)
        cadence += _weights[i] / _transition.mixer[i].clip->Length();
    // Without a mixer there are no weights, so the sum for a sequence starts from 0.
    float length = cadence > 0 ? 1 / cadence : 0;
    for (const SequenceClip& entry : _transition.sequence)
        length += entry.Length();
    return length;
}

void AnimationState::SetDuration(float seconds) {
    if (seconds > 0)
        _speed = Length() / seconds;
}

void AnimationState::Seek(double time) {
    _time = std::max(time, 0.0);
    _isAtSeekPoint = true;
    // Tells a running AdvanceAndRaise that its remaining cues belong to a position already left.
    ++_seekCount;
}

void AnimationState::DropListeners() {
    OnEnd.Clear();
    OnClipEnd.Clear();
    _addedEvents.clear();
}

void AnimationState::Advance(float seconds) {
    // The parameter goes first, because a mixer's Length depends on the weights it sets.
    FollowParameter(seconds);
    _time += static_cast<double>(seconds) * _speed / Length();
}

void AnimationState::AdvanceAndRaise(float seconds) {
    // What lies exactly where playback began has not been passed yet.
    constexpr double kJustBefore = 1e-6;
    // Collect leaves out its lower bound, so an event at exactly the starting time needs a start
    // slightly earlier.
    const double from = _isAtSeekPoint ? _time - kJustBefore : _time;
    Advance(seconds);
    _isAtSeekPoint = false;

    CollectCues(from);
    const unsigned seekCount = _seekCount;
    for (const Cue& cue : _cues) {
        // A callback may seek or play something else, and either makes the remaining cues stale.
        if (seekCount != _seekCount || !IsCurrent())
            break;
        Raise(cue);
    }
}

void AnimationState::FollowParameter(float seconds) {
    if (_shownParameter == _parameter)
        return;
    // Right after a seek there is no earlier pose to glide from, so the parameter applies at once.
    const bool snaps = _isAtSeekPoint || Distance(_shownParameter, _parameter) < kNegligibleWeight;
    // The exponential makes the approach independent of the frame rate: 0.07 s covers 63% of the
    // way, in one step or in two.
    _shownParameter = snaps ? _parameter : Lerp(_shownParameter, _parameter, 1 - std::exp(-seconds / kParameterLag));
    WeighMixer();
}

// A clip's weight falls to 0 on the way to every other clip. On a line that is plain interpolation between neighbours.
void AnimationState::WeighMixer() {
    for (std::size_t i = 0; i < _weights.size(); ++i) {
        const Vec2 own = _transition.mixer[i].Point();
        _weights[i] = 1;
        // For clips at 0, 1 and 2 with 0.25 shown, the weights become 0.75, 0.25 and 0. Clips at
        // the same point skip each other, which avoids a division by 0, and end up with equal
        // weights.
        for (const MixerClip& other : _transition.mixer)
            if (const Vec2 way = other.Point() - own; SquaredLength(way) > 0)
                _weights[i] = Clamp(1 - Dot(_shownParameter - own, way) / SquaredLength(way), 0, _weights[i]);
    }
    // The nearest clip always has at least a half.
    const float total = std::accumulate(_weights.begin(), _weights.end(), 0.0f);
    for (float& weight : _weights)
        weight /= total;
}

// Not for a sequence, which has neither weights nor a clip of its own. Among equal weights the
// first clip leads.
const AnimationClip& AnimationState::LeadingClip() const {
    if (_weights.empty())
        return *Clip();
    return *_transition.mixer[static_cast<std::size_t>(std::ranges::max_element(_weights) - _weights.begin())].clip;
}

void AnimationState::CollectCues(double from) {
    using enum Cue::Kind;
    _cues.clear();
    const double period = IsLooping() ? 1 : 0;
    if (Kind() == AnimationKind::Sequence) {
        CollectSequenceCues(from);
    } else {
        // Only the heaviest clip of a mixer contributes events, so an event that several blended
        // clips share is not raised once for each.
        const AnimationClip& clip = LeadingClip();
        for (const AnimationEvent& event : clip.Events())
            Collect({event.time / clip.Length(), Method, _cues.size(), &event}, from, period);
    }
    for (const AnimationEvent& event : _transition.events)
        Collect({event.time, Method, _cues.size(), &event}, from, period);
    for (std::size_t i = 0; i < _addedEvents.size(); ++i)
        Collect({_addedEvents[i].time, Added, i}, from, period);
    Collect({1, End}, from, period);
    // For methods the index is the number of cues collected before, so events at the same time
    // keep the order in which they were collected.
    std::ranges::sort(_cues, {}, [](const Cue& cue) { return std::tuple(cue.time, cue.kind, cue.index); });
}

void AnimationState::CollectSequenceCues(double from) {
    const float total = Length();
    float start = 0;
    for (std::size_t i = 0; i < _transition.sequence.size(); ++i) {
        const SequenceClip& entry = _transition.sequence[i];
        // Only the last clip can repeat its events; the earlier ones are left after one pass.
        const bool goesOn = i + 1 == _transition.sequence.size() && entry.clip->IsLooping();
        // After a clip of 1 s, an event 1.5 s into a second one of 3 s lies at 2.5 / 4 = 0.625. If
        // that last clip loops, the event returns every 3 / 4 = 0.75.
        for (const AnimationEvent& event : entry.clip->Events())
            Collect({(start + event.time / entry.speed) / total, Cue::Kind::Method, _cues.size(), &event}, from,
                    goesOn ? entry.Length() / total : 0);
        start += entry.Length();
        Collect({start / total, Cue::Kind::ClipEnd, i}, from, 0);
    }
}

/// Notes each occurrence after `from` up to the present time. A period of 0 means that there is only one.
void AnimationState::Collect(Cue cue, double from, double period) {
    if (period <= 0) {
        // The start is excluded and the end included, so an event on the border of two frames is
        // raised once.
        if (cue.time > from && cue.time <= _time)
            _cues.push_back(cue);
        return;
    }
    const double first = cue.time;
    const auto countUpTo = [&](double time) { return std::max(std::floor((time - first) / period) + 1, 0.0); };
    // A cue at 0.25 with period 1, going from 0.9 to 2.3, has a count of 1 before and 3 after, so
    // passes 1 and 2 give cues at 1.25 and 2.25.
    for (double pass = countUpTo(from); pass < countUpTo(_time); ++pass) {
        cue.time = first + pass * period;
        _cues.push_back(cue);
    }
}

void AnimationState::Raise(const Cue& cue) {
    switch (cue.kind) {
    case Cue::Kind::Method: return _player.Send(*cue.event);
    case Cue::Kind::ClipEnd: return OnClipEnd.RaiseGuarded(cue.index);
    case Cue::Kind::End: return OnEnd.RaiseGuarded();
    case Cue::Kind::Added:
        // An earlier callback in the same frame may have cleared the list.
        if (cue.index >= _addedEvents.size())
            return;
        // A copy, because the callback may play something and so drop the original.
        const AddedEvent added = _addedEvents[cue.index];
        if (const Object* owner = added.owner.Resolve())
            RunGuarded(*owner, added.callback);
    }
}

Pose AnimationState::Sample() const {
    if (Clip())
        return Clip()->Sample(NormalizedTime() * Clip()->Length());
    return _weights.empty() ? SampleSequence() : SampleMixer();
}

Pose AnimationState::SampleMixer() const {
    Pose pose;
    float total = 0;
    for (std::size_t i = 0; i < _weights.size(); ++i) {
        if (_weights[i] < kNegligibleWeight)
            continue;
        const AnimationClip& clip = *_transition.mixer[i].clip;
        const Pose own = clip.Sample(NormalizedTime() * clip.Length());
        // Each blend uses the clip's share of the total so far. Weights 0.5, 0.3 and 0.2 blend at
        // 0.3 / 0.8 and then 0.2 / 1, which gives each clip its own weight in the end.
        pose = total > 0 ? Blend(pose, own, _weights[i] / (total + _weights[i])) : own;
        total += _weights[i];
    }
    return pose;
}

Pose AnimationState::SampleSequence() const {
    const std::vector<SequenceClip>& entries = _transition.sequence;
    float time = NormalizedTime() * Length();
    std::size_t index = 0;
    // Stops at the last entry, which receives all time beyond the end and loops or holds its last
    // pose.
    while (index + 1 < entries.size() && time >= entries[index].Length())
        time -= entries[index++].Length();

    const SequenceClip& entry = entries[index];
    Pose pose = entry.clip->Sample(time * entry.speed);
    if (index == 0 || time >= entry.fade)
        return pose;
    const SequenceClip& before = entries[index - 1];
    // The clip before is sampled past its own end, so during the fade it goes on if it loops and
    // otherwise holds.
    return Blend(before.clip->Sample((before.Length() + time) * before.speed), pose,
                 SmoothStep(Progress(time, entry.fade)));
}

} // namespace varnel
