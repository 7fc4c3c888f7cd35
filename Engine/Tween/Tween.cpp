/*
 * Drives tweens and sequences. A Tween holds just a weak reference to its TweenState, which the
 * TweenPlayer service owns until the tween is over. The player adds each frame's step to the
 * elapsed time and calls Seek, which applies the eased value and then seeks the parts. A tween
 * joined to a sequence is driven and kept alive by that sequence instead.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Scalar.h"

namespace varnel {
namespace detail {

// Serves plain tweens and sequences alike: a sequence has parts and no `apply`.
struct TweenState {
    struct Part {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    // A tween whose target is gone is over too, without its onComplete.
    [[nodiscard]] bool IsActive() const { return !isOver && target; }
    [[nodiscard]] float TotalSeconds() const { return seconds * static_cast<float>(std::max(loops, 1)); }

    /// Any callback may kill the tween or destroy its target, so each step asks again whether it is active.
    void Seek(float time) {
        if (!std::exchange(hasBegun, true) && begin)
            begin();
        const bool isAtEnd = loops != Tween::kForever && time >= TotalSeconds();
        // Two loops of 1.5 seconds at time 2 give loop 1, half a second in. From time 3 on it
        // stays at the end of loop 1 instead of starting a loop 2.
        const int loop = isAtEnd ? loops - 1 : (seconds > 0 ? static_cast<int>(time / seconds) : 0);
        if (loop != std::exchange(currentLoop, loop))
            RewindParts();
        const float timeInLoop = isAtEnd ? seconds : time - static_cast<float>(loop) * seconds;
        if (apply) {
            const float progress = Progress(timeInLoop, seconds);
            // Odd yoyo loops are mirrored before easing: a progress of 0.25 eases 0.75.
            apply(ApplyEase(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress));
        }
        // The largest float at the end keeps rounding from leaving the last part short of its own
        // end.
        SeekParts(isAtEnd ? std::numeric_limits<float>::max() : timeInLoop);
        if (isAtEnd && IsActive()) {
            isOver = true;
            if (onComplete)
                onComplete();
        }
    }

    void SeekParts(float time) {
        // Goes by index because a callback may join another part and make the vector reallocate.
        for (std::size_t i = 0; i < parts.size() && IsActive(); ++i)
            if (time >= parts[i].startsAt && parts[i].tween->IsActive())
                parts[i].tween->Seek(time - parts[i].startsAt);
    }

    void RewindParts() {
        // The old loop's parts are finished first, so that their final values and callbacks are
        // not lost when a frame crosses into the next loop. `hasBegun` stays set, so `begin` does
        // not run again.
        SeekParts(std::numeric_limits<float>::max());
        for (const Part& part : parts)
            part.tween->isOver = false;
    }

    void AddPart(const std::shared_ptr<TweenState>& part) {
        if (!part || part.get() == this)
            return;
        part->isPart = true;
        part->loops = std::max(part->loops, 1);
        // Appending 2 seconds, joining 3 and appending 1 starts the parts at 0, 0 and 3, and the
        // sequence lasts 4.
        parts.push_back({lastAppendAt, part});
        seconds = std::max(seconds, lastAppendAt + part->TotalSeconds());
    }

    Handle<const Object> target;
    float seconds = 0;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool usesRealTime = false;
    std::vector<Part> parts;
    float lastAppendAt = 0;

    // A double, since small steps added to a large float would lose precision.
    double elapsed = 0;
    int currentLoop = 0;
    bool hasBegun = false;
    bool isOver = false;
    bool isPart = false;
};

} // namespace detail

namespace {

using detail::TweenState;

class TweenPlayer : public Object {
public:
    TweenPlayer() {
        World::On(Phase::Routines).Subscribe(this, &TweenPlayer::Advance);
        World::On(Phase::CloseRoutines).Subscribe(this, [this] { tweens.clear(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    // A tween made by a callback waits for the next frame.
    void Advance() {
        // `tween` refers to the state, not to the vector's element, so it outlasts a reallocation
        // caused by a callback.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) // NOLINT(modernize-loop-convert): see above
            if (TweenState& tween = *tweens[i]; tween.IsActive() && !tween.isPart)
                AdvanceOne(tween);
        // A part can go from this list because its sequence shares ownership of it.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->isPart; });
    }

    static void AdvanceOne(TweenState& tween) {
        const float delta = tween.usesRealTime ? Time::RealDelta() : Time::Delta();
        // While time stands still nothing is sought, so a new tween does not begin either.
        if (delta <= 0)
            return;
        tween.elapsed += delta;
        try {
            tween.Seek(static_cast<float>(tween.elapsed));
        } catch (const std::exception&) {
            // A callback that throws ends its own tween, and the others still advance this frame.
            tween.isOver = true;
            LogCallbackFailure(tween.target.Id());
        }
    }
};

} // namespace

Tween::Tween(const Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply)
    : _state(Service<TweenPlayer>().tweens.emplace_back(
          std::make_shared<TweenState>(TweenState{.target = &target,
                                                  .seconds = std::max(seconds, 0.0f),
                                                  .begin = std::move(begin),
                                                  .apply = std::move(apply)}))) {}

Tween Tween::Sequence(const Object& target) {
    return Tween(target, 0, {}, {});
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = _state.lock()) {
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::UseRealTime() const {
    if (const auto state = _state.lock())
        state->usesRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock())
        state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    if (const auto state = _state.lock())
        state->lastAppendAt = state->seconds;
    return Join(part);
}

Tween Tween::Join(const Tween& part) const {
    if (const auto state = _state.lock())
        state->AddPart(part._state.lock());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The check also ensures that the state and target exist before they are dereferenced. The
    // interval is a tween that applies nothing.
    return IsActive() ? Append(Tween(*_state.lock()->target, seconds, {}, {})) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // A sequence of zero length completes on its first seek, which runs the callback at this
    // point.
    return IsActive() ? Append(Sequence(*_state.lock()->target).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    // Only marks the state; the player erases it after its next pass, so a callback can kill
    // tweens during one.
    if (const auto state = _state.lock())
        state->isOver = true;
}

void KillTweens(const Object& target) {
    for (const auto& tween : Service<TweenPlayer>().tweens)
        if (tween->target.Id() == target.Id() && !tween->isPart)
            tween->isOver = true;
}

} // namespace varnel
