#pragma once

#include "Engine/Objects/Object.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace varnel {
namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// Refers to a change over time without keeping it alive; the default refers to none, and calls on none do nothing.
/// A tween plays by itself from the next Phase::Routines, on game time, and ends silently when its target is destroyed.
/// Set it up in the frame that made it. Tweens.h has the ready-made ones.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// `begin` runs when the tween's turn comes; `apply` then gets the eased progress, and exactly 1 at the end.
    Tween(const Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);
    /// An empty sequence, to be filled with Append and Join.
    [[nodiscard]] static Tween Sequence(const Object& target);

    /// OutQuad unless set. A sequence leaves easing to its parts.
    Tween SetEase(Ease ease) const;
    /// How often it plays in all. A part of a sequence cannot play forever, and plays once instead.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on in a pause. The parts of a sequence follow the sequence's clock.
    Tween UseRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;

    /// The sequence takes `part` over and plays it after everything added so far.
    Tween Append(const Tween& part) const;
    /// Plays `part` together with what was last appended.
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// Neither complete nor killed.
    [[nodiscard]] bool IsActive() const;
    /// Stops where it stands, without completing.
    void Kill() const;

private:
    std::weak_ptr<detail::TweenState> _state;
};

/// Kills the target's tweens and sequences, but not the parts that it has in the sequences of others.
void KillTweens(const Object& target);

} // namespace varnel
